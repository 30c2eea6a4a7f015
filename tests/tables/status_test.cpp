#include "tables/status.h"

#include <gtest/gtest.h>

#include <string>

#include "support/registros.h"
#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

using teste::ProgramaTeste;
using teste::RegistroPadrao;
using teste::RegistroStone;

std::string StatusPadrao(int codigo, int rede = 3, int rede_ext = 0, const char* resposta = "00") {
  ProgramaTeste t;
  t->atual.reg = RegistroPadrao()
                     .cod_status(static_cast<std::uint8_t>(codigo))
                     .cod_rede(static_cast<std::uint8_t>(rede))
                     .cod_rede_ext(static_cast<std::int16_t>(rede_ext))
                     .cod_resposta(resposta);
  TrataStatus(nullptr, t->atual);
  return std::string(t->atual.campos.status_trn.str());
}

std::string StatusStone(int codigo, const char* resposta = "00") {
  ProgramaTeste t;
  t->atual.reg_stone =
      RegistroStone().st_cod_status(static_cast<std::uint8_t>(codigo)).st_resposta(resposta);
  TrataStatusStone(nullptr, t->atual);
  return std::string(t->atual.campos.status_trn.str());
}

// The two layouts do not share one list: 7 is blank in the standard one but CANCHOST in Stone, and
// 137 is known only to the standard one.
TEST(TrataStatus, NomesDaTabelaComNoveCaracteres) {
  struct Caso {
    int codigo;
    const char* padrao;  // sem os brancos finais
    const char* stone;
  } casos[] = {
      {0, "", "INDEFINIDA"},
      {1, "ESP.RESP", "PENDHOST"},
      {2, "PENDENTE", "PENDENTE"},
      {3, "", "INDEFINIDA"},
      {5, "CANC.TIM", "CANC.TIM"},
      {6, "CANC.PDV", "CANC.PDV"},
      {7, "", "CANCHOST"},
      {8, "", "CANCLOJA"},
      {9, "", "CANCCONEX"},
      {87, "AGRCONFH", "AGRCONFH"},
      {88, "ARCONFHL", "ARCONFHL"},
      {89, "AGRDESFH", "AGRDESFH"},
      {90, "ARDESFHL", "ARDESFHL"},
      {91, "ARDESFHT", "ARDESFHT"},
      {92, "AJUCONFH", "AJUCONFH"},
      {93, "AJCONFHL", "AJCONFHL"},
      {94, "AJUDESFH", "AJUDESFH"},
      {95, "AJDESFHL", "AJDESFHL"},
      {96, "AJDESFHT", "AJDESFHT"},
      {132, "EFET.LOC", "EFET.LOC"},
      {133, "", "CANC.PRC"},
      {134, "CANC.LOC", "CANC.LOC"},
      {135, "CANC.TRN", "CANC.TRN"},
      {136, "", "CANCAUTO"},
      {137, "CANC.ELT", "INDEFINIDA"},
      {148, "EFET.ADM", "EFET.ADM"},
      {150, "CANC.ADM", "CANC.ADM"},
      {170, "", "CONSULTD"},
      {200, "", "INDEFINIDA"},
      {255, "", "INDEFINIDA"},
  };
  for (const auto& c : casos) {
    std::string padrao = c.padrao;
    // Standard names are padded to nine characters, so PENDENTE gains one blank and an unknown
    // code is nine blanks. Stone names are compared without padding.
    padrao.resize(9, ' ');
    EXPECT_EQ(StatusPadrao(c.codigo), padrao) << c.codigo;
    EXPECT_EQ(StatusStone(c.codigo), c.stone) << c.codigo;
  }
}

// Network 5 looks at the first two characters, so P8X is approved, and it tells P1 from p1.
// Network 125 and extended code 296 need three, so 000 is approved but 00 is denied.
TEST(TrataStatus, Codigo4DependeDaRespostaEDaRede) {
  struct Caso {
    int rede;
    int rede_ext;
    const char* resposta;
    const char* esperado;
  } casos[] = {
      {5, 0, "00", "EFETUADA "},    {5, 0, "05", "NEGADA   "},    {5, 0, "", "NEGADA   "},
      {5, 0, "P1", "EFETUADA "},    {5, 0, "P8X", "EFETUADA "},   {5, 0, "p1", "NEGADA   "},
      {125, 0, "0P1", "EFETUADA "}, {125, 0, "0P8", "EFETUADA "}, {125, 0, "000", "EFETUADA "},
      {125, 0, "00", "NEGADA   "},  {3, 296, "000", "EFETUADA "}, {3, 296, "00", "NEGADA   "},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(StatusPadrao(4, c.rede, c.rede_ext, c.resposta), c.esperado)
        << c.rede << "/" << c.rede_ext << " " << c.resposta;
  }
}

// Stone compares the whole response: 12 is invalid, but 012 and 000 are simply denied.
TEST(TrataStatusStone, Codigo4DependeDaResposta) {
  EXPECT_EQ(StatusStone(4, "00"), "EFETUADA");
  EXPECT_EQ(StatusStone(4, "12"), "INV\xc1LIDA");
  EXPECT_EQ(StatusStone(4, "012"), "NEGADA");
  EXPECT_EQ(StatusStone(4, "000"), "NEGADA");
  EXPECT_EQ(StatusStone(4, ""), "NEGADA");
}

}  // namespace
}  // namespace quiramo
