/*
 * Checks how amounts in cents and card numbers become column text. Amounts are compared both as
 * whole strings and as written into fields too short for them. Card cases go through
 * ConfereCartao, which runs the extractor on a new record and checks the validity, the card text
 * and the right-aligned column together. Masking depends on the network, the extended network and
 * the transaction code, so each case carries all three.
 */
#include "decoding/formatacao.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>

#include "support/registros.h"
#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

using teste::ProgramaTeste;
using teste::RegistroPadrao;

// The last two digits are the cents, padded with zeros when missing, so "7" gives "0,07". Leading
// zeros are dropped and the rest is grouped in threes. Zero gives empty text, not "0,00".
TEST(FormataValor, CentavosNaFormaBrasileira) {
  struct Caso {
    const char* centavos;
    const char* esperado;
  } casos[] = {
      {"", ""},
      {"0000000000000", ""},
      {"7", "0,07"},
      {"0000000000012", "0,12"},
      {"100", "1,00"},
      {"0000000012345", "123,45"},
      {"123456", "1.234,56"},
      {"100000000", "1.000.000,00"},
      {"1234567890123", "12.345.678.901,23"},
      {"1.234,56", "1.234,56"},  // a pontuação que já vier é refeita
  };
  for (const auto& c : casos) EXPECT_EQ(FormataValor(c.centavos), c.esperado) << c.centavos;
}

// Os extratores formatam direto no campo, que pode ser menor que o valor: o campo fica com o
// começo do texto inteiro, e nada é escrito além dele.
TEST(FormataValor, NoCampoCortaNoTamanhoDele) {
  const char* const casos[] = {"",
                               "7",
                               "12",
                               "100",
                               "1234",
                               "12345678",
                               "123456789",
                               "1234567890123",
                               "00.1,234",
                               "0,07",
                               "99999999999999999999999999999999999999999999"};
  for (const char* centavos : casos) {
    // The unlimited version serves as the reference, so a short field must hold exactly its
    // beginning. "1234567890123" formats to 17 characters, and the 16-character field loses the
    // final 3.
    const std::string inteiro = FormataValor(centavos);
    CampoTexto<16> valor;
    FormataValorNoCampo(valor, centavos);
    EXPECT_EQ(valor.str(), inteiro.substr(0, 16)) << centavos;
    // Only five of the six bytes are offered for writing; the "#" in the last one reveals any
    // write past the limit. For "12345678" the five bytes receive "123.4".
    std::array<char, 6> curto{'x', 'x', 'x', 'x', 'x', '#'};
    EXPECT_EQ(FormataValor(centavos, std::span<char>(curto.data(), 5)), inteiro.substr(0, 5))
        << centavos;
    EXPECT_EQ(curto[5], '#') << centavos;
  }
  EXPECT_EQ(FormataValor("12345678"), "123.456,78");
  EXPECT_EQ(FormataValor("1234567890"), "12.345.678,90");
}

TEST(RetiraPontuacao, TiraPontosEVirgulas) {
  EXPECT_EQ(RetiraPontuacao("1.234.567,89"), "123456789");
  EXPECT_EQ(RetiraPontuacao("abc"), "abc");
}

// One card case: the three codes that choose the rules, the field, and the expected text and
// validity.
struct CasoCartao {
  int cod_rede;
  int cod_rede_ext;
  int cod_trn;
  std::string campo;  // os bytes do campo como a execução os deixou
  std::string esperado;
  bool valido;
};

