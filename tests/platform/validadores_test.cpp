#include "platform/validadores.h"

#include <gtest/gtest.h>

#include <string>

namespace quiramo {
namespace {

TEST(Validadores, ClassesDeCaracteres) {
  struct Caso {
    std::string texto;
    bool alfanumerico, identificador, digitos, digitos_ou_asterisco;
  } casos[] = {
      {"", true, true, true, true},
      {"0123456789", true, true, true, true},
      {"AZaz09", true, true, false, false},
      {"TERM_01", false, true, false, false},
      {"TERM-01", false, false, false, false},
      {"123456******7890", false, false, false, true},
      {"DOC 12\t3", true, false, false, false},  // branco e controle valem no documento
      {std::string("A\0B", 3), true, false, false, false},
      {"Servi\xe7o", false, false, false, false},  // acentuado não pertence a classe alguma
      {"12\xb9", false, false, false, false},      // nem o "1" sobrescrito
  };
  for (const auto& c : casos) {
    EXPECT_EQ(SoAlfanumerico(c.texto), c.alfanumerico) << c.texto;
    EXPECT_EQ(SoIdentificador(c.texto), c.identificador) << c.texto;
    EXPECT_EQ(SoDigitos(c.texto), c.digitos) << c.texto;
    EXPECT_EQ(SoDigitosOuAsterisco(c.texto), c.digitos_ou_asterisco) << c.texto;
  }
}

// Cada classe escrita pelo que o formato aceita, byte a byte: um validador que aceite uma
// classe a mais (ou a menos) deixa passar um campo inválido ou marca um válido.
TEST(Validadores, CadaValidadorAceitaExatamenteASuaClasseEntreOs256Bytes) {
  const auto digito = [](int b) { return b >= '0' && b <= '9'; };
  const auto letra = [](int b) { return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z'); };
  for (int b = 0; b < 256; ++b) {
    const std::string texto(1, static_cast<char>(b));
    EXPECT_EQ(SoAlfanumerico(texto), digito(b) || letra(b) || b <= 32) << "byte " << b;
    EXPECT_EQ(SoIdentificador(texto), digito(b) || letra(b) || b == '_') << "byte " << b;
    EXPECT_EQ(SoDigitos(texto), digito(b)) << "byte " << b;
    EXPECT_EQ(SoDigitosOuAsterisco(texto), digito(b) || b == '*') << "byte " << b;
  }
}

TEST(Validadores, ConfereSoOsPrimeirosCaracteresPedidos) {
  EXPECT_TRUE(SoDigitos("123AB", 3));
  EXPECT_FALSE(SoDigitos("123AB", 4));
  EXPECT_TRUE(SoDigitos("12", 50));  // nunca além do fim do texto
}

TEST(ComoNumeroInteiro, SoTextosQueSaoNumerosInteiros) {
  EXPECT_EQ(ComoNumeroInteiro("6"), 6);
  EXPECT_EQ(ComoNumeroInteiro("03"), 3);
  EXPECT_EQ(ComoNumeroInteiro("-2"), -2);
  EXPECT_EQ(ComoNumeroInteiro(" 5"), 5);
  EXPECT_EQ(ComoNumeroInteiro("+5"), 5);
  for (const char* invalido : {"", " ", "4a", "a4", "1.5", "5 ", "+-1", "99999999999"}) {
    EXPECT_FALSE(ComoNumeroInteiro(invalido).has_value()) << invalido;
  }
}

}  // namespace
}  // namespace quiramo
