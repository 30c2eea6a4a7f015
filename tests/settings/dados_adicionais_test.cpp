/*
 * Exercises the reading and writing of the [DadosAdicionais] list in config/Converte.ini, together
 * with the AumentaTamNomeProduto value kept in another section of the same file. The tests put the
 * INI text they need into a test installation, call the functions on ctx.ref and compare the
 * stored list, the returned list or the raw bytes of the file. Writing has to leave the other
 * section in place, since both settings share the file.
 */
#include "settings/dados_adicionais.h"

#include <gtest/gtest.h>

#include <string>

#include "support/servicos_falsos.h"

namespace quiramo::teste {
namespace {

constexpr const char* kArquivo = "config/Converte.ini";

// The order of the members matters: teste is built from inst and ctx refers to teste.ctx, and C++
// initialises members in the order they are declared.
class DadosAdicionaisTeste : public ::testing::Test {
 protected:
  DadosAdicionaisTeste() : teste(inst), ctx(teste.ctx) {}

  InstalacaoTeste inst;
  ProgramaTeste teste;
  Programa& ctx;
};

TEST_F(DadosAdicionaisTeste, SemArquivoListaVaziaENomeDoProdutoNormal) {
  // The leftover item makes the test prove that loading without a file empties the list, not just
  // that it leaves it alone.
  ctx.ref.dados_adicionais = {"Doc Cancel"};
  LeArqDadosAdicionais(ctx.ref);
  EXPECT_TRUE(ctx.ref.dados_adicionais.empty());
  EXPECT_TRUE(LeArquivoDadosAdicionais(ctx.ref).empty());
  EXPECT_EQ(LeAumentaTamNomeProduto(ctx.ref), 0);
}

TEST_F(DadosAdicionaisTeste, OrdemDoArquivoValeMaisQueOsNumeros) {
  inst.GravaIni(kArquivo,
                "[ConfNomeProd]\n"
                "AumentaTamNomeProduto=1\n"
                "[DadosAdicionais]\n"
                "Taxa de Embarque=9\n"
                "Doc Cancel=1\n"
                "Taxa de Servi\xe7o=2\n");
  const DadosAdicionais esperada = {"Taxa de Embarque", "Doc Cancel", "Taxa de Servi\xe7o"};
  LeArqDadosAdicionais(ctx.ref);
  EXPECT_EQ(ctx.ref.dados_adicionais, esperada);
  EXPECT_EQ(LeArquivoDadosAdicionais(ctx.ref), esperada);
}

TEST_F(DadosAdicionaisTeste, GravaAListaComAPosicaoDeCadaItem) {
  inst.GravaIni(kArquivo,
                "[ConfNomeProd]\n"
                "AumentaTamNomeProduto=1\n"
                "[DadosAdicionais]\n"
                "Valor Saque=1\n");
  // The old section is replaced, not merged: Valor Saque goes from 1 to 2 because it is second in
  // the new list. Comparing the whole file also pins the change from LF to CRLF.
  EXPECT_TRUE(CriaArquivoDadosAdicionais(ctx.ref, CamposAdicionaisDisponiveis()));
  EXPECT_EQ(inst.Le(kArquivo),
            "[ConfNomeProd]\r\n"
            "AumentaTamNomeProduto=1\r\n"
            "[DadosAdicionais]\r\n"
            "Doc Cancel=1\r\n"
            "Valor Saque=2\r\n"
            "Taxa de Servi\xe7o=3\r\n"
            "Taxa de Embarque=4\r\n"
            "Terminal L\xf3gico=5\r\n"
            "Produtos da Compra=6\r\n");
  EXPECT_EQ(LeArquivoDadosAdicionais(ctx.ref), CamposAdicionaisDisponiveis());
}

TEST_F(DadosAdicionaisTeste, ItemVazioNaoEGravadoMasContaNaPosicao) {
  // The number written is the index in the list plus one, so index 2 gives 3 even though nothing
  // is written for index 1.
  EXPECT_TRUE(CriaArquivoDadosAdicionais(ctx.ref, {"Doc Cancel", "", "Valor Saque"}));
  EXPECT_EQ(inst.Le(kArquivo), "[DadosAdicionais]\r\nDoc Cancel=1\r\nValor Saque=3\r\n");
}

TEST_F(DadosAdicionaisTeste, ListaVaziaRemoveASecaoEGuardaAsOutras) {
  inst.GravaIni(kArquivo,
                "[DadosAdicionais]\n"
                "Doc Cancel=1\n"
                "[ConfNomeProd]\n"
                "AumentaTamNomeProduto=1\n");
  EXPECT_TRUE(CriaArquivoDadosAdicionais(ctx.ref, {}));
  const std::string texto = inst.Le(kArquivo);
  EXPECT_EQ(texto.find("DadosAdicionais"), std::string::npos) << texto;
  EXPECT_NE(texto.find("[ConfNomeProd]\r\nAumentaTamNomeProduto=1"), std::string::npos) << texto;
  LeArqDadosAdicionais(ctx.ref);
  EXPECT_TRUE(ctx.ref.dados_adicionais.empty());
  EXPECT_EQ(LeAumentaTamNomeProduto(ctx.ref), 1);
}

TEST_F(DadosAdicionaisTeste, AumentaTamNomeProduto) {
  const struct {
    const char* secao;
    int esperado;
  } casos[] = {
      {"[ConfNomeProd]\nAumentaTamNomeProduto=1\n", 1},
      {"[ConfNomeProd]\nAumentaTamNomeProduto=2\n", 2},
      {"[ConfNomeProd]\nAumentaTamNomeProduto=largo\n", 0},
      {"[ConfNomeProd]\nOutra=1\n", 0},
      {"[DadosAdicionais]\nAumentaTamNomeProduto=1\n", 0},
  };
  for (const auto& caso : casos) {
    // The cases overwrite one file while the expected value goes 1, 2, 0, so a value remembered
    // from an earlier read would fail.
    inst.GravaIni(kArquivo, caso.secao);
    EXPECT_EQ(LeAumentaTamNomeProduto(ctx.ref), caso.esperado) << caso.secao;
  }
}

}  // namespace
}  // namespace quiramo::teste
