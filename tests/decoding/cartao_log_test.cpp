/*
 * Checks that a card number scrambled by the test helper is recovered in place, and that masking
 * hides its middle digits. The helper fills a zeroed field, the function under test rewrites that
 * same field, and Texto reads the result up to the first zero. Scrambling and unscrambling must
 * receive the same constants, or the digits do not come back.
 */
#include "decoding/cartao_log.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "support/embaralhador.h"

namespace quiramo {
namespace {

// The end of the span also ends the text, so a number that fills the whole field needs no
// terminator.
std::string Texto(std::span<const std::uint8_t> campo) {
  std::string t;
  for (auto b : campo) {
    if (b == 0) break;
    t.push_back(static_cast<char>(b));
  }
  return t;
}

// O campo de 20 bytes dos dois layouts e campos de outros tamanhos, que seguem outro caminho.
TEST(DesembaralhaCartao, DesfazOEmbaralhamentoDoServidorParaMuitosCartoesEConstantes) {
  const ConfigEmbaralhamento constantes[] = {{}, {'A', 0, 0}, {'a', 200, 255}, {'K', 1, 170}};
  for (const std::size_t tamanho_campo : {20, 1, 2, 7, 21, 46}) {
    for (const auto& cfg : constantes) {
      for (std::size_t tamanho = 1; tamanho <= tamanho_campo; ++tamanho) {
        for (std::size_t semente = 0; semente < 50; ++semente) {
          std::string digitos;
          // The digits depend only on the seed and the position, so a failure can be repeated from
          // the values in its message. Seed 1 with length 3 gives 7, 11 and 21 modulo 10, that is
          // "711".
          for (std::size_t i = 0; i < tamanho; ++i)
            digitos += static_cast<char>('0' + (semente * 7 + i * i * 3 + i) % 10);
          std::vector<std::uint8_t> campo(tamanho_campo);
          teste::EmbaralhaCartao(digitos, campo, cfg);
          DesembaralhaCartao(campo, cfg);
          ASSERT_EQ(Texto(campo), digitos)
              << "campo " << tamanho_campo << " tamanho " << tamanho << " semente " << semente;
        }
      }
    }
  }
}

TEST(DesembaralhaCartao, CampoEmbaralhadoNaoMostraOsDigitos) {
  std::array<std::uint8_t, 20> campo{};
  teste::EmbaralhaCartao("4111111111111111", campo);
  // Ten consecutive letters, K to T, are accepted for the first byte.
  EXPECT_GE(campo[0], 'K');
  EXPECT_LE(campo[0], 'T');
  EXPECT_NE(Texto(campo), "4111111111111111");
}

TEST(DesembaralhaCartao, CampoJaClaroFicaComoEsta) {
  std::array<std::uint8_t, 20> campo{};
  const std::string claro = "5555444433332222";
  std::copy(claro.begin(), claro.end(), campo.begin());
  // Clear digits must pass through unchanged, since the field itself is the only sign of whether
  // it was scrambled.
  DesembaralhaCartao(campo, {});
  EXPECT_EQ(Texto(campo), claro);
}

// Six plus four digits stay visible, so 11 digits get one asterisk and 10 digits have nothing left
// to hide.
TEST(MascaraCartaoLog, DeixaSeisPrimeirosEQuatroUltimos) {
  struct Caso {
    std::string cartao;
    std::string esperado;
  } casos[] = {
      {"1234567890123456", "123456******3456"},
      {"12345678901", "123456*8901"},
      {"1234567890", "1234567890"},
      {"", ""},
  };
  for (const auto& c : casos) {
    std::array<std::uint8_t, 20> campo{};
    teste::EmbaralhaCartao(c.cartao, campo);
    MascaraCartaoLog(campo, {});
    EXPECT_EQ(Texto(campo), c.esperado) << c.cartao;
    // Um campo que já vem claro é mascarado do mesmo jeito.
    std::array<std::uint8_t, 20> claro{};
    std::copy(c.cartao.begin(), c.cartao.end(), claro.begin());
    MascaraCartaoLog(claro, {});
    EXPECT_EQ(Texto(claro), c.esperado) << c.cartao;
  }
}

}  // namespace
}  // namespace quiramo
