/*
 * Covers two card names read from separate INI files, which differ when the file is missing: the
 * Club Card name falls back to a default, while the CSU name has no value at all.
 */
#include "settings/nome_cartao.h"

#include <gtest/gtest.h>

#include <string>

#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

class NomeCartao : public ::testing::Test {
 protected:
  std::string ClubCard() {
    // The marker shows whether the load really writes the default or merely leaves the field as it
    // was.
    ctx->ref.NomeCartaoClubCard = "valor anterior";
    LeNomeCartaoClubCard(ctx->ref);
    return ctx->ref.NomeCartaoClubCard;
  }

  teste::InstalacaoTeste inst;
  teste::ProgramaTeste ctx{inst};
};

TEST_F(NomeCartao, ClubCardSemArquivoOuSemChaveFicaComOPadrao) {
  EXPECT_EQ(ClubCard(), "Club Card");
  inst.GravaIni("config/CLUBCARD.INI", "[NomeCartao]\noutra=Cart\xe3o\n[Outra]\nnome=X\n");
  EXPECT_EQ(ClubCard(), "Club Card");
}

TEST_F(NomeCartao, ClubCardLeONomeECortaEm12Caracteres) {
  // The cut counts bytes, one per accented letter here: "Cart\xe3o" is 6, the blank makes 7 and
  // "Fidel" completes 12.
  const struct {
    const char* ini;
    const char* nome;
  } casos[] = {
      {"[NomeCartao]\nnome=Meu Cart\xe3o\n", "Meu Cart\xe3o"},
      {"[NomeCartao]\nnome=Cart\xe3o Fidelidade Plus\n", "Cart\xe3o Fidel"},
      {"[nomecartao]\nNOME=Caixa\n", "Caixa"},
      // A chave presente e vazia dá nome vazio (a rede 23 sai como OUTROS).
      {"[NomeCartao]\nnome=\n", ""},
  };
  for (const auto& c : casos) {
    inst.GravaIni("config/CLUBCARD.INI", c.ini);
    EXPECT_EQ(ClubCard(), c.nome) << c.ini;
  }
}

TEST_F(NomeCartao, CsuSemArquivoNaoDaNome) {
  EXPECT_EQ(LeNomeCartaoCsu(ctx->ref), std::nullopt);
}

TEST_F(NomeCartao, CsuLeONomeEmMaiusculasSoDeAAZ) {
  // \xe3 stays lowercase because only a to z are converted. A file without the key gives "CSU",
  // not an absent value.
  const struct {
    const char* ini;
    const char* nome;
  } casos[] = {
      {"[NomeCartao]\nNome=Cart\xe3o Mais\n", "CART\xe3O MAIS"},
      {"[NomeCartao]\nNome=csu card 2\n", "CSU CARD 2"},
      {"[NomeCartao]\nOutra=x\n", "CSU"},
      {"[Geral]\nNome=x\n", "CSU"},
  };
  for (const auto& c : casos) {
    inst.GravaIni("config/CSU.INI", c.ini);
    EXPECT_EQ(LeNomeCartaoCsu(ctx->ref), c.nome) << c.ini;
  }
}

TEST_F(NomeCartao, CsuComNomeDoArquivoEmOutraCaixaEAchado) {
  inst.GravaIni("config/csu.ini", "[NomeCartao]\nNome=Csu\n");
  EXPECT_EQ(LeNomeCartaoCsu(ctx->ref), "CSU");
}

}  // namespace
}  // namespace quiramo
