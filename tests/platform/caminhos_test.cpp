/*
 * Checks the functions that turn paths written for Windows into ones that exist on a
 * case-sensitive disk. CaminhoNativo swaps separators, PastaDe and NomeDe split at the last one,
 * and ResolveSemCaixa replaces the parts it finds by their spelling on disk. The resolving tests
 * create folders and files through inst first, because the answer depends on what exists.
 */
#include "platform/caminhos.h"

#include <gtest/gtest.h>

#include "pasta_atual_teste.h"
#include "platform/arquivos.h"
#include "support/instalacao.h"
#include "support/so_posix.h"

namespace quiramo {
namespace {

TEST(CaminhoNativo, TrocaAsBarrasInvertidasPeloSeparador) {
  QUIRAMO_SO_POSIX(teste::kSeparadorBarra);
  EXPECT_EQ(CaminhoNativo("config\\Converte.ini"), "config/Converte.ini");
  EXPECT_EQ(CaminhoNativo("Log\\empresas\\"), "Log/empresas/");
  EXPECT_EQ(CaminhoNativo("sem_barra"), "sem_barra");
}

TEST(PastaDeNomeDe, SeparamNoUltimoSeparador) {
  QUIRAMO_SO_POSIX(teste::kSeparadorBarra);
  struct Caso {
    const char* caminho;
    const char* pasta;
    const char* nome;
  };
  // The file in the root keeps "/" as its folder, since an empty string already means that no
  // folder was given. A trailing separator leaves the name empty.
  const Caso casos[] = {
      {"/a/b/log_0914.dat", "/a/b", "log_0914.dat"},
      {"log_0914.dat", "", "log_0914.dat"},
      {"/log_0914.dat", "/", "log_0914.dat"},
      {"a/b/", "a/b", ""},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(PastaDe(caso.caminho), caso.pasta) << caso.caminho;
    EXPECT_EQ(NomeDe(caso.caminho), caso.nome) << caso.caminho;
  }
}

class ResolveSemCaixaTeste : public ::testing::Test {
 protected:
  teste::InstalacaoTeste inst;
};

TEST_F(ResolveSemCaixaTeste, AchaPastasEArquivosEmOutraCaixa) {
  QUIRAMO_SO_POSIX(teste::kCaixa);
  inst.GravaArquivo("LOG/Empresas/00000001/log_0914.DAT", "x");
  const std::string esperado = inst.Caminho("LOG/Empresas/00000001/log_0914.DAT");
  // "log" existe como escrito (a instalação de teste o cria), "LOG" também: cada um fica.
  EXPECT_EQ(ResolveSemCaixa(inst.Caminho("LOG/empresas/00000001/LOG_0914.dat")), esperado);
  EXPECT_EQ(ResolveSemCaixa(inst.Caminho("LOG/EMPRESAS/00000001/log_0914.dat")), esperado);
  EXPECT_EQ(ResolveSemCaixa(esperado), esperado);
  EXPECT_TRUE(ArquivoExiste(inst.Caminho("LOG/empresas/00000001/Log_0914.Dat")));
}

TEST_F(ResolveSemCaixaTeste, ComDuasGrafiasExistentesMantemAEscritaOuEscolheSempreAMesma) {
  QUIRAMO_SO_POSIX(teste::kCaixa);
  inst.CriaPasta("Lst");
  inst.CriaPasta("lst");
  EXPECT_EQ(ResolveSemCaixa(inst.Caminho("lst")), inst.Caminho("lst"));
  EXPECT_EQ(ResolveSemCaixa(inst.Caminho("Lst")), inst.Caminho("Lst"));
  // No exact match exists here, so one of the two spellings must be picked, and the pick has to be
  // the same every time; Lst comes first in byte order.
  EXPECT_EQ(ResolveSemCaixa(inst.Caminho("LST")), inst.Caminho("Lst"));
}

TEST_F(ResolveSemCaixaTeste, ResolveOQuePodeEDeixaORestoComoVeio) {
  QUIRAMO_SO_POSIX(teste::kCaixa);
  inst.CriaPasta("Saida");
  // Um arquivo novo numa pasta existente: a pasta resolvida, o nome como pedido.
  EXPECT_EQ(ResolveSemCaixa(inst.Caminho("SAIDA/Novo.txt")), inst.Caminho("Saida/Novo.txt"));
  // When the first part is not found there is no folder in which to look for the others, so they
  // come back as requested.
  EXPECT_EQ(ResolveSemCaixa(inst.Caminho("NADA/saida/x")), inst.Caminho("NADA/saida/x"));
  // A forma do caminho se mantém: separador final e separadores repetidos.
  EXPECT_EQ(ResolveSemCaixa(inst.Caminho("SAIDA/")), inst.Caminho("Saida/"));
  EXPECT_EQ(ResolveSemCaixa(inst.Caminho("SAIDA//x")), inst.Caminho("Saida//x"));
  EXPECT_EQ(ResolveSemCaixa(""), "");
}

TEST_F(ResolveSemCaixaTeste, ComparaAcentosDeWindows1252SemCaixa) {
  QUIRAMO_SO_POSIX(teste::kCaixa);
  // No disco os nomes estão em UTF-8; o motor pede e recebe Windows-1252.
  inst.GravaArquivo("CONFIGURA\xc3\x87\xc3\x83O/Servi\xc3\xa7o.ini", "x");
  EXPECT_EQ(ResolveSemCaixa(inst.Caminho("configura\xe7\xe3o/SERVI\xc7O.INI")),
            inst.Caminho("CONFIGURA\xc7\xc3O/Servi\xe7o.ini"));
  // × e ÷ não são um par de caixa.
  inst.GravaArquivo(
      "a\xc3\x97"
      "b",
      "x");
  // In Windows-1252 × is 0xD7 and ÷ is 0xF7, 0x20 apart like the accented letter pairs around
  // them, so folding case by that bit alone would confuse them. The literal is split because b
  // would otherwise be read as another hexadecimal digit.
  EXPECT_FALSE(
      ArquivoExiste(inst.Caminho("a\xf7"
                                 "b")));
}

TEST_F(ResolveSemCaixaTeste, CaminhoRelativoPartiDaPastaAtual) {
  QUIRAMO_SO_POSIX(teste::kCaixa);
  inst.GravaArquivo("Ref/CSU.INI", "x");
  teste::PastaAtualTrocada pasta(inst.Raiz());
  EXPECT_EQ(ResolveSemCaixa("ref/csu.ini"), "Ref/CSU.INI");
  EXPECT_EQ(ResolveSemCaixa("./REF/Csu.Ini"), "./Ref/CSU.INI");
  // The .. stays as written instead of being collapsed, and the part after it is still resolved in
  // the folder it leads to.
  EXPECT_EQ(ResolveSemCaixa("conv/../REF/csu.ini"), "conv/../Ref/CSU.INI");
}

}  // namespace
}  // namespace quiramo
