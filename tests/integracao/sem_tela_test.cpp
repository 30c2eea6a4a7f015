// Aberto para a janela numa máquina sem tela (um "quiramo" digitado numa sessão SSH), o programa
// diz em português que não há tela e como converter pela linha de comando, e sai com 4, em vez do
// abortar do Qt (código 134 e uma mensagem em inglês).

#include <gtest/gtest.h>

#include <string>

#include "../app/apoio_app.h"
#include "app/codigos_saida.h"
#include "support/ambiente.h"
#include "support/pasta_temporaria.h"

namespace quiramo::teste {
namespace {

constexpr const char* kComoConverter =
    "Para converter pela linha de comando, rode-o da pasta conv da instala\xe7\xe3o com ao menos "
    "dois par\xe2metros, por exemplo:\n";

TEST(SemTelaTeste, SemDisplayDizComoConverterESaiComQuatro) {
#if defined(_WIN32) && defined(QUIRAMO_COM_JANELAS)
  GTEST_SKIP() << "no Windows a janela sempre tem a tela da sessão";
#endif
  PastaTemporaria pasta;
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{}, {"-d0914"}}) {
    const ExecucaoQuiramo r = ExecutaQuiramo(pasta.Caminho(), args, 60, true);
    ASSERT_TRUE(r.terminou);
    EXPECT_EQ(r.codigo, kSaidaLinhaComandoInvalida) << r.erro;
#ifdef QUIRAMO_COM_JANELAS
    EXPECT_TRUE(Contem(r,
                       "Quiramo: n\xe3o h\xe1 tela para abrir a janela (DISPLAY e "
                       "WAYLAND_DISPLAY n\xe3o est\xe3o definidas). "))
        << r.erro;
#else
    EXPECT_TRUE(Contem(r, "Quiramo: esta constru\xe7\xe3o n\xe3o tem janelas. ")) << r.erro;
#endif
    EXPECT_TRUE(Contem(r, kComoConverter)) << r.erro;
    EXPECT_TRUE(Contem(r, "  quiramo -d0914 -CONFIG ")) << r.erro;
  }
}

#if defined(QUIRAMO_COM_JANELAS) && !defined(_WIN32)
// Uma tela que não conecta (o DISPLAY de uma sessão que já acabou) dá o mesmo, com o DISPLAY.
TEST(SemTelaTeste, TelaQueNaoConectaDizQualEra) {
  PastaTemporaria pasta;
  const VariavelNoTeste display("DISPLAY", ":8571");
  const VariavelNoTeste wayland("WAYLAND_DISPLAY", std::nullopt);
  const VariavelNoTeste plataforma("QT_QPA_PLATFORM", std::nullopt);
  const ExecucaoQuiramo r = ExecutaQuiramo(pasta.Caminho(), {});
  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(r.codigo, kSaidaLinhaComandoInvalida) << r.erro;
  EXPECT_TRUE(Contem(r,
                     "Quiramo: n\xe3o h\xe1 tela para abrir a janela (a conex\xe3o com a tela "
                     "[DISPLAY=:8571] falhou). "))
      << r.erro;
  EXPECT_TRUE(Contem(r, kComoConverter)) << r.erro;
}
#endif

}  // namespace
}  // namespace quiramo::teste
