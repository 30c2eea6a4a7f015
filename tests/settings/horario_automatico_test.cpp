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
    bool fora_da_faixa;  // todas as casas preenchidas, mas o horário não existe
  };
  const std::optional<std::string> nenhum;
  const Caso casos[] = {
      {"09:30:00", "09:30:00", false},
      {" 9:30:00", "09:30:00", false},
      {"9:30:00", "09:30:00", false},
      {"9 :30:00", "09:30:00", false},
      {"23:59:59", "23:59:59", false},
      {"00:00:00", "00:00:00", false},
      {"", nenhum, false},
      {"  :  :  ", nenhum, false},
      {"10:30:  ", nenhum, false},
      {"10:3 :00", nenhum, false},
      {"  :30:00", nenhum, false},
      {"24:00:00", nenhum, true},
      {"10:60:00", nenhum, true},
      {"10:00:60", nenhum, true},
      {"1030:00", nenhum, false},
      {"10:30", nenhum, false},
      {"10:30:00:00", nenhum, false},
      {"1a:30:00", nenhum, false},
      {"100:30:00", nenhum, false},
      {"25:99:99", nenhum, true},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(HorarioCompleto(caso.texto), caso.esperado) << "'" << caso.texto << "'";
    EXPECT_EQ(HorarioForaDaFaixa(caso.texto), caso.fora_da_faixa) << "'" << caso.texto << "'";
    EXPECT_EQ(HoraDoHorario(caso.texto).has_value(), caso.esperado.has_value()) << caso.texto;
  }
}

}  // namespace
}  // namespace quiramo
