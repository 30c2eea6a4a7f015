#include "output/regras_linha.h"

#include <algorithm>
#include <array>

#include "decoding/extratores.h"
#include "estado/estado_execucao.h"
#include "estado/opcoes_pedido.h"
#include "estado/referencias.h"
#include "estado/registro_corrente.h"
#include "estado/servicos.h"
#include "output/colunas_linha.h"
#include "output/texto_linha.h"
#include "platform/validadores.h"

namespace quiramo {

namespace {

// Caracteres 7-10 de uma data "DD/MM/AAAA"; vazio quando o texto não chega lá.
std::string AnoDaData(const std::string& data) {
  return data.size() > 6 ? data.substr(6, 4) : std::string();
}

}  // namespace

bool ComecaLinha(const OpcoesPedido& opcoes, EstadoExecucao& exec, RegistroCorrente& atual,
                 std::string_view empresa_lida) {
  AnotaPasso(exec.rastro, "validade");
  atual.campos.Limpa();
  atual.modo_entrada = {};
  const bool valido = ValidaRegistro(opcoes, exec, atual);
  if (!valido && opcoes.config.DesprezaRegInvalido) {
    AnotaDescarte(exec.rastro, MotivoDescarte::RegistroInvalido);
    return false;
  }
  Anota(exec.rastro, [&] {
    return std::string(valido ? "registro v\xe1lido"
                              : "registro inv\xe1lido, mas DesprezaRegInvalido desligado: segue");
  });
  if (!EmpresaAceita(opcoes, empresa_lida)) {
    Anota(exec.rastro, [&] {
      return "empresa [" + std::string(empresa_lida) + "] fora do filtro [" +
             opcoes.config.Empresa + "]";
    });
    AnotaDescarte(exec.rastro, MotivoDescarte::OutraEmpresa);
    return false;
  }
  ++exec.QtdeRegistros;
  return true;
}

bool ValidaRegistro(const OpcoesPedido& opcoes, const EstadoExecucao& exec,
                    RegistroCorrente& atual) {
  const bool empresa = ExtraiEmpresa(opcoes, atual);
  const bool nsu = ExtraiNsu(opcoes, atual);
  const bool documento = ExtraiDocumento(opcoes, atual);
  Anota(exec.rastro, [&] {
    const auto estado = [](bool ok, const char* masculino, const char* feminino) {
      return ok ? masculino : feminino;
    };
    return std::string("empresa ") + estado(empresa, "v\xe1lida", "inv\xe1lida") + ", NSU " +
           estado(nsu, "v\xe1lido", "inv\xe1lido") + ", documento " +
           estado(documento, "v\xe1lido", "inv\xe1lido");
  });
  return empresa && nsu && documento;
}

bool EmpresaAceita(const OpcoesPedido& opcoes, std::string_view empresa_lida) {
  return opcoes.config.Empresa.empty() || opcoes.config.Empresa == empresa_lida;
}

bool LinhaDaEmpresaFiltro(const EstadoExecucao& exec, const RegistroCorrente& atual) {
  return exec.EmpresaFiltro.empty() || exec.EmpresaFiltro == atual.campos.empresa.str();
}

std::string MontaDataTrn(const OpcoesPedido& opcoes, const EstadoExecucao& exec,
                         const Servicos& servicos, std::string_view mmdd) {
  // Brancos, e não zeros, no que falta: um zero inventado faria de "091" um 10/09 plausível.
  const std::string d = CompletaComBrancos(mmdd.substr(0, 4), 4);
  std::string data = d.substr(2, 2) + "/" + d.substr(0, 2);
  if (opcoes.config.IncluirAnoLancamento) data += "/" + AnoLancamento(opcoes, exec, servicos);
  return data;
}

std::string AnoLancamento(const OpcoesPedido& opcoes, const EstadoExecucao& exec,
                          const Servicos& servicos) {
  const std::string& escolhida =
      opcoes.linha.alem_do_destino ? exec.DataLancamento : exec.DataMovimento;
  const std::string ano = AnoDaData(escolhida.empty() ? exec.DataInicial : escolhida);
  if (ano.size() == 4 && SoDigitos(ano)) return ano;
  // Num pedido de período ou da linha de comando as fontes podem estar vazias ou não ser datas
  // ("log_0914.*"); o ano corrente é o que o usuário espera ver, nunca um pedaço de nome.
  return CompletaComZeros(std::to_string(servicos.relogio.Hoje().ano), 4);
}

std::string ParcelasDaColuna(std::string_view lidas) {
  const std::string parcelas = CompletaComZeros(lidas, std::max<std::size_t>(lidas.size(), 2));
  const std::string coluna = parcelas.substr(0, 2);
  return coluna == "00" ? "01" : coluna;
}

std::size_t LarguraNomeProduto(const OpcoesPedido& opcoes) {
  return opcoes.config.AumentaTamNomeProduto == 1 ? 20 : 11;
}

std::string AutorizacaoDaColuna(std::string_view autorizacao, bool separadores) {
  if (autorizacao.empty() && !separadores) return "000000";
  return std::string(autorizacao);
}

bool ColunaRedeEscrita(const OpcoesPedido& opcoes) {
  return !opcoes.config.IncluirRedeAutoriz || opcoes.linha.coluna_rede;
}

bool ColunaCnpjEscrita(const OpcoesPedido& opcoes) {
  return opcoes.config.IncluirCNPJ && opcoes.linha.coluna_cnpj;
}

bool ColunaCancelamentoPedida(const OpcoesPedido& opcoes) {
  return opcoes.linha.coluna_cancelamento;
}

namespace {

// O nome do item sem os brancos, como RetiraEspacos, sem alocar a cada registro. Um nome que
// não cabe não é nenhum dos seis campos, que têm no máximo 16 letras: fica vazio, e o campo
// também.
std::string_view NomeSemEspacos(std::string_view item, std::array<char, 24>& nome) {
  std::size_t tamanho = 0;
  for (char c : item) {
    if (c == ' ') continue;
    if (tamanho == nome.size()) return {};
    nome[tamanho++] = c;
  }
  return {nome.data(), tamanho};
}

}  // namespace

void AcrescentaCamposAdicionais(std::string& linha, const Referencias& ref,
                                const RegistroCorrente& atual, bool separadores,
                                std::string_view fim_separado) {
  std::array<char, 24> nome{};
  for (const std::string& item : ref.dados_adicionais) {
    if (item.empty()) continue;
    AcrescentaTextoAdicional(linha, VerificaDadosAdicionais(atual, NomeSemEspacos(item, nome)),
                             separadores, fim_separado);
  }
}

}  // namespace quiramo
