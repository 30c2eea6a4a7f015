#include "output/trata_arq_log.h"

#include <gtest/gtest.h>

#include "estado/registro_corrente.h"
#include "settings/tabela_bins.h"
#include "support/extensoes.h"
#include "support/instalacao.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

using teste::InstalacaoTeste;
using teste::ProgramaTeste;
using teste::RegistroPadrao;

TEST(TrataArqLog, DecodificaOsCamposDoRegistro) {
  InstalacaoTeste inst;
  ProgramaTeste t(inst);
  t->atual.reg = RegistroPadrao()
                     .cod_documento("123456")
                     .nsu_tef("004321")
                     .cod_terminal("PDV00001")
                     .nsu_host("000987654")
                     .cod_status(4)
                     .cod_resposta("00")
                     .hora_local("143005")
                     .num_cartao_bruto("123456******7890")
                     .valor("12345")
                     .cod_autorizacao("A1B2C3")
                     .doc_cancel("55")
                     .cod_indicador('X');
  TrataArqLog(t->ref, t->opcoes, t.Registro(), t->atual);
  const auto& c = t->atual.campos;
  EXPECT_EQ(c.documento.str(), "123456");
  EXPECT_EQ(c.nsu.str(), "004321");
  EXPECT_EQ(c.terminal.str(), "PDV00001");
  EXPECT_EQ(c.nsu_autorizador.str(), "000987654");
  EXPECT_EQ(c.autorizacao.str(), "A1B2C3");
  EXPECT_EQ(c.status_trn.str(), "EFETUADA ");
  EXPECT_EQ(c.indicador.str(), "X");
  EXPECT_EQ(c.hora.str(), "14:30:05");
  EXPECT_EQ(c.cartao_linha.str(), "   123456******7890");
  EXPECT_EQ(c.valor_txt.str(), "123,45");
  EXPECT_EQ(c.doc_cancelamento.str(), "55");
}

TEST(TrataArqLog, Rede21NaoTiraONsuDoAutorizadorDoRegistro) {
  InstalacaoTeste inst;
  ProgramaTeste t(inst);
  t->atual.reg = RegistroPadrao().cod_rede(21).nsu_host("000987654");
  TrataArqLog(t->ref, t->opcoes, t.Registro(),
              t->atual);  // sem arquivo de extensão, nada o preenche
  EXPECT_EQ(t->atual.campos.nsu_autorizador.str(), "");
}

// O nome da transação lê o indicador e o abreviado do modo de entrada que os passos anteriores
// gravaram; com a ordem trocada, o nome sai do que estava nos campos (aqui, vazios).
TEST(TrataArqLog, NomeDaTransacaoVemDepoisDoIndicadorEDoModoDeEntrada) {
  struct Caso {
    const char* descricao;
    RegistroLog reg;
    const char* nome;
  } casos[] = {
      {"indicador I da rede 296",
       RegistroPadrao().cod_trn(16).cod_rede(3).cod_rede_ext(296).cod_indicador('I'), "PREAUTIN"},
      {"cr\xe9"
       "dito com tarja",
       RegistroPadrao().cod_trn(48).cod_rede(3).modo_entrada("021"), "CMPCTMAG"},
      {"cancelamento sem contato", RegistroPadrao().cod_trn(35).cod_rede(3).modo_entrada("071"),
       "CANCDCTE"},
  };
  for (const Caso& caso : casos) {
    InstalacaoTeste inst;
    ProgramaTeste t(inst);
    t->atual.reg = caso.reg;
    TrataArqLog(t->ref, t->opcoes, t.Registro(), t->atual);
    EXPECT_EQ(t->atual.campos.nome_trn.str(), caso.nome) << caso.descricao;
  }
}

// O nome da rede vem depois dos extratores e troca o que eles tiraram do registro pelo que a
// rede guarda no seu arquivo de extensão.
TEST(TrataArqLog, NomeDaRedeSubstituiONsuDoAutorizadorPeloDaExtensao) {
  InstalacaoTeste inst;
  ProgramaTeste t(inst);
  teste::ExtensaoTeste vero(535);
  vero.Texto(2, 320, "445566778899");
  t->atual.NomeArqExtensao = teste::GravaExtensao(inst, "ext_0914.021", vero.Bytes());
  t->atual.reg = RegistroPadrao().cod_rede(21).nsu_host("000987654").ind_reg_ext(2);
  TrataArqLog(t->ref, t->opcoes, t.Registro(), t->atual);
  EXPECT_EQ(t->atual.campos.nsu_autorizador.str(), "445566778899");
}

