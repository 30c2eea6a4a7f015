/*
 * Checks the calendar arithmetic, the day/month/year text format and the system clock. The long
 * SomaDias test takes DiasNoMes, checked by itself in the first test, as the reference for each
 * step, so the two functions have to agree.
 */
#include "platform/datas.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/relogio.h"

namespace quiramo {
namespace {

TEST(Datas, AnosBissextosEFinsDeMes) {
  // Century years are leap years only when divisible by 400, which separates 2000 from 1900 and
  // 2100.
  EXPECT_TRUE(AnoBissexto(2024));
  EXPECT_TRUE(AnoBissexto(2000));
  EXPECT_FALSE(AnoBissexto(1900));
  EXPECT_FALSE(AnoBissexto(2100));
  EXPECT_FALSE(AnoBissexto(2026));

  EXPECT_EQ(DiasNoMes(2024, 2), 29);
  EXPECT_EQ(DiasNoMes(2023, 2), 28);
  EXPECT_EQ(DiasNoMes(1900, 2), 28);
  EXPECT_EQ(DiasNoMes(2026, 4), 30);
  EXPECT_EQ(DiasNoMes(2026, 12), 31);
  // A month outside 1 to 12 gives 0 days.
  EXPECT_EQ(DiasNoMes(2026, 13), 0);
  EXPECT_EQ(DiasNoMes(2026, 0), 0);
}

TEST(Datas, FormataComZerosAEsquerda) {
  EXPECT_EQ(FormataData({2026, 9, 4}), "04/09/2026");
  EXPECT_EQ(FormataData({2026, 12, 31}), "31/12/2026");
  EXPECT_EQ(FormataHora({9, 5, 3}), "09:05:03");
  EXPECT_EQ(FormataHora({23, 59, 59}), "23:59:59");
}

TEST(Datas, LeDataSoAceitaDatasValidasNoFormatoCurto) {
  struct Caso {
    const char* texto;
    std::optional<Data> esperado;
  };
  // Day and month may have one or two digits, the year needs exactly four, and the whole text must
  // belong to the date: a space at either end is refused.
  const Caso casos[] = {
      {"14/09/2026", Data{2026, 9, 14}}, {"4/9/2026", Data{2026, 9, 4}},
      {"29/02/2024", Data{2024, 2, 29}}, {"29/02/2023", std::nullopt},
      {"31/04/2026", std::nullopt},      {"00/01/2026", std::nullopt},
      {"01/13/2026", std::nullopt},      {"14/09/26", std::nullopt},
      {"14/09/20261", std::nullopt},     {"123/09/2026", std::nullopt},
      {"14-09-2026", std::nullopt},      {"14/09/2026 ", std::nullopt},
      {" 14/09/2026", std::nullopt},     {"", std::nullopt},
  };
  for (const Caso& caso : casos) EXPECT_EQ(LeData(caso.texto), caso.esperado) << caso.texto;
}

TEST(Datas, SomaDiasAtravessaMesesEAnos) {
  struct Caso {
    Data inicio;
    int dias;
    Data fim;
  };
  // From 14/09/1926 to 14/09/2026 there are 100 times 365 days plus 25 leap days, which is 36525.
  const Caso casos[] = {
      {{2025, 12, 31}, 1, {2026, 1, 1}},      {{2026, 1, 1}, -1, {2025, 12, 31}},
      {{2024, 2, 28}, 1, {2024, 2, 29}},      {{2023, 2, 28}, 1, {2023, 3, 1}},
      {{2026, 1, 2}, 90, {2026, 4, 2}},       {{2024, 1, 1}, 366, {2025, 1, 1}},
      {{2000, 3, 1}, -1, {2000, 2, 29}},      {{2026, 9, 14}, 0, {2026, 9, 14}},
      {{2026, 9, 14}, -36525, {1926, 9, 14}},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(SomaDias(caso.inicio, caso.dias), caso.fim)
        << FormataData(caso.inicio) << " " << caso.dias;
  }
}

TEST(Datas, SomaDiasDeUmEmUmPercorreOCalendarioInteiro) {
  // Anda dia a dia de 1899 a 2101 (inclui 1900 e 2100, que não são bissextos, e 2000, que é) e
  // confere cada passo contra DiasNoMes.
  Data dia{1899, 1, 1};
  while (dia.ano < 2102) {
    Data esperado = dia;
    if (++esperado.dia > DiasNoMes(esperado.ano, esperado.mes)) {
      esperado.dia = 1;
      if (++esperado.mes > 12) esperado = {esperado.ano + 1, 1, 1};
    }
    const Data seguinte = SomaDias(dia, 1);
    // ASSERT rather than EXPECT, because the loop goes on from the value SomaDias returned; a
    // wrong one that did not advance would keep it running forever.
    ASSERT_EQ(seguinte, esperado) << FormataData(dia);
    ASSERT_EQ(SomaDias(seguinte, -1), dia) << FormataData(seguinte);
    dia = seguinte;
  }
}

TEST(RelogioSistema, DaUmaDataValidaEEsperaOTempoPedido) {
  RelogioSistema relogio;
  EXPECT_TRUE(DataValida(relogio.Hoje()));
  const HoraDoDia agora = relogio.Agora();
  EXPECT_GE(agora.hora, 0);
  EXPECT_LE(agora.hora, 23);
  // steady_clock does not jump when the system time is adjusted. Only the lower bound is checked,
  // as a busy machine may wake the test later.
  const auto antes = std::chrono::steady_clock::now();
  relogio.Espera(30);
  EXPECT_GE(std::chrono::steady_clock::now() - antes, std::chrono::milliseconds(30));
}

}  // namespace
}  // namespace quiramo
