/*
 * Checks that LiberaMascaraClubCard returns true only for key 23 equal to 1 in [ConsultaCartao] of
 * config/KavorLiberacao.ini.
 */
#include "settings/liberacao_cartao.h"

#include <gtest/gtest.h>

#include <string>

#include "support/instalacao.h"
#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

using teste::InstalacaoTeste;
using teste::ProgramaTeste;

TEST(LiberaMascaraClubCard, SoOValorExato1Libera) {
  // The value 11 guards against comparing just the first character, and key 24 against accepting a
  // neighbouring key. Section case and blanks around the equals sign make no difference.
  struct Caso {
    const char* ini;
    bool liberado;
  } casos[] = {
      {"[ConsultaCartao]\n23=1\n", true},  {"[consultacartao]\n23 = 1\n", true},
      {"[ConsultaCartao]\n23=0\n", false}, {"[ConsultaCartao]\n23=11\n", false},
      {"[ConsultaCartao]\n24=1\n", false}, {"[MascaraCartao]\nBlocoFinal=6\n", false},
  };
  for (const auto& c : casos) {
    InstalacaoTeste inst;
    inst.GravaIni("config/KavorLiberacao.ini", c.ini);
    ProgramaTeste t(inst);
    EXPECT_EQ(LiberaMascaraClubCard(t->ref), c.liberado) << c.ini;
  }
  InstalacaoTeste sem_arquivo;
  ProgramaTeste t(sem_arquivo);
  EXPECT_FALSE(LiberaMascaraClubCard(t->ref));
}

}  // namespace
}  // namespace quiramo
