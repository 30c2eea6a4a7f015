#include "output/regras_linha.h"

#include <algorithm>

#include "app/contexto.h"
#include "decoding/extratores.h"
#include "decoding/validadores.h"
#include "output/colunas_linha.h"
#include "output/texto_linha.h"

namespace quiramo {

namespace {

// Caracteres 7-10 de uma data "DD/MM/AAAA"; vazio quando o texto não chega lá.
std::string AnoDaData(const std::string& data) {
  return data.size() > 6 ? data.substr(6, 4) : std::string();
}

}  // namespace

bool ComecaLinha(Contexto& ctx, std::string_view empresa_lida) {
  AnotaPasso(ctx.rastro, "validade");
  ctx.campos.Limpa();
  ctx.valores.Reinicia();
  const bool valido = ValidaRegistro(ctx);
  if (!valido && ctx.config.DesprezaRegInvalido) {
    AnotaDescarte(ctx.rastro, MotivoDescarte::RegistroInvalido);
    return false;
  }
  Anota(ctx.rastro, [&] {
    return std::string(valido ? "registro v\xe1lido"
                              : "registro inv\xe1lido, mas DesprezaRegInvalido desligado: segue");
  });
  if (!EmpresaAceita(ctx, empresa_lida)) {
    Anota(ctx.rastro, [&] {
      return "empresa [" + std::string(empresa_lida) + "] fora do filtro [" + ctx.config.Empresa +
             "]";
    });
    AnotaDescarte(ctx.rastro, MotivoDescarte::OutraEmpresa);
    return false;
  }
  ++ctx.exec.QtdeRegistros;
  return true;
}

bool ValidaRegistro(Contexto& ctx) {
  const bool empresa = ExtraiEmpresa(ctx);
  const bool nsu = ExtraiNsu(ctx);
  const bool documento = ExtraiDocumento(ctx);
  Anota(ctx.rastro, [&] {
    const auto estado = [](bool ok, const char* masculino, const char* feminino) {
      return ok ? masculino : feminino;
    };
    return std::string("empresa ") + estado(empresa, "v\xe1lida", "inv\xe1lida") + ", NSU " +
           estado(nsu, "v\xe1lido", "inv\xe1lido") + ", documento " +
           estado(documento, "v\xe1lido", "inv\xe1lido");
  });
  return empresa && nsu && documento;
}

bool EmpresaAceita(const Contexto& ctx, std::string_view empresa_lida) {
  return ctx.config.Empresa.empty() || ctx.config.Empresa == empresa_lida;
}

bool LinhaDaEmpresaFiltro(const Contexto& ctx) {
  return ctx.exec.EmpresaFiltro.empty() || ctx.exec.EmpresaFiltro == ctx.campos.empresa.str();
}

std::string MontaDataTrn(const Contexto& ctx, std::string_view mmdd) {
  // Brancos, e não zeros, no que falta: um zero inventado faria de "091" um 10/09 plausível.
  const std::string d = CompletaComBrancos(mmdd.substr(0, 4), 4);
  std::string data = d.substr(2, 2) + "/" + d.substr(0, 2);
  if (ctx.config.IncluirAnoLancamento) data += "/" + AnoLancamento(ctx);
  return data;
}

std::string AnoLancamento(const Contexto& ctx) {
  const std::string& escolhida =
      ctx.ParamCount() <= 2 ? ctx.exec.DataMovimento : ctx.exec.DataLancamento;
  const std::string ano = AnoDaData(escolhida.empty() ? ctx.exec.DataInicial : escolhida);
  if (ano.size() == 4 && SoDigitos(ano)) return ano;
  // Num pedido de período ou da linha de comando as fontes podem estar vazias ou não ser datas
  // ("log_0914.*"); o ano corrente é o que o usuário espera ver, nunca um pedaço de nome.
  return CompletaComZeros(std::to_string(ctx.servicos.relogio.Hoje().ano), 4);
}

std::string ParcelasDaColuna(std::string_view lidas) {
  const std::string parcelas = CompletaComZeros(lidas, std::max<std::size_t>(lidas.size(), 2));
  const std::string coluna = parcelas.substr(0, 2);
  return coluna == "00" ? "01" : coluna;
}

std::size_t LarguraNomeProduto(const Contexto& ctx) {
  return ctx.config.AumentaTamNomeProduto == 1 ? 20 : 11;
}

std::string AutorizacaoDaColuna(std::string_view autorizacao, bool separadores) {
  if (autorizacao.empty() && !separadores) return "000000";
  return std::string(autorizacao);
}

bool ParametroSim(std::string_view parametro) {
  return parametro.size() == 3 && (parametro[2] == 'S' || parametro[2] == 's');
}

namespace {

// Sem o parâmetro (ou com um curto demais para ser uma chave) a coluna sai.
bool ColunaPedidaNaPosicao(const Contexto& ctx, int posicao) {
  const std::string parametro = ctx.ParamStr(posicao);
  return parametro.size() < 3 || ParametroSim(parametro);
}

}  // namespace

bool ColunaRedeEscrita(const Contexto& ctx) {
  return !ctx.config.IncluirRedeAutoriz || ColunaPedidaNaPosicao(ctx, 8);
}

bool ColunaCnpjEscrita(const Contexto& ctx) {
  return ctx.config.IncluirCNPJ && ColunaPedidaNaPosicao(ctx, 12);
}

bool ColunaCancelamentoPedida(const Contexto& ctx) {
  // Basta o parâmetro 4 existir com três caracteres terminados em S, como toda chave da linha de
  // comando (os dois primeiros são livres). Comparar o texto com "4" deixaria a forma usual
  // "-cs" sem a coluna que ela pede.
  return ctx.ParamCount() >= 4 && ParametroSim(ctx.ParamStr(4));
}

std::string CamposAdicionaisDaLinha(const Contexto& ctx, bool separadores,
                                    std::string_view fim_separado) {
  std::string adicionais;
  for (const std::string& item : ctx.dados_adicionais) {
    if (item.empty()) continue;
    const std::string valor = VerificaDadosAdicionais(ctx, RetiraEspacos(item));
    adicionais += TextoAdicional(valor, separadores, fim_separado);
  }
  return adicionais;
}

}  // namespace quiramo
