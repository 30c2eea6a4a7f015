// Por que um campo virou "????????": o caractere fora da classe, com a posição, ou o tamanho; e os
// números de cartão mascarados num texto qualquer.

#include "decoding/motivo_invalido.h"

#include <gtest/gtest.h>

#include <string>

#include "decoding/formatacao.h"
#include "decoding/mascara_texto.h"
#include "estado/opcoes_pedido.h"
#include "estado/registro_corrente.h"
#include "support/registros.h"

namespace quiramo::teste {
namespace {

TEST(MotivoInvalidoTeste, CaractereForaDaClasse) {
  struct Caso {
    const char* texto;
    ClasseConferida classe;
    std::optional<std::string> motivo;
  } casos[] = {
      {"PDV_01", ClasseConferida::Identificador, std::nullopt},
      {"PDV 01", ClasseConferida::Identificador,
       "o caractere de c\xf3"
       "digo 32 na posi\xe7\xe3o 4 de \"PDV 01\" n\xe3o \xe9 letra sem "
       "acento, d\xedgito nem \"_\""},
      {"PDV 01", ClasseConferida::Alfanumerico, std::nullopt},
      {"Jo\xe3o", ClasseConferida::Alfanumerico,
       "o caractere de c\xf3"
       "digo 227 na posi\xe7\xe3o 3 de \"Jo\xe3o\" n\xe3o \xe9 letra sem "
       "acento, d\xedgito nem branco"},
      {"12a", ClasseConferida::Digitos,
       "o caractere \"a\" na posi\xe7\xe3o 3 de \"12a\" n\xe3o \xe9 d\xedgito"},
      {"", ClasseConferida::Digitos, std::nullopt},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(CaractereForaDaClasse(caso.texto, caso.classe), caso.motivo) << caso.texto;
  }
}

// O cartão é conferido depois de mascarado no próprio registro, mas mesmo assim o motivo só diz o
// caractere e a posição.
TEST(MotivoInvalidoTeste, CartaoSoComOCaractereEAPosicao) {
  OpcoesPedido opcoes;
  RegistroCorrente atual;
  atual.reg = RegistroPadrao().num_cartao_bruto("411111******1111=2512");
  EXPECT_EQ(MotivoDoCampoInvalido("cartao_linha", opcoes, atual),
            "o caractere \"=\" na posi\xe7\xe3o 17 n\xe3o \xe9 d\xedgito nem \"*\"");
  atual.reg = RegistroPadrao().num_cartao_bruto("B411111******1111");
  EXPECT_EQ(MotivoDoCampoInvalido("cartao_linha", opcoes, atual), std::nullopt);
  EXPECT_EQ(MotivoDoCampoInvalido("nome_produto", opcoes, atual), std::nullopt);
}

// No modo Stone os campos comuns aos dois layouts vêm do registro Stone, como no extrator.
TEST(MotivoInvalidoTeste, CamposDoRegistroStoneNoModoStone) {
  OpcoesPedido opcoes;
  opcoes.config.ModoStone = true;
  RegistroCorrente atual;
  atual.reg = RegistroPadrao().cod_terminal("PDV00001");
  atual.reg_stone = RegistroStone().st_terminal("PDV.01");
  EXPECT_EQ(MotivoDoCampoInvalido("terminal", opcoes, atual),
            "o caractere \".\" na posi\xe7\xe3o 4 de \"PDV.01\" n\xe3o \xe9 letra sem acento, "
            "d\xedgito nem \"_\"");
  opcoes.config.ModoStone = false;
  EXPECT_EQ(MotivoDoCampoInvalido("terminal", opcoes, atual), std::nullopt);
}

TEST(MascaraTextoTeste, NumerosQuePodemSerDeCartao) {
  struct Caso {
    const char* texto;
    const char* mascarado;
  } casos[] = {
      {"4111111111111111", "411111******1111"},
      {"x4111111111111111=2512", "x411111******1111=2512"},
      {"4111 1111 1111 1111", "4111 11** **** 1111"},
      {"4111-1111-1111-1111", "4111-11**-****-1111"},
      // Doze dígitos (um NSU) não são cartão; treze já podem ser.
      {"NSU 123456789012", "NSU 123456789012"},
      {"1234567890123", "123456***0123"},
      // Dois separadores seguidos separam dois números.
      {"411111  1111111111", "411111  1111111111"},
      {"", ""},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(MascaraNumerosDeCartao(caso.texto), caso.mascarado) << caso.texto;
  }
}

}  // namespace
}  // namespace quiramo::teste
