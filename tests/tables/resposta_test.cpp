/*
 * Checks how ExtraiResposta builds the response text from the record's response code, with the
 * network and extended codes choosing the form.
 */
#include "tables/status.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/registros.h"
#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

using teste::ProgramaTeste;
using teste::RegistroPadrao;

// Network 3 puts a 0 before two characters, so 05X gives 005. With extended code 296 the
// three-character 0P8 stays whole, and network 125 keeps 05 as it is even with 296.
TEST(ExtraiResposta, TresCaracteresConformeARede) {
  struct Caso {
    int cod_rede;
    int cod_rede_ext;
    const char* resposta;
    const char* esperado;
  } casos[] = {
      {3, 0, "00", "000"},    {3, 0, "", "   "},    {3, 0, "05X", "005"},
      {125, 0, "0P1", "0P1"}, {125, 0, "00", "00"}, {3, 296, "05", "005"},
      {3, 296, "0P8", "0P8"}, {3, 296, "5", "5"},   {125, 296, "05", "05"},
  };
  for (const auto& c : casos) {
    ProgramaTeste t;
    t->atual.reg = RegistroPadrao()
                       .cod_rede(static_cast<std::uint8_t>(c.cod_rede))
                       .cod_rede_ext(static_cast<std::int16_t>(c.cod_rede_ext))
                       .cod_resposta(c.resposta);
    EXPECT_EQ(ExtraiResposta(t->atual).str(), c.esperado) << c.cod_rede << "/" << c.resposta;
  }
}

}  // namespace
}  // namespace quiramo
