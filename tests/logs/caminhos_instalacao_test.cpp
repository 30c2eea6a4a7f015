/*
 * Checks how the installation's paths are derived from the current folder and how the
 * communication id is read from COMUNIC.cnf. DefineCaminhos finds the root as the parent of the
 * folder it receives and hangs the other paths on it, and LeComunicCnf then depends on those paths
 * to find its file. The fixture for the second part holds an installation and a program built on
 * it, and each test writes the file before reading it.
 */
#include "logs/caminhos_instalacao.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/caminhos.h"
#include "support/instalacao.h"
#include "support/servicos_falsos.h"
#include "support/so_posix.h"

namespace quiramo {
namespace {

using teste::InstalacaoTeste;
using teste::ProgramaTeste;

TEST(ExtraiDirRaiz, AteOUltimoSeparadorInclusive) {
  EXPECT_EQ(ExtraiDirRaiz(CaminhoNativo("\\inst\\bin")), CaminhoNativo("\\inst\\"));
  EXPECT_EQ(ExtraiDirRaiz(CaminhoNativo("\\inst\\bin\\")), CaminhoNativo("\\inst\\bin\\"));
  EXPECT_EQ(ExtraiDirRaiz(CaminhoNativo("\\")), CaminhoNativo("\\"));
  EXPECT_EQ(ExtraiDirRaiz("sem_separador"), "");
}

TEST(DefineCaminhos, TudoAPartirDaPastaMaeDaPastaAtual) {
  ProgramaTeste t;
  const std::string raiz = CaminhoNativo("\\inst\\");
  // Both spellings must give the same root. ExtraiDirRaiz alone would return "\inst\conv\" for the
  // second one, so the final separator has to go before the parent is taken.
  for (const std::string& pasta :
       {CaminhoNativo("\\inst\\conv"), CaminhoNativo("\\inst\\conv\\")}) {
    DefineCaminhos(t->ref, pasta);
    const auto& c = t->ref.caminhos;
    EXPECT_EQ(c.DirRaiz, raiz) << pasta;
    EXPECT_EQ(c.DirConfig, raiz + "config");
    EXPECT_EQ(c.ArqComunic, raiz + CaminhoNativo("config\\COMUNIC.cnf"));
    EXPECT_EQ(c.PastaLog, raiz + "log");
    EXPECT_EQ(c.PastaLogAno, raiz + "LOG");
    EXPECT_EQ(c.PastaEmpresas, raiz + CaminhoNativo("Log\\empresas\\"));
    // This path does not hang on the root, so tests that need it must point it elsewhere
    // themselves.
    EXPECT_EQ(c.PastaEmpresasAno, CaminhoNativo("\\kavor\\log\\empresas"));
  }
}

TEST(DefineCaminhos, NaRaizAInstalacaoFicaNaPropriaRaiz) {
  ProgramaTeste t;
  DefineCaminhos(t->ref, CaminhoNativo("\\"));
  EXPECT_EQ(t->ref.caminhos.DirRaiz, CaminhoNativo("\\"));
  EXPECT_EQ(t->ref.caminhos.DirConfig, CaminhoNativo("\\config"));
}

TEST(DefineCaminhos, InstalacaoDeTesteAchaSuasPastas) {
  InstalacaoTeste inst;
  ProgramaTeste t(inst);
  EXPECT_EQ(t->ref.caminhos.DirRaiz, inst.Raiz());
  EXPECT_EQ(t->ref.caminhos.PastaLog, inst.Caminho("log"));
}

// As pastas que existem ficam com a grafia do disco: "Log\empresas" e "LOG" são "log".
TEST(DefineCaminhos, PastasQueExistemFicamComAGrafiaDoDisco) {
  QUIRAMO_SO_POSIX(teste::kCaixa);
  InstalacaoTeste inst;
  inst.CriaPasta("log/empresas/00000001");
  ProgramaTeste t(inst);
  EXPECT_EQ(t->ref.caminhos.PastaEmpresas, inst.Caminho("log/empresas/"));
  EXPECT_EQ(t->ref.caminhos.PastaLogAno, inst.Caminho("log"));
  EXPECT_EQ(t->ref.caminhos.DirConfig, inst.Caminho("config"));
}

class LeComunicCnfTeste : public ::testing::Test {
 protected:
  InstalacaoTeste inst;
  ProgramaTeste t{inst};
};

TEST_F(LeComunicCnfTeste, OUltimoRegistroDeTipo5Vale) {
  // CD34 replaces AB12 because the reading goes on to the end, and the type 7 record after it
  // changes nothing.
  inst.GravaComunic({{3, "XX99"}, {5, "AB12"}, {5, "CD34"}, {7, "ZZ00"}});
  EXPECT_TRUE(LeComunicCnf(t->ref));
  EXPECT_EQ(t->ref.id_comunic.str(), "CD34");
}

TEST_F(LeComunicCnfTeste, TextoLongoDaSoOsCincoPrimeiros) {
  inst.GravaComunic({{5, "ABCDEFGH"}});
  EXPECT_TRUE(LeComunicCnf(t->ref));
  EXPECT_EQ(t->ref.id_comunic.str(), "ABCDE");
}

TEST_F(LeComunicCnfTeste, SoCabecalhoOuArquivoAusente) {
  EXPECT_FALSE(LeComunicCnf(t->ref));
  EXPECT_EQ(t->ref.id_comunic.str(), "");

  // Two bytes are a header with no records: the reading succeeds with an empty id, unlike the
  // missing file above, which returns false.
  inst.GravaArquivo("config/COMUNIC.cnf", std::string(2, '\0'));
  EXPECT_TRUE(LeComunicCnf(t->ref));
  EXPECT_EQ(t->ref.id_comunic.str(), "");
}

TEST_F(LeComunicCnfTeste, BlocoFinalIncompletoValePelosBytesQueTem) {
  // Registro completo de tipo 5 com "AB12", depois um bloco final de tipo 5 com só "CD".
  std::string bytes(2, '\0');
  // A whole record takes 130 bytes: two for the type, low byte first, and then the text, so "AB12"
  // sits at offsets 2 to 5.
  std::string completo(130, '\0');
  completo.replace(0, 6,
                   std::string("\x05\x00"
                               "AB12",
                               6));
  bytes += completo;
  bytes += std::string(
      "\x05\x00"
      "CD",
      4);
  inst.GravaArquivo("config/COMUNIC.cnf", bytes);
  EXPECT_TRUE(LeComunicCnf(t->ref));
  EXPECT_EQ(t->ref.id_comunic.str(), "CD");  // nada do bloco anterior ("12") vaza

  // Um bloco final de um byte não tem nem o tipo: o registro anterior fica.
  inst.GravaArquivo("config/COMUNIC.cnf", std::string(2, '\0') + completo + std::string(1, '\x05'));
  EXPECT_TRUE(LeComunicCnf(t->ref));
  EXPECT_EQ(t->ref.id_comunic.str(), "AB12");
}

}  // namespace
}  // namespace quiramo
