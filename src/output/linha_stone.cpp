#include "output/linha_stone.h"

#include <string>
#include <vector>

#include "app/programa.h"
#include "decoding/extratores.h"
#include "decoding/formatacao.h"
#include "decoding/le_campo.h"
#include "output/colunas_linha.h"
#include "output/grava_linha.h"
#include "output/regras_linha.h"
#include "output/texto_linha.h"
#include "tables/status.h"

namespace quiramo {

namespace {

namespace s = stone;

std::string CampoDoRegistroStone(const RegistroCorrente& atual, std::size_t deslocamento,
                                 std::size_t max) {
  return LeCampo(atual.reg_stone.Bytes(), deslocamento, max);
}

std::string DataDaLinhaStone(const OpcoesPedido& opcoes, const EstadoExecucao& exec,
                             const RegistroCorrente& atual, const Servicos& servicos) {
  std::string d = CampoDoRegistroStone(atual, s::st_data, 5);
  // Só a data ausente cai no dia convertido; "0000" é o que o registro Stone diz e fica.
  if (d.empty()) d = exec.DiaLog;
  return MontaDataTrn(opcoes, exec, servicos, d);
}

std::string ColunasAdicionaisStone(const Referencias& ref, const OpcoesPedido& opcoes,
                                   const RegistroCorrente& atual, bool separadores) {
  if (!ref.dados_adicionais.empty()) return CamposAdicionaisDaLinha(ref, atual, separadores, "; ");
  // O registro Stone não traz documento cancelado: quando o parâmetro 4 pede a coluna, ela sai
  // em branco em toda linha, para que a posição que o importador espera exista.
  if (separadores || !ColunaCancelamentoPedida(opcoes)) return {};
  return std::string(9, ' ');
}

std::vector<Coluna> ColunasDaLinhaStone(const OpcoesPedido& opcoes, const RegistroCorrente& atual,
                                        const std::string& resposta) {
  const CamposTransacao& c = atual.campos;
  using E = Envoltorio;
  using P = Preenchimento;

  std::vector<Coluna> colunas = {
      {c.empresa, E::Aspas, 8, P::ZerosEsquerda},
      {c.documento, E::Aspas, 0, P::Nenhum},
      {c.nsu, E::Aspas, 6, P::ZerosEsquerda},
      {c.terminal, E::Aspas, 8, P::ZerosEsquerda},
      {c.nsu_host_stone, E::Aspas, 0, P::Nenhum},
      {c.status_trn, E::Aspas, 8, P::BrancosDireita},
      {c.nome_trn, E::Aspas, 8, P::BrancosDireita},
      // Na largura fixa o código tem 2 posições; um código curto completa com brancos.
      {resposta, E::Aspas, 2, P::BrancosDireita},
      {c.data_trn, E::Aspas, 0, P::Nenhum},
      {c.hora, E::Aspas, 0, P::Nenhum},
      {c.cartao_stone, E::Aspas, 0, P::Nenhum},
      {c.valor_stone, E::Nua, 13, P::ZerosEsquerda},
      {c.parcelas, E::Nua, 2, P::ZerosEsquerda},
      {c.autorizacao, E::Aspas, 0, P::Nenhum},
      {c.nome_produto, E::Aspas, LarguraNomeProduto(opcoes), P::BrancosDireita},
      {"Stone", E::Aspas, 0, P::Nenhum},
      {c.id_comunic, E::Aspas, 4, P::ZerosEsquerda},
  };
  if (ColunaCnpjEscrita(opcoes)) colunas.push_back({c.cnpj, E::Aspas, 0, P::Nenhum});
  return colunas;
}

}  // namespace

void TrataNomeProduto(RegistroCorrente& atual) {
  atual.campos.nome_produto = CampoDoRegistroStone(atual, s::st_nome_produto, 21);
}

void MontaLinhaStone(Programa& ctx) {
  if (!ComecaLinha(ctx.opcoes, ctx.exec, ctx.atual,
                   CampoDoRegistroStone(ctx.atual, s::st_empresa, 8)))
    return;
  const bool separadores = ctx.opcoes.config.IncluirSeparadores;

  AnotaPasso(ctx.exec.rastro, "campos do registro Stone");
  ExtraiCnpj(ctx.ref, ctx.exec, ctx.atual);
  ExtraiDocumento(ctx.opcoes, ctx.atual);
  ExtraiNsu(ctx.opcoes, ctx.atual);
  ExtraiTerminal(ctx.opcoes, ctx.atual);
  TrataStatusStone(ctx.exec, ctx.atual);
  ExtraiNomeTrnStone(ctx.exec, ctx.atual);
  ExtraiHora(ctx.opcoes, ctx.atual);
  ExtraiNsuHostStone(ctx.atual);
  ExtraiCartaoStone(ctx.atual);
  ExtraiValorStone(ctx.atual);

  AnotaPasso(ctx.exec.rastro, "colunas da linha");
  CamposTransacao& c = ctx.atual.campos;
  const std::string resposta = CampoDoRegistroStone(ctx.atual, s::st_resposta, 3);
  c.data_trn = DataDaLinhaStone(ctx.opcoes, ctx.exec, ctx.atual, ctx.servicos);
  c.parcelas = ParcelasDaColuna(CampoDoRegistroStone(ctx.atual, s::st_parcelas, 3));
  TrataNomeProduto(ctx.atual);
  c.nome_produto = RemoveAcento(c.nome_produto.str());
  if (!ctx.opcoes.config.IncluirCNPJ) c.cnpj = "";
  c.autorizacao =
      AutorizacaoDaColuna(CampoDoRegistroStone(ctx.atual, s::st_autorizacao, 7), separadores);
  if (!separadores) c.empresa = CompletaComZeros(c.empresa.str(), 8);

  const std::string linha =
      JuntaLinha(ColunasDaLinhaStone(ctx.opcoes, ctx.atual, resposta), separadores,
                 ColunasAdicionaisStone(ctx.ref, ctx.opcoes, ctx.atual, separadores));
  if (LinhaDaEmpresaFiltro(ctx.exec, ctx.atual)) {
    GravaLinhaConvertida(ctx.exec, ctx.servicos, linha);
  } else {
    AnotaDescarte(ctx.exec.rastro, MotivoDescarte::OutraEmpresa);
  }
}

}  // namespace quiramo
