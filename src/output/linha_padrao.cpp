#include "output/linha_padrao.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "decoding/extratores.h"
#include "decoding/formatacao.h"
#include "estado/contexto_pedido.h"
#include "estado/registro_corrente.h"
#include "logs/arquivo_empresa.h"
#include "output/colunas_linha.h"
#include "output/grava_linha.h"
#include "output/nsu_autorizador.h"
#include "output/regras_linha.h"
#include "output/texto_linha.h"
#include "output/trata_arq_log.h"
#include "platform/ajustes_texto.h"
#include "platform/le_campo.h"
#include "tables/status.h"

namespace quiramo {

namespace {

namespace p = padrao;

constexpr std::uint8_t kRedeDataRede = 5;
// Os códigos de cancelamento, que levam o documento cancelado na coluna do parâmetro 4.
constexpr std::array<std::uint8_t, 4> kCodigosCancelamento = {35, 54, 55, 58};

std::string_view CampoDoRegistro(const RegistroCorrente& atual, std::size_t deslocamento,
                                 std::size_t max) {
  return LeCampo(atual.reg.Bytes(), deslocamento, max);
}

// D, o MMDD da coluna de data: a data local ou, para a rede 5, a da rede.
std::string_view DataLidaDoRegistro(const OpcoesPedido& opcoes, const RegistroCorrente& atual) {
  if (opcoes.config.DataRedeLocal == 0) return CampoDoRegistro(atual, p::data_local, 5);
  if (opcoes.config.DataRedeLocal == 1 && atual.reg.Byte(p::cod_rede) == kRedeDataRede) {
    return CampoDoRegistro(atual, p::data_rede, 5);
  }
  return {};
}

bool DataZerada(const OpcoesPedido& opcoes, std::string_view data) {
  return SemControlesNasPontas(data) ==
         (opcoes.config.IncluirAnoLancamento ? "00/00/0000" : "00/00");
}

// Sem data no registro vale o dia que está sendo convertido: DataMovimento fica vazio na
// linha de comando e guarda o dia de um pedido anterior num pedido de período.
std::string_view DataOuDiaConvertido(const LogCorrente& log, std::string_view d) {
  if (d.empty() || d == "0000") return log.DiaLog;
  return d;
}

void DataDaLinha(const ContextoPedido& c, const RegistroCorrente& atual, CampoTexto<10>& data) {
  const OpcoesPedido& opcoes = c.opcoes;
  MontaDataTrn(opcoes, c.pedido, c.servicos,
               DataOuDiaConvertido(c.log, DataLidaDoRegistro(opcoes, atual)), data);
  if (!DataZerada(opcoes, data.str())) return;
  // A segunda montagem, da data local, também cai no dia convertido: sem isso a data da rede
  // zerada com a data local vazia daria "  /  ", e com a local "0000" ficaria "00/00".
  MontaDataTrn(opcoes, c.pedido, c.servicos,
               DataOuDiaConvertido(c.log, CampoDoRegistro(atual, p::data_local, 5)), data);
}

// A vista aponta para o campo `autorizacao`, para o registro ou para um texto constante.
std::string_view AutorizacaoDaLinha(const RegistroCorrente& atual, bool separadores) {
  std::string_view autorizacao = atual.campos.autorizacao.str();
  if (autorizacao.empty()) autorizacao = CampoDoRegistro(atual, p::cod_autorizacao, 7);
  if (!separadores && autorizacao == "      ") return "000000";
  return AutorizacaoDaColuna(autorizacao, separadores);
}

bool EhCancelamento(const RegistroCorrente& atual) {
  const std::uint8_t cod_trn = atual.reg.Byte(p::cod_trn);
  return std::find(kCodigosCancelamento.begin(), kCodigosCancelamento.end(), cod_trn) !=
         kCodigosCancelamento.end();
}

// As colunas depois das fixas: as adicionais de Converte.ini ou a de cancelamento do parâmetro 4.
// Devolve as adicionais que não couberam em `colunas`.
std::span<const CampoAdicional> ColunasDoPedido(ColunasLinha& colunas, const ContextoPedido& c,
                                                const RegistroCorrente& atual, bool separadores) {
  const OpcoesPedido& opcoes = c.opcoes;
  if (!c.ref.dados_adicionais.empty()) {
    return ColunasAdicionaisNaLinha(colunas, c.log.ColunasAdicionaisDoLog, atual.campos);
  }
  // Só a forma de largura fixa conhece a coluna de cancelamento do parâmetro 4; os
  // importadores da forma com separadores contam com a linha sem ela.
  if (separadores || !ColunaCancelamentoPedida(opcoes)) return {};
  const Coluna cancelamento = ColunaAdicional(atual.campos, CampoAdicional::DocCancel);
  colunas.Acrescenta(
      EhCancelamento(atual)
          ? cancelamento
          : Coluna{{}, Envoltorio::Nua, cancelamento.largura, Preenchimento::BrancosDireita});
  return {};
}

ColunasLinha ColunasDaLinha(const ContextoPedido& contexto, const RegistroCorrente& atual,
                            const Coluna& nsu_autorizador, std::string_view resposta,
                            bool separadores) {
  const OpcoesPedido& opcoes = contexto.opcoes;
  const CamposTransacao& c = atual.campos;
  using E = Envoltorio;
  using P = Preenchimento;

  ColunasLinha colunas = {
      {c.empresa, E::Aspas, 8, P::ZerosEsquerda},
      {c.documento, E::Aspas, 16, P::BrancosDireita},
      {c.nsu, E::Aspas, 6, P::ZerosEsquerda},
      {c.terminal, E::Aspas, 8, P::ZerosEsquerda},
      nsu_autorizador,
      {c.status_trn, E::Aspas, 8, P::BrancosDireita},
      {c.nome_trn, E::Aspas, 8, P::BrancosDireita},
      // Um código curto (redes 125 e 296) completa as 3 posições com brancos.
      {separadores ? SemControlesNasPontas(resposta) : resposta, E::Aspas, 3, P::BrancosDireita},
      {c.data_trn, E::Aspas, 0, P::Nenhum},
      {c.hora, E::Aspas, 0, P::Nenhum},
      {c.cartao_linha, E::Aspas, 19, P::BrancosDireita},
      {c.valor_txt, E::Nua, 13, P::ZerosEsquerda},
      {c.parcelas, E::Nua, 2, P::ZerosEsquerda},
      {c.autorizacao, E::Aspas, 6, P::ZerosEsquerda},
      {c.nome_produto, E::Aspas, LarguraNomeProduto(contexto.log.AumentaTamNomeProduto),
       P::BrancosDireita},
  };
  if (ColunaRedeEscrita(opcoes))
    colunas.Acrescenta({c.rede_autorizadora, E::Aspas, 11, P::BrancosDireita});
  colunas.Acrescenta({contexto.ref.id_comunic, E::Aspas, 4, P::ZerosEsquerda});
  if (ColunaCnpjEscrita(opcoes)) colunas.Acrescenta({c.cnpj, E::Aspas, 0, P::Nenhum});
  return colunas;
}

}  // namespace

bool MontaLinha(const ContextoPedido& contexto, RegistroCorrente& atual) {
  if (!ComecaLinha(contexto, atual, CampoDoRegistro(atual, p::cod_empresa, 8))) return true;
  const OpcoesPedido& opcoes = contexto.opcoes;
  const bool separadores = opcoes.config.IncluirSeparadores;

  AnotaPasso(contexto.rastro, "CNPJ");
  ExtraiCnpj(contexto.ref, contexto.andamento.CnpjPorEmpresa, atual);
  TrataArqLog(contexto.ref, opcoes, contexto.Registro(), atual);
  AnotaPasso(contexto.rastro, "colunas da linha");
  const CodigoResposta resposta = ExtraiResposta(atual);

  CamposTransacao& c = atual.campos;
  DataDaLinha(contexto, atual, c.data_trn);
  c.parcelas = ParcelasDaColuna(CampoDoRegistro(atual, p::num_parcelas, 3));
  if (separadores) c.nome_produto = SemControlesNasPontas(c.nome_produto.str());
  if (!opcoes.config.IncluirRedeAutoriz) c.rede_autorizadora.clear();
  if (!opcoes.config.IncluirCNPJ) c.cnpj.clear();
  RemoveAcentoNoCampo(c.rede_autorizadora);
  RemoveAcentoNoCampo(c.nome_produto);
  c.autorizacao = AutorizacaoDaLinha(atual, separadores);
  // O filtro de saída compara a empresa completada. A válida e a marca de inválida já têm os 8
  // caracteres, e completá-las não mudaria nada.
  if (!separadores && c.empresa.size() < 8) CompletaComZerosNoCampo(c.empresa, 8);

  // Só a largura fixa muda o NSU do autorizador; com separadores ele sai como foi lido.
  const Coluna nsu_autorizador =
      separadores ? Coluna{c.nsu_autorizador, Envoltorio::Aspas, 0, Preenchimento::Nenhum}
                  : ColunaNsuAutorizador(opcoes, atual, c.nsu_autorizador);
  ColunasLinha colunas = ColunasDaLinha(contexto, atual, nsu_autorizador, resposta, separadores);
  const std::span<const CampoAdicional> fora =
      ColunasDoPedido(colunas, contexto, atual, separadores);
  std::string& linha = atual.linha;
  JuntaColunas(linha, colunas.Todas(), separadores);
  AcrescentaColunasAdicionais(linha, fora, atual.campos, separadores);
  TrocaControlesPorBrancos(linha);
  linha.append("\r\n");
  if (LinhaDaEmpresaFiltro(contexto.pedido, atual)) return GravaLinhaConvertida(contexto, linha);
  AnotaDescarte(contexto.rastro, MotivoDescarte::OutraEmpresa);
  return true;
}

}  // namespace quiramo
