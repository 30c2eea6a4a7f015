#include "platform/ajustes_texto.h"

#include <gtest/gtest.h>

#include <string>

namespace quiramo {
namespace {

TEST(AjustesTexto, TrechoContadoDeUmNuncaPassaDoFim) {
  EXPECT_EQ(Trecho("-d09140920", 3, 4), "0914");
  EXPECT_EQ(Trecho("-d0914", 7, 4), "");  // um período pedido com um dia só
  EXPECT_EQ(Trecho("-d09", 3, 4), "09");
  EXPECT_EQ(Trecho("-d0914", 0, 4), "");
  EXPECT_EQ(Trecho("", 1, 1), "");
}

TEST(AjustesTexto, AsDuasAparasDiferemNosControles) {
  struct Caso {
    std::string texto;
    std::string sem_controles;
    std::string sem_brancos;
  } casos[] = {
      {"  a b  ", "a b", "a b"},
      {"\t a b \r\n", "a b", "\t a b \r\n"},
      {std::string("\0 x \x1f", 5), "x", std::string("\0 x \x1f", 5)},
      {"   ", "", ""},
      {"", "", ""},
      {" \xe7 ", "\xe7", "\xe7"},  // um acento (acima de 127) nunca é aparado
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(SemControlesNasPontas(c.texto), c.sem_controles) << c.texto;
    EXPECT_EQ(SemBrancosNasPontas(c.texto), c.sem_brancos) << c.texto;
  }
}

TEST(AjustesTexto, MaiusculasSoNasLetrasAscii) {
  EXPECT_EQ(MaiusculasAscii("-config dat 09z"), "-CONFIG DAT 09Z");
  // "ç", "ã" e "ÿ" ficam: a caixa dos acentos dependeria do idioma da máquina.
  EXPECT_EQ(MaiusculasAscii("servi\xe7o s\xe3o \xff"), "SERVI\xe7O S\xe3O \xff");
}

}  // namespace
}  // namespace quiramo
