#include "output/linha_stone.h"

#include <array>
#include <cstddef>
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
#include "output/regras_linha.h"
#include "output/texto_linha.h"
#include "platform/le_campo.h"
#include "tables/status.h"

namespace quiramo {

namespace {

namespace s = stone;

std::string_view CampoDoRegistroStone(const RegistroCorrente& atual, std::size_t deslocamento,
                                      std::size_t max) {
  return LeCampo(atual.reg_stone.Bytes(), deslocamento, max);
}

std::string DataDaLinhaStone(const ContextoPedido& c, const RegistroCorrente& atual) {
  std::string_view d = CampoDoRegistroStone(atual, s::st_data, 5);
  // Só a data ausente cai no dia convertido; "0000" é o que o registro Stone diz e fica.
  if (d.empty()) d = c.log.DiaLog;
  return MontaDataTrn(c.opcoes, c.pedido, c.servicos, d);
}

void AcrescentaColunasAdicionaisStone(std::string& linha, const Referencias& ref,
                                      const OpcoesPedido& opcoes, const RegistroCorrente& atual,
                                      bool separadores) {
  if (!ref.dados_adicionais.empty()) {
    AcrescentaCamposAdicionais(linha, ref, atual, separadores, "; ");
    return;
  }
  // O registro Stone não traz documento cancelado: quando o parâmetro 4 pede a coluna, ela sai
  // em branco em toda linha, para que a posição que o importador espera exista.
  if (separadores || !ColunaCancelamentoPedida(opcoes)) return;
  linha.append(9, ' ');
}

// As colunas da linha Stone; a do CNPJ, a última, só conta quando escrita. Montadas direto na
// ordem, sem passar por ColunasLinha, que zera a capacidade inteira a cada linha.
struct ColunasStone {
  std::array<Coluna, 18> colunas;
  std::size_t quantidade;
  std::span<const Coluna> Todas() const { return {colunas.data(), quantidade}; }
};

ColunasStone ColunasDaLinhaStone(const ContextoPedido& contexto, const RegistroCorrente& atual,
                                 std::string_view resposta) {
  const CamposTransacao& c = atual.campos;
  using E = Envoltorio;
  using P = Preenchimento;

  ColunasStone colunas = {
      {{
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
          {c.nome_produto, E::Aspas, LarguraNomeProduto(contexto.log.AumentaTamNomeProduto),
           P::BrancosDireita},
          {"Stone", E::Aspas, 0, P::Nenhum},
          {contexto.ref.id_comunic, E::Aspas, 4, P::ZerosEsquerda},
          {c.cnpj, E::Aspas, 0, P::Nenhum},
      }},
      17};
  if (ColunaCnpjEscrita(contexto.opcoes)) colunas.quantidade = colunas.colunas.size();
  return colunas;
}

// O terminal, o status e o nome da transação Stone só leem bytes do registro, que nada muda
// entre a decisão da execução (ConverteRegistroStone) e a linha: o que ela decidiu vale aqui.
// Quem monta a linha sem passar pela execução não tem decisão guardada, e os passos rodam.
void DecididoDaLinhaStone(const OpcoesPedido& opcoes, RastroConversao* rastro,
                          RegistroCorrente& atual) {
  const DecididoAntesDaLinha& d = atual.decidido;
  if (!d.vale) {
    ExtraiTerminal(opcoes, atual);
    TrataStatusStone(rastro, atual);
    ExtraiNomeTrnStone(rastro, atual);
    return;
  }
  atual.campos.terminal = d.terminal;
  atual.campos.status_trn = d.status_trn;
  atual.campos.nome_trn = d.nome_trn;
  Anota(rastro, [] {
    return std::string("terminal, status e nome da transa\xe7\xe3o: os decididos antes da linha");
  });
}

}  // namespace

void TrataNomeProduto(RegistroCorrente& atual) {
  atual.campos.nome_produto = CampoDoRegistroStone(atual, s::st_nome_produto, 21);
}

bool MontaLinhaStone(const ContextoPedido& contexto, RegistroCorrente& atual) {
  if (!ComecaLinha(contexto, atual, CampoDoRegistroStone(atual, s::st_empresa, 8))) return true;
  const Referencias& ref = contexto.ref;
  const OpcoesPedido& opcoes = contexto.opcoes;
  const bool separadores = opcoes.config.IncluirSeparadores;

  AnotaPasso(contexto.rastro, "campos do registro Stone");
  // Documento e NSU ficam como ComecaLinha os leu ao validar: o mesmo registro e as mesmas
  // opções, e nada entre lá e aqui os muda; ler de novo daria os mesmos campos.
  ExtraiCnpj(ref, contexto.andamento.CnpjPorEmpresa, atual);
  DecididoDaLinhaStone(opcoes, contexto.rastro, atual);
  ExtraiHora(opcoes, atual);
  ExtraiNsuHostStone(atual);
  ExtraiCartaoStone(atual);
  ExtraiValorStone(atual);

  AnotaPasso(contexto.rastro, "colunas da linha");
  CamposTransacao& c = atual.campos;
  const std::string_view resposta = CampoDoRegistroStone(atual, s::st_resposta, 3);
  c.data_trn = DataDaLinhaStone(contexto, atual);
  c.parcelas = ParcelasDaColuna(CampoDoRegistroStone(atual, s::st_parcelas, 3));
  TrataNomeProduto(atual);
  RemoveAcentoNoCampo(c.nome_produto);
  if (!opcoes.config.IncluirCNPJ) c.cnpj = "";
  c.autorizacao =
      AutorizacaoDaColuna(CampoDoRegistroStone(atual, s::st_autorizacao, 7), separadores);
  if (!separadores) CompletaComZerosNoCampo(c.empresa, 8);

  std::string& linha = atual.linha;
  JuntaColunas(linha, ColunasDaLinhaStone(contexto, atual, resposta).Todas(), separadores);
  AcrescentaColunasAdicionaisStone(linha, ref, opcoes, atual, separadores);
  TrocaControlesPorBrancos(linha);
  linha.append("\r\n");
  if (LinhaDaEmpresaFiltro(contexto.pedido, atual)) return GravaLinhaConvertida(contexto, linha);
  AnotaDescarte(contexto.rastro, MotivoDescarte::OutraEmpresa);
  return true;
}

}  // namespace quiramo
