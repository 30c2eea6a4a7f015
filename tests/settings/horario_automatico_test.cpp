/*
 * Runs HorarioCompleto over a table of texts, expecting either a full HH:MM:SS time or no value.
 */
#include "settings/horario_automatico.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quiramo {
namespace {

TEST(HorarioAutomatico, FormasDaHoraDeUmDigitoEHorariosQueNuncaChegam) {
  struct Caso {
    const char* texto;
    std::optional<std::string> esperado;
  };
  const std::optional<std::string> nenhum;
  // Only the hour may have a single digit, with the blank before it, after it or absent; it then
  // gains a leading zero. Minutes and seconds need two digits, so "10:3 :00" yields nothing.
  const Caso casos[] = {
      {"09:30:00", "09:30:00"},
      {" 9:30:00", "09:30:00"},
      {"9:30:00", "09:30:00"},
      {"9 :30:00", "09:30:00"},
      {"23:59:59", "23:59:59"},
      {"00:00:00", "00:00:00"},
      {"", nenhum},
      {"  :  :  ", nenhum},
      {"10:30:  ", nenhum},
      {"10:3 :00", nenhum},
      {"  :30:00", nenhum},
      {"24:00:00", nenhum},
      {"10:60:00", nenhum},
      {"10:00:60", nenhum},
      {"1030:00", nenhum},
      {"10:30", nenhum},
      {"10:30:00:00", nenhum},
      {"1a:30:00", nenhum},
      {"100:30:00", nenhum},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(HorarioCompleto(caso.texto), caso.esperado) << "'" << caso.texto << "'";
  }
}

}  // namespace
}  // namespace quiramo
