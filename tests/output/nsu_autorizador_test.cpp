/*
 * Checks the width of the number that NsuAutorizadorDeLarguraFixa returns, over one table of
 * cases. Each row supplies a command line, the 12-digit setting, a network code and the raw
 * number; the loop parses the command line, loads the setting and the record into a fresh program
 * context and compares the result. The rows show that a value in parameter 13 takes the place of
 * the setting, while an empty command line or -CONFIG leaves the setting in charge.
 */
#include "output/nsu_autorizador.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/linha_comando.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"

namespace quiramo::teste {
namespace {

// Uma linha de comando explícita com o parâmetro 13 dado.
std::vector<std::string> ComParametro13(const std::string& p13) {
  std::vector<std::string> p = {"quiramo", "-d0914", "-dC:\\out"};
  // Three entries padded to thirteen fill indices 0 to 12, so the value pushed next sits at index
  // 13, with the program name at 0.
  p.resize(13, "-xx");
  p.push_back(p13);
  return p;
}

TEST(NsuAutorizador, LarguraPelaConfiguracaoOuPeloParametro13) {
  struct Caso {
    const char* nome;
    std::vector<std::string> parametros;
    bool tam12;
    std::uint8_t rede;
    const char* nsu;
    const char* esperado;
  };
  const std::vector<std::string> sem;
  const Caso casos[] = {
      {"janela, 9 dígitos", sem, false, 3, "987654", "000987654"},
      {"janela, 9 dígitos corta os primeiros 9", sem, false, 3, "123456789012", "123456789"},
      {"janela, 12 dígitos", sem, true, 3, "987654", "000000987654"},
      {"rede 21 perde os 3 primeiros", sem, false, 21, "123456789012", "456789012"},
      {"rede 21 com 8 dígitos não perde nada", sem, false, 21, "12345678", "012345678"},
      {"rede 21 em 12 dígitos não perde nada", sem, true, 21, "123456789012", "123456789012"},
      {"marca de inválido cortada a 9", sem, false, 3, "????????  ", "???????? "},
      {"parâmetro 13 ausente: como veio",
       {"quiramo", "-d0914", "-dC:\\out"},
       true,
       3,
       "987654",
       "987654"},
      {"um parâmetro só: como veio", {"quiramo", "-d0914"}, false, 3, "987654", "987654"},
      {"parâmetro 13 N", ComParametro13("-nN"), true, 3, "987654", "000987654"},
      {"parâmetro 13 n na rede 21", ComParametro13("-nn"), true, 21, "123456789012", "456789012"},
      {"parâmetro 13 S", ComParametro13("-ns"), false, 3, "987654", "000000987654"},
      {"parâmetro 13 curto", ComParametro13("-n"), false, 3, "987654", "987654"},
      {"parâmetro 13 longo", ComParametro13("-nss"), true, 3, "987654", "000987654"},
      {"-CONFIG usa a configuração",
       {"quiramo", "-d0914", " -config "},
       true,
       3,
       "987654",
       "000000987654"},
  };
  for (const Caso& caso : casos) {
    ProgramaTeste teste;
    Programa& ctx = teste.ctx;
    ctx.opcoes.linha = LeParametros(caso.parametros);
    // The setting is loaded even when parameter 13 decides, so a row can make the two disagree:
    // -nN with the 12-digit setting on still gives 000987654.
    ctx.opcoes.config.Nsu_host_tam12 = caso.tam12;
    ctx.atual.reg = RegistroPadrao().cod_rede(caso.rede);
    EXPECT_EQ(NsuAutorizadorDeLarguraFixa(ctx.opcoes, ctx.atual, caso.nsu), caso.esperado)
        << caso.nome;
  }
}

}  // namespace
}  // namespace quiramo::teste
