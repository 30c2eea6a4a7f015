/*
 * Checks how folders are listed, split into their chain of parents and matched to the volume that
 * holds them. The listing and chain tests build real trees in a temporary installation, while the
 * matching test uses an invented volume table whose roots need not exist on disk. The last test
 * joins the pieces on the running machine, feeding the real volume list and the current folder to
 * the same matching.
 */
#include "platform/pastas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "support/instalacao.h"

namespace quiramo {
namespace {

using teste::InstalacaoTeste;

TEST(SubpastasVisiveis, SoAsPastasEmOrdemSemCaixa) {
  InstalacaoTeste inst;
  for (const char* pasta : {"arvore/b/dentro", "arvore/A2", "arvore/a1", "arvore/_sub"}) {
    inst.CriaPasta(pasta);
  }
  inst.GravaArquivo("arvore/log_0914.dat", "x");
  // Plain byte order would put A2 before a1. The underscore (0x5F) comes after b because letters
  // compare as capitals (B is 0x42); folding to lowercase (b is 0x62) would move _sub ahead of b.
  EXPECT_EQ(SubpastasVisiveis(inst.Caminho("arvore")),
            (std::vector<std::string>{"a1", "A2", "b", "_sub"}));
  // An existing folder without subfolders gives an empty list, which is distinct from nullopt.
  EXPECT_EQ(SubpastasVisiveis(inst.Caminho("arvore/b/dentro")), std::vector<std::string>{});
  // Uma pasta que não existe, ou um arquivo no lugar dela, não se lista: o seletor fica onde
  // estava.
  EXPECT_EQ(SubpastasVisiveis(inst.Caminho("arvore/nada")), std::nullopt);
  EXPECT_EQ(SubpastasVisiveis(inst.Caminho("arvore/log_0914.dat")), std::nullopt);
}

TEST(PastasAte, DaRaizAteAPastaUmNivelPorVez) {
  InstalacaoTeste inst;
  inst.CriaPasta("a/b");
  const std::string pasta = inst.Caminho("a/b");
  const std::vector<std::string> pastas = PastasAte(pasta);
  ASSERT_GE(pastas.size(), 3u);
  EXPECT_EQ(pastas.back(), pasta);
  EXPECT_EQ(pastas[pastas.size() - 2], inst.Caminho("a"));
  // A primeira é a raiz, que é a própria pasta de si mesma; cada uma é a pasta da seguinte.
  EXPECT_EQ(PastaDe(pastas.front()), pastas.front());
  // The root keeps its trailing separator, so the volume test below can append "dados" to it
  // directly.
  EXPECT_EQ(pastas.front().back(), kSeparador);
  for (std::size_t i = 1; i < pastas.size(); ++i) EXPECT_EQ(PastaDe(pastas[i]), pastas[i - 1]);
  EXPECT_EQ(PastasAte(pastas.front()), std::vector<std::string>{pastas.front()});
}

TEST(UnidadeDaPasta, ARaizMaisCompridaQueGuardaAPasta) {
  InstalacaoTeste inst;
  const std::string raiz = PastasAte(inst.PastaPrograma()).front();
  const std::string sep(1, kSeparador);
  const std::vector<Unidade> unidades{{raiz, TipoUnidade::Fixa},
                                      {raiz + "dados", TipoUnidade::Rede},
                                      {raiz + "dados" + sep + "loja", TipoUnidade::Fixa}};
  struct Caso {
    std::string pasta;
    std::optional<std::size_t> unidade;
  };
  const Caso casos[] = {
      {raiz, 0},
      {raiz + "outra", 0},
      {raiz + "dados", 1},
      {raiz + "dados" + sep + "lst", 1},
      {raiz + "dadosx", 0},  // "dados" não guarda "dadosx"
      {raiz + "dados" + sep + "loja" + sep + "lst", 2},
      {"", std::nullopt},
  };
  // The expected value is an index into unidades. For dados, loja, lst all three roots are
  // prefixes and the longest wins, giving 2; an empty folder matches none.
  for (const Caso& caso : casos) {
    EXPECT_EQ(UnidadeDaPasta(unidades, caso.pasta), caso.unidade) << caso.pasta;
  }
  EXPECT_EQ(UnidadeDaPasta({}, raiz), std::nullopt);
}

TEST(Unidades, EmOrdemSemRepeticaoEComAUnidadeDaPastaAtual) {
  const std::vector<Unidade> unidades = Unidades();
  ASSERT_FALSE(unidades.empty());
  for (std::size_t i = 1; i < unidades.size(); ++i) {
    // The strict comparison proves both the order and the absence of duplicates, since two equal
    // roots would fail it.
    EXPECT_LT(unidades[i - 1].raiz, unidades[i].raiz);
  }
  for (const Unidade& unidade : unidades) EXPECT_TRUE(PastaExiste(unidade.raiz)) << unidade.raiz;
  EXPECT_TRUE(UnidadeDaPasta(unidades, PastaAtual()).has_value()) << PastaAtual();
}

}  // namespace
}  // namespace quiramo