// The card text and the padded column are checked separately because the extractor fills both, and
// padding must not leak into the first.
void ConfereCartao(const CasoCartao& c) {
  ProgramaTeste t;
  t->atual.reg = RegistroPadrao()
                     .cod_rede(static_cast<std::uint8_t>(c.cod_rede))
                     .cod_rede_ext(static_cast<std::int16_t>(c.cod_rede_ext))
                     .cod_trn(static_cast<std::uint8_t>(c.cod_trn))
                     .num_cartao_bruto(c.campo);
  EXPECT_EQ(ExtraiCartao(t->atual), c.valido) << c.campo;
  EXPECT_EQ(t->atual.campos.cartao.str(), c.esperado) << c.campo;
  // Na rede 275 um cartão vazio deixa a coluna vazia; nas outras ela sai com 19 brancos.
  const bool coluna_vazia = c.cod_rede_ext == 275 && c.esperado.empty();
  // A 16-character card gets three blanks in front to reach 19, and a mark of ten gets nine. Text
  // of 19 characters or more is expected whole, without padding or cutting.
  const std::string linha = coluna_vazia || c.esperado.size() >= 19
                                ? c.esperado
                                : std::string(19 - c.esperado.size(), ' ') + c.esperado;
  EXPECT_EQ(t->atual.campos.cartao_linha.str(), linha) << c.campo;
}

// Networks 219 and 221 accept letters, and 219 also a hyphen, while in network 3 a letter in the
// middle gives the mark. A leading "B" is skipped and does not count as an error.
TEST(ExtraiCartao, ColunaAlinhadaADireitaEConferida) {
  const CasoCartao casos[] = {
      {3, 0, 32, "123456******7890", "123456******7890", true},
      {3, 0, 32, "B123456******7890", "123456******7890", true},  // "B": começa no byte 58
      {3, 0, 32, "", "", true},
      {3, 0, 32, "1234A6******7890", "????????  ", false},
      {219, 0, 32, "CARTAO-PRESENTE", "CARTAO-PRESENTE", true},
      {221, 0, 32, "ABC123", "ABC123", true},
      // Casa cheia sem NUL: o texto segue até o primeiro NUL da área da rede e não é cortado.
      {3, 0, 32, "12345678901234567890", "12345678901234567890", true},
  };
  for (const auto& c : casos) ConfereCartao(c);
}

// The raw text is kept in its own field, so it remains available when the card column receives a
// mark.
TEST(ExtraiCartao, CartaoLidoGuardaOTextoAntesDaMarca) {
  ProgramaTeste t;
  t->atual.reg = RegistroPadrao().num_cartao_bruto("1234A6");
  ExtraiCartao(t->atual);
  EXPECT_EQ(t->atual.campos.cartao_lido.str(), "1234A6");
}

// The cases at 48, 50 and 63 are masked, while 47 and 64, just outside, are not. Network 3 with
// code 50 shows that the transaction code alone is not enough. Ten digits stay as they are, since
// the first six and last four already cover them.
TEST(ExtraiCartao, RedesCincoEOitoMascaramDeNovoAsComprasDeCredito) {
  const CasoCartao casos[] = {
      {5, 0, 50, "1234567890123456", "123456******3456", true},
      {8, 0, 48, "1234567890123456", "123456******3456", true},
      {5, 0, 63, "12345678901", "123456*8901", true},
      {5, 0, 64, "1234567890123456", "1234567890123456", true},
      {5, 0, 47, "1234567890123456", "1234567890123456", true},
      {3, 0, 50, "1234567890123456", "1234567890123456", true},
      {5, 0, 50, "1234567890", "1234567890", true},
  };
  for (const auto& c : casos) ConfereCartao(c);
}

// Asterisks start at the fourth character and stop before the last two, so eight digits get three
// and five digits get none. The 16-digit case gets only eight asterisks, which leaves its last
// five digits visible.
TEST(ExtraiCartao, RedeEstendida275EscondeOMeioDoNumeroCurto) {
  const CasoCartao casos[] = {
      {3, 275, 32, "12345678", "123***78", true},
      {3, 275, 32, "1234567", "123**67", true},
      {3, 275, 32, "123456", "123*56", true},
      {3, 275, 32, "12345", "12345", true},
      {3, 275, 32, "1234567890123456", "123********23456", true},
      {3, 275, 32, "", "", true},
  };
  for (const auto& c : casos) ConfereCartao(c);
}

}  // namespace
}  // namespace quiramo
