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

// Um byte em cada posição de textos de vários tamanhos: os blocos da procura, o último que se
// sobrepõe ao anterior e os textos curtos demais para um bloco acham o mesmo que um por um.
TEST(AjustesTexto, ByteDeControleAchadoEmQualquerPosicao) {
  struct Byte {
    char valor;
    bool controle;
  };
  const Byte bytes[] = {{'\0', true}, {'\r', true},    {'\n', true},    {'\x1f', true},
                        {' ', false}, {'\x7f', false}, {'\x80', false}, {'\xff', false}};
  for (std::size_t tamanho = 0; tamanho <= 70; ++tamanho) {
    const std::string limpo(tamanho, 'a');
    EXPECT_FALSE(TemByteDeControle(limpo)) << tamanho;
    for (std::size_t posicao = 0; posicao < tamanho; ++posicao) {
      for (const Byte& byte : bytes) {
        std::string texto = limpo;
        texto[posicao] = byte.valor;
        EXPECT_EQ(TemByteDeControle(texto), byte.controle)
            << tamanho << " " << posicao << " " << static_cast<int>(byte.valor);
      }
    }
  }
}

TEST(AjustesTexto, MaiusculasSoNasLetrasAscii) {
  EXPECT_EQ(MaiusculasAscii("-config dat 09z"), "-CONFIG DAT 09Z");
  // "ç", "ã" e "ÿ" ficam: a caixa dos acentos dependeria do idioma da máquina.
  EXPECT_EQ(MaiusculasAscii("servi\xe7o s\xe3o \xff"), "SERVI\xe7O S\xe3O \xff");
}

}  // namespace
}  // namespace quiramo
