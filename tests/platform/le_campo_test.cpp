/*
 * Checks how LeCampo extracts text from the raw bytes of a record: it starts at an offset and
 * stops at the first NUL, the given maximum or the end of the record, whichever comes first.
 */
#include "platform/le_campo.h"

#include <gtest/gtest.h>

#include "support/layout_registros.h"
#include "support/registros.h"

namespace quiramo {
namespace {

using teste::CampoPadrao;
using teste::kTamRegistroPadrao;
using teste::RegistroPadrao;

TEST(LeCampo, ParaNoPrimeiroNulOuNoMaximoDeCaracteres) {
  const RegistroLog reg = RegistroPadrao().nsu_tef("1234");
  EXPECT_EQ(LeCampo(reg.Bytes(), CampoPadrao("nsu_tef").deslocamento, 7), "1234");
  EXPECT_EQ(LeCampo(reg.Bytes(), CampoPadrao("nsu_tef").deslocamento, 2), "12");
  EXPECT_EQ(LeCampo(reg.Bytes(), CampoPadrao("nsu_tef").deslocamento, 0), "");
  const RegistroLog vazio = RegistroPadrao().nsu_tef("");
  EXPECT_EQ(LeCampo(vazio.Bytes(), CampoPadrao("nsu_tef").deslocamento, 7), "");
}

TEST(LeCampo, CampoCheioSemNulLeOInicioDoCampoSeguinte) {
  // nsu_tef (7 bytes) cheio, sem NUL: o leitor de até 10 caracteres entra em nsu_host.
  const RegistroLog reg = RegistroPadrao().nsu_tef("1234567").nsu_host("89");
  EXPECT_EQ(LeCampo(reg.Bytes(), CampoPadrao("nsu_tef").deslocamento, 7), "1234567");
  // Seven characters come from nsu_tef and two from nsu_host, whose NUL ends the reading at nine,
  // below the limit of ten.
  EXPECT_EQ(LeCampo(reg.Bytes(), CampoPadrao("nsu_tef").deslocamento, 10), "123456789");
}

TEST(LeCampo, NuncaPassaDoFimDoRegistro) {
  RegistroLog reg;
  // With no NUL in the record, only the maximum or the end can stop the reading: three bytes from
  // the end, a request for 46 gives 3.
  reg.bytes.fill('7');
  EXPECT_EQ(LeCampo(reg.Bytes(), kTamRegistroPadrao - 3, 46), "777");
  EXPECT_EQ(LeCampo(reg.Bytes(), kTamRegistroPadrao, 5), "");
  EXPECT_EQ(LeCampo(reg.Bytes(), kTamRegistroPadrao + 10, 5), "");
}

}  // namespace
}  // namespace quiramo
