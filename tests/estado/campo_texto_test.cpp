#include "estado/campo_texto.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quiramo {
namespace {

TEST(CampoTexto, GuardaNoMaximoACapacidadeEOUltimoValorAtribuido) {
  CampoTexto<8> campo;
  EXPECT_TRUE(campo.empty());
  const struct {
    std::string atribuido;
    std::string_view guardado;
  } casos[] = {
      {"12345678", "12345678"},
      {"123456789", "12345678"},
      {std::string(4096, 'x'), "xxxxxxxx"},  // um campo de log hostil não passa do campo
      {"ab", "ab"},                          // um valor curto depois de um longo não tem resto
      {std::string("a\0b", 3), std::string_view("a\0b", 3)},
      {"", ""},
  };
  for (const auto& caso : casos) {
    campo = caso.atribuido;
    EXPECT_EQ(campo.str(), caso.guardado) << caso.atribuido.size();
    EXPECT_EQ(campo.size(), caso.guardado.size());
  }
}

// Os montadores atribuem a um campo pedaços dele mesmo (aparar, cortar a frente).
TEST(CampoTexto, AtribuirUmPedacoDeleMesmo) {
  CampoTexto<12> campo("  0012345678");
  campo = campo.str().substr(2);
  EXPECT_EQ(campo, "0012345678");
  campo = campo.str().substr(0, 4);
  EXPECT_EQ(campo, "0012");
  campo = campo.str();
  EXPECT_EQ(campo, "0012");
  campo.clear();
  EXPECT_EQ(campo.str(), "");
}

}  // namespace
}  // namespace quiramo
