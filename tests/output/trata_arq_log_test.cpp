#include "output/trata_arq_log.h"

#include <gtest/gtest.h>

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
  TrataArqLog(t->ref, t->opcoes, t->exec, t->atual);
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
  TrataArqLog(t->ref, t->opcoes, t->exec, t->atual);  // sem arquivo de extensão, nada o preenche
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
    TrataArqLog(t->ref, t->opcoes, t->exec, t->atual);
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
  t->exec.NomeArqExtensao = teste::GravaExtensao(inst, "ext_0914.021", vero.Bytes());
  t->atual.reg = RegistroPadrao().cod_rede(21).nsu_host("000987654").ind_reg_ext(2);
  TrataArqLog(t->ref, t->opcoes, t->exec, t->atual);
  EXPECT_EQ(t->atual.campos.nsu_autorizador.str(), "445566778899");
}

}  // namespace
}  // namespace quiramo