// Como a execução: os passos antes da linha com o que decidiram guardado, os campos limpos pelo
// começo da linha e a sequência inteira.
void DecideELimpaETrata(ProgramaTeste& t) {
  const GuardaDecididoDoRegistro guarda(t->atual.decidido);
  DecideAntesDaLinha(t->opcoes, t.Registro(), t->atual);
  t->atual.campos.Limpa();
  t->atual.modo_entrada = {};
  TrataArqLog(t->ref, t->opcoes, t.Registro(), t->atual);
}

// O que foi decidido antes da linha dá os mesmos campos que a sequência sozinha daria.
TEST(TrataArqLog, DecididoAntesDaLinhaDaOsMesmosCampos) {
  const RegistroLog registros[] = {
      RegistroPadrao().cod_trn(16).cod_rede(3).cod_rede_ext(296).cod_indicador('I'),
      RegistroPadrao().cod_trn(48).cod_rede(3).modo_entrada("021"),
      RegistroPadrao().cod_trn(35).cod_rede(4).modo_entrada("071").num_cartao_bruto(""),
      RegistroPadrao().cod_trn(21).cod_status(4).cod_resposta("05"),
      RegistroPadrao().cod_trn(32).cod_rede(1).cod_terminal("PDV 1").modo_entrada("061"),
  };
  for (const RegistroLog& registro : registros) {
    InstalacaoTeste inst;
    ProgramaTeste so_a_sequencia(inst);
    so_a_sequencia->atual.reg = registro;
    TrataArqLog(so_a_sequencia->ref, so_a_sequencia->opcoes, so_a_sequencia.Registro(),
                so_a_sequencia->atual);
    ProgramaTeste decidido(inst);
    decidido->atual.reg = registro;
    DecideELimpaETrata(decidido);
    const auto& a = so_a_sequencia->atual;
    const auto& b = decidido->atual;
    EXPECT_EQ(a.campos.terminal.str(), b.campos.terminal.str());
    EXPECT_EQ(a.campos.status_trn.str(), b.campos.status_trn.str());
    EXPECT_EQ(a.campos.indicador.str(), b.campos.indicador.str());
    EXPECT_EQ(a.modo_entrada.sufixo.str(), b.modo_entrada.sufixo.str());
    EXPECT_EQ(a.campos.nome_trn.str(), b.campos.nome_trn.str());
    EXPECT_EQ(a.campos.nome_produto.str(), b.campos.nome_produto.str());
  }
}

// O nome decidido serve à linha só com o indicador que ele leu; com outro, ela nomeia de novo.
TEST(TrataArqLog, NomeDecididoSoServeComOMesmoIndicador) {
  InstalacaoTeste inst;
  ProgramaTeste t(inst);
  t->atual.reg = RegistroPadrao().cod_trn(16).cod_rede(3).cod_rede_ext(296).cod_indicador('I');
  const GuardaDecididoDoRegistro guarda(t->atual.decidido);
  DecideAntesDaLinha(t->opcoes, t.Registro(), t->atual);
  ASSERT_EQ(t->atual.campos.nome_trn.str(), "PREAUTIN");
  // Um nome marcado no que foi decidido mostra qual dos dois a linha usou.
  t->atual.decidido.nome_trn = "MARCADO";
  for (const char* indicador : {"I", " "}) {
    t->atual.decidido.indicador = indicador;
    t->atual.campos.Limpa();
    TrataArqLog(t->ref, t->opcoes, t.Registro(), t->atual);
    EXPECT_EQ(t->atual.campos.nome_trn.str(), *indicador == 'I' ? "MARCADO" : "PREAUTIN");
  }
}

// O nome da rede 181 lê o arquivo de extensão, que grava o terminal lógico; com o produto do BIN
// o passo da rede não o lê de novo. O nome decidido antes da linha, cujos campos a linha limpou,
// não serve: a linha nomeia de novo, e o terminal lógico chega a ela.
TEST(TrataArqLog, NomeQueLeuAExtensaoRodaDeNovoNaLinha) {
  InstalacaoTeste inst;
  inst.GravaIni("config/RELKAVOR.INI", "[181]\nTipo_001=C\nNome_001=BIN GETNET\nBins_001=4\n");
  ProgramaTeste t(inst);
  LeCodRedeIni(t->ref);
  t->atual.NomeArqExtensao = teste::GravaExtensao(
      inst, "ext_0914.181", teste::ExtensaoTeste(336).Texto(2, 287, "TLGETNET1").Bytes());
  t->atual.reg = RegistroPadrao().cod_rede(181).cod_trn(56).ind_reg_ext(2).num_cartao_bruto(
      "411111******1111");
  DecideELimpaETrata(t);
  EXPECT_EQ(t->atual.campos.nome_produto.str(), "BIN GETNET          ");
  EXPECT_EQ(t->atual.campos.terminal_logico.str(), "TLGETNET1");
}

}  // namespace
}  // namespace quiramo
