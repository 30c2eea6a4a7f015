/*
 * Builds a log record with chosen raw values, runs TrataArqLog on it and compares the text left in
 * campos. The call reads the record from reg in the same context, so reg has to be set first.
 */
#include "decoding/trata_arq_log.h"

#include <gtest/gtest.h>

#include "support/instalacao.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

using teste::ContextoTeste;
using teste::InstalacaoTeste;
using teste::RegistroPadrao;

TEST(TrataArqLog, DecodificaOsCamposDoRegistro) {
  InstalacaoTeste inst;
  ContextoTeste t(inst);
  t->reg = RegistroPadrao()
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
  TrataArqLog(*t);
  const auto& c = t->campos;
  EXPECT_EQ(c.documento.str(), "123456");
  EXPECT_EQ(c.nsu.str(), "004321");
  EXPECT_EQ(c.terminal.str(), "PDV00001");
  EXPECT_EQ(c.nsu_autorizador.str(), "000987654");
  EXPECT_EQ(c.autorizacao.str(), "A1B2C3");
  EXPECT_EQ(c.status_trn.str(), "EFETUADA ");
  EXPECT_EQ(c.indicador.str(), "X");
  EXPECT_EQ(c.hora.str(), "14:30:05");
  // The 16-character card is padded on the left to 19 characters.
  EXPECT_EQ(c.cartao_linha.str(), "   123456******7890");
  // The last two digits go after the comma.
  EXPECT_EQ(c.valor_txt.str(), "123,45");
  EXPECT_EQ(c.doc_cancelamento.str(), "55");
}

// In the test above, the same nsu_host on the default network does reach nsu_autorizador.
TEST(TrataArqLog, Rede21NaoTiraONsuDoAutorizadorDoRegistro) {
  InstalacaoTeste inst;
  ContextoTeste t(inst);
  t->reg = RegistroPadrao().cod_rede(21).nsu_host("000987654");
  TrataArqLog(*t);  // sem arquivo de extensão, nada o preenche
  EXPECT_EQ(t->campos.nsu_autorizador.str(), "");
}

}  // namespace
}  // namespace quiramo
