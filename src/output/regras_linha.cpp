#include "output/regras_linha.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>

#include "decoding/extratores.h"
#include "decoding/motivo_invalido.h"
#include "estado/contexto_pedido.h"
#include "estado/opcoes_pedido.h"
#include "estado/referencias.h"
#include "estado/registro_corrente.h"
#include "estado/servicos.h"
#include "output/colunas_linha.h"
#include "output/texto_linha.h"
#include "platform/validadores.h"

namespace quiramo {

namespace {

// Os quatro dígitos do ano, como "DD/MM/AAAA" os escreve; vazio fora deles.
std::optional<CampoTexto<4>> AnoDaData(const std::optional<Data>& data) {
  if (!data || data->ano < 0 || data->ano > 9999) return std::nullopt;
  std::array<char, 4> digitos{};
  for (int i = 3, ano = data->ano; i >= 0; --i, ano /= 10)
    digitos[i] = static_cast<char>('0' + ano % 10);
  return CampoTexto<4>(std::string_view(digitos.data(), digitos.size()));
}

}  // namespace

bool ComecaLinha(const ContextoPedido& c, RegistroCorrente& atual, std::string_view empresa_lida) {
  const OpcoesPedido& opcoes = c.opcoes;
  AnotaPasso(c.rastro, "validade");
  atual.campos.Limpa();
  atual.modo_entrada = {};
  const bool valido = ValidaRegistro(opcoes, c.rastro, atual);
  if (!valido && opcoes.config.DesprezaRegInvalido) {
    AnotaDescarte(c.rastro, MotivoDescarte::RegistroInvalido);
    return false;
  }
  Anota(c.rastro, [&] {
    return std::string(valido ? "registro v\xe1lido"
                              : "registro inv\xe1lido, mas DesprezaRegInvalido desligado: segue");
  });
  if (!EmpresaAceita(opcoes, empresa_lida)) {
    Anota(c.rastro, [&] {
      return "empresa [" + std::string(empresa_lida) + "] fora do filtro [" +
             opcoes.config.Empresa + "]";
    });
    AnotaDescarte(c.rastro, MotivoDescarte::OutraEmpresa);
    return false;
  }
  ++c.log.QtdeRegistros;
  return true;
}

bool ValidaRegistro(const OpcoesPedido& opcoes, RastroConversao* rastro, RegistroCorrente& atual) {
  const bool empresa = ExtraiEmpresa(opcoes, atual);
  const bool nsu = ExtraiNsu(opcoes, atual);
  const bool documento = ExtraiDocumento(opcoes, atual);
  Anota(rastro, [&] {
    const auto estado = [](bool ok, const char* masculino, const char* feminino) {
      return ok ? masculino : feminino;
    };
    std::string texto = std::string("empresa ") + estado(empresa, "v\xe1lida", "inv\xe1lida") +
                        ", NSU " + estado(nsu, "v\xe1lido", "inv\xe1lido") + ", documento " +
                        estado(documento, "v\xe1lido", "inv\xe1lido");
    // O NSU curto fica como foi lido, sem marca: só aqui se vê por que ele invalida o registro.
    for (const auto& [valido, campo] : {std::pair{empresa, "empresa"}, std::pair{nsu, "nsu"},
                                        std::pair{documento, "documento"}}) {
      if (valido) continue;
      if (auto motivo = MotivoDoCampoInvalido(campo, opcoes, atual)) {
        texto += "; " + std::string(campo) + ": " + *motivo;
      }
    }
    return texto;
  });
  return empresa && nsu && documento;
}

bool EmpresaAceita(const OpcoesPedido& opcoes, std::string_view empresa_lida) {
  return opcoes.config.Empresa.empty() || opcoes.config.Empresa == empresa_lida;
}

bool LinhaDaEmpresaFiltro(const PedidoConversao& pedido, const RegistroCorrente& atual) {
  return pedido.EmpresaFiltro.empty() || pedido.EmpresaFiltro == atual.campos.empresa.str();
}

void MontaDataTrn(const OpcoesPedido& opcoes, const PedidoConversao& pedido,
                  const Servicos& servicos, std::string_view mmdd, CampoTexto<10>& data) {
  // Brancos, e não zeros, no que falta: um zero inventado faria de "091" um 10/09 plausível.
  std::array<char, 4> d{' ', ' ', ' ', ' '};
  std::copy_n(mmdd.begin(), std::min(mmdd.size(), d.size()), d.begin());
  const std::span<char> texto = data.Espaco();
  texto[0] = d[2];
  texto[1] = d[3];
  texto[2] = '/';
  texto[3] = d[0];
  texto[4] = d[1];
  if (!opcoes.config.IncluirAnoLancamento) {
    data.Ajusta(5);
    return;
  }
  texto[5] = '/';
  const CampoTexto<4> ano = AnoLancamento(opcoes, pedido, servicos);
  std::copy(ano.str().begin(), ano.str().end(), texto.begin() + 6);
  data.Ajusta(6 + ano.size());
}

std::string MontaDataTrn(const OpcoesPedido& opcoes, const PedidoConversao& pedido,
                         const Servicos& servicos, std::string_view mmdd) {
  CampoTexto<10> data;
  MontaDataTrn(opcoes, pedido, servicos, mmdd, data);
  return std::string(data.str());
}

CampoTexto<4> AnoLancamento(const OpcoesPedido& opcoes, const PedidoConversao& pedido,
                            const Servicos& servicos) {
  const std::optional<Data>& escolhida =
      opcoes.linha.alem_do_destino ? pedido.DataLancamento : pedido.DataMovimento;
  if (const auto ano = AnoDaData(escolhida ? escolhida : pedido.DataInicial)) return *ano;
  // Um pedido da linha de comando só dá o mês e o dia, e a data de lançamento pode não ter sido
  // achada: o ano corrente é o que o usuário espera ver.
  return std::string_view(CompletaComZeros(std::to_string(servicos.relogio.Hoje().ano), 4));
}

CampoTexto<2> ParcelasDaColuna(std::string_view lidas) {
  // "0" à frente até 2 caracteres e os 2 primeiros: só um texto curto ganha zeros.
  std::array<char, 2> coluna{'0', '0'};
  if (lidas.size() >= 2) {
    coluna = {lidas[0], lidas[1]};
  } else if (lidas.size() == 1) {
    coluna[1] = lidas[0];
  }
  if (coluna[0] == '0' && coluna[1] == '0') return std::string_view("01");
  return std::string_view(coluna.data(), coluna.size());
}

std::size_t LarguraNomeProduto(int aumenta_tam_nome_produto) {
  return aumenta_tam_nome_produto == 1 ? 20 : 11;
}

std::string_view AutorizacaoDaColuna(std::string_view autorizacao, bool separadores) {
  if (autorizacao.empty() && !separadores) return "000000";
  return autorizacao;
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

void PreparaColunasAdicionais(const Referencias& ref, ColunasAdicionais& colunas) {
  colunas.clear();
  std::array<char, 24> nome{};
  for (const std::string& item : ref.dados_adicionais) {
    if (!item.empty()) colunas.push_back(CampoAdicionalDoNome(NomeSemEspacos(item, nome)));
  }
}

namespace {

// A forma de largura fixa de cada campo adicional, na ordem de CampoAdicional: a largura vale
// para o campo escolhido ou não (a coluna de cancelamento do parâmetro 4 também a usa).
struct FormaFixaAdicional {
  std::size_t largura;
  Preenchimento preenchimento;
};
constexpr std::array<FormaFixaAdicional, 7> kFormaFixaAdicional = {{
    {9, Preenchimento::ZerosEsquerda},     // DocCancel
    {13, Preenchimento::ZerosEsquerda},    // ValorSaque
    {9, Preenchimento::ZerosEsquerda},     // TaxaServico
    {11, Preenchimento::ZerosEsquerda},    // TaxaEmbarque
    {9, Preenchimento::ZerosEsquerda},     // TerminalLogico
    {160, Preenchimento::BrancosDireita},  // ProdutosCompra
    {0, Preenchimento::Nenhum},            // Nenhum: a coluna vazia
}};
static_assert(kFormaFixaAdicional.size() == static_cast<std::size_t>(CampoAdicional::Nenhum) + 1);

}  // namespace

Coluna ColunaAdicional(const CamposTransacao& campos, CampoAdicional campo) {
  const FormaFixaAdicional forma = kFormaFixaAdicional[static_cast<std::size_t>(campo)];
  return {ValorCampoAdicional(campos, campo), Envoltorio::AspasPontoEVirgula, forma.largura,
          forma.preenchimento};
}

std::span<const CampoAdicional> ColunasAdicionaisNaLinha(ColunasLinha& colunas,
                                                         const ColunasAdicionais& escolhidas,
                                                         const CamposTransacao& campos) {
  std::size_t i = 0;
  while (i < escolhidas.size() && colunas.Acrescenta(ColunaAdicional(campos, escolhidas[i]))) ++i;
  return std::span<const CampoAdicional>(escolhidas).subspan(i);
}

void AcrescentaColunasAdicionais(std::string& linha, std::span<const CampoAdicional> escolhidas,
                                 const CamposTransacao& campos, bool separadores) {
  // Em lotes, para que uma lista editada à mão com muitos itens não precise de um buffer maior.
  std::array<Coluna, 8> lote{};
  std::size_t n = 0;
  for (const CampoAdicional campo : escolhidas) {
    lote[n++] = ColunaAdicional(campos, campo);
    if (n == lote.size()) {
      AcrescentaColunas(linha, lote, separadores);
      n = 0;
    }
  }
  if (n > 0) AcrescentaColunas(linha, std::span<const Coluna>(lote.data(), n), separadores);
}

}  // namespace quiramo
