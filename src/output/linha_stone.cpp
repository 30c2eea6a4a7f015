#include "output/linha_stone.h"

#include <string>
#include <vector>

#include "app/contexto.h"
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

std::string CampoDoRegistroStone(const Contexto& ctx, std::size_t deslocamento, std::size_t max) {
  return LeCampo(ctx.reg_stone.Bytes(), deslocamento, max);
}

std::string DataDaLinhaStone(const Contexto& ctx) {
  std::string d = CampoDoRegistroStone(ctx, s::st_data, 5);
  // Só a data ausente cai no dia convertido; "0000" é o que o registro Stone diz e fica.
  if (d.empty()) d = ctx.exec.DiaLog;
  return MontaDataTrn(ctx, d);
}

std::string ColunasAdicionaisStone(const Contexto& ctx, bool separadores) {
  if (!ctx.dados_adicionais.empty()) return CamposAdicionaisDaLinha(ctx, separadores, "; ");
  // O registro Stone não traz documento cancelado: quando o parâmetro 4 pede a coluna, ela sai
  // em branco em toda linha, para que a posição que o importador espera exista.
  if (separadores || !ColunaCancelamentoPedida(ctx)) return {};
  return std::string(9, ' ');
}

std::vector<Coluna> ColunasDaLinhaStone(const Contexto& ctx, const std::string& resposta) {
  const CamposTransacao& c = ctx.campos;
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
      {c.nome_produto, E::Aspas, LarguraNomeProduto(ctx), P::BrancosDireita},
      {"Stone", E::Aspas, 0, P::Nenhum},
      {c.id_comunic, E::Aspas, 4, P::ZerosEsquerda},
  };
  if (ColunaCnpjEscrita(ctx)) colunas.push_back({c.cnpj, E::Aspas, 0, P::Nenhum});
  return colunas;
}

}  // namespace

void TrataNomeProduto(Contexto& ctx) {
  ctx.campos.nome_produto = CampoDoRegistroStone(ctx, s::st_nome_produto, 21);
}

void MontaLinhaStone(Contexto& ctx) {
  if (!ComecaLinha(ctx, CampoDoRegistroStone(ctx, s::st_empresa, 8))) return;
  const bool separadores = ctx.config.IncluirSeparadores;

  AnotaPasso(ctx.rastro, "campos do registro Stone");
  ExtraiCnpj(ctx);
  ExtraiDocumento(ctx);
  ExtraiNsu(ctx);
  ExtraiTerminal(ctx);
  TrataStatusStone(ctx);
  ExtraiNomeTrnStone(ctx);
  ExtraiHora(ctx);
  ExtraiNsuHostStone(ctx);
  ExtraiCartaoStone(ctx);
  ExtraiValorStone(ctx);

  AnotaPasso(ctx.rastro, "colunas da linha");
  CamposTransacao& c = ctx.campos;
  const std::string resposta = CampoDoRegistroStone(ctx, s::st_resposta, 3);
  c.data_trn = DataDaLinhaStone(ctx);
  c.parcelas = ParcelasDaColuna(CampoDoRegistroStone(ctx, s::st_parcelas, 3));
  TrataNomeProduto(ctx);
  c.nome_produto = RemoveAcento(c.nome_produto.str());
  if (!ctx.config.IncluirCNPJ) c.cnpj = "";
  c.autorizacao = AutorizacaoDaColuna(CampoDoRegistroStone(ctx, s::st_autorizacao, 7), separadores);
  if (!separadores) c.empresa = CompletaComZeros(c.empresa.str(), 8);

  const std::string linha = JuntaLinha(ColunasDaLinhaStone(ctx, resposta), separadores,
                                       ColunasAdicionaisStone(ctx, separadores));
  if (LinhaDaEmpresaFiltro(ctx)) {
    GravaLinhaConvertida(ctx, linha);
  } else {
    AnotaDescarte(ctx.rastro, MotivoDescarte::OutraEmpresa);
  }
}

}  // namespace quiramo
