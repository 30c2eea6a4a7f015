/*
 * Checks the reader of the CardSE extension record, which returns the product name and rewrites
 * network, authorisation and purchase products in campos, and the authorisation step that falls
 * back on the log. Each test of the fixture builds the file in memory, has it written under the
 * test installation and points NomeArqExtensao at it before calling the reader. The fixture first
 * fills campos with known values, so a field that was rewritten can be told from one left alone.
 * Records count from 0, with the header at the front of the file, and the fixture's log record
 * asks for record 2.
 */
#include "extensoes/cardse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "decoding/extratores.h"
#include "support/extensoes.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

using teste::ExtensaoTeste;
using teste::RegistroPadrao;

// One purchase entry as it lies in the record: marca, tipo and two characters of subtipo.
// GravaEntradas takes both characters without checking a length, so subtipo needs at least two.
struct Entrada {
  char marca;
  char tipo;
  const char* subtipo;
};

// Grava as entradas de produto do registro a partir do byte 204, 24 bytes cada.
void GravaEntradas(ExtensaoTeste& extensao, std::size_t registro,
                   const std::vector<Entrada>& entradas) {
  for (std::size_t n = 0; n < entradas.size(); ++n) {
    // Entry n = 2, for instance, starts at 204 + 48 = byte 252; of its 24 bytes only the first
    // four are written here.
    const std::size_t inicio = 204 + 24 * n;
    extensao.Byte(registro, inicio, static_cast<std::uint8_t>(entradas[n].marca))
        .Byte(registro, inicio + 1, static_cast<std::uint8_t>(entradas[n].tipo))
        .Byte(registro, inicio + 2, static_cast<std::uint8_t>(entradas[n].subtipo[0]))
        .Byte(registro, inicio + 3, static_cast<std::uint8_t>(entradas[n].subtipo[1]));
  }
}

// The literals are split after the accented byte because a hex escape swallows every hex digit
// that follows: the "d" of "dito" would become part of the number.
const std::string kCredito =
    "Cr\xe9"
    "dito";
const std::string kBeneficio =
    "D\xe9"
    "bito/Voucher Benef\xed"
    "cio";

class CardSE : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx->log.DiaLog = "0914";
    // O número do registro CardSE vem dos bytes 99-100; o ind_reg_ext aponta para outro.
    ctx->atual.reg = RegistroPadrao().cod_rede(0).cod_rede_ext(271).ind_reg_ext(1).u16(99, 2);
    ctx->atual.campos.rede_autorizadora = "CardSE";
    ctx->atual.campos.autorizacao = "123456";
    ctx->atual.campos.produtos_compra = "ANTERIOR";
  }

  // Registros de 450 bytes; o cabeçalho é de outro dia e de outra versão, e vale assim mesmo.
  static ExtensaoTeste RegistroCompleto(std::string_view produto, std::string_view rede) {
    ExtensaoTeste extensao(450);
    extensao.Cabecalho("01/01/20", "0100", 450)
        .Texto(1, 16, "OUTRO REGISTRO")
        .Texto(2, 16, produto)
        .Texto(2, 101, rede)
        .Texto(2, 163, std::string(41, 'A'));
    // The third entry has the type of a credit but marca '1', so the list ends after the second.
    GravaEntradas(extensao, 2, {{'0', '1', "00"}, {'0', '2', "05"}, {'1', '1', "00"}});
    return extensao;
  }
  void Usa(const ExtensaoTeste& extensao) {
    ctx->atual.NomeArqExtensao = teste::GravaExtensao(inst, "ext_0914.271", extensao.Bytes());
  }

  teste::InstalacaoTeste inst;
  teste::ProgramaTeste ctx;
};

// Blanks around product and network are trimmed, and the network is joined to "CardSE" by a
// backslash.
TEST_F(CardSE, LeProdutoRedeAutorizacaoEProdutosDaCompra) {
  Usa(RegistroCompleto("  VOUCHER REFEICAO  ", "  Norte "));

  EXPECT_EQ(LeExtensaoCardSE(ctx.Registro(), ctx->atual), "VOUCHER REFEICAO");
  EXPECT_EQ(ctx->atual.campos.rede_autorizadora, "CardSE\\Norte");
  // A autorização enche os 41 caracteres e a entrada seguinte não entra nela.
  EXPECT_EQ(ctx->atual.campos.autorizacao, std::string(41, 'A'));
  EXPECT_EQ(ctx->atual.campos.produtos_compra, kCredito + "; " + kBeneficio);
}

// The backslash depends on the name before trimming: three blanks still add it and leave nothing
// after it, while an empty name adds nothing.
TEST_F(CardSE, NomeQueRefinaARede) {
  const struct {
    const char* no_registro;
    const char* rede;
  } casos[] = {{"   ", "CardSE\\"}, {"", "CardSE"}, {" Sul", "CardSE\\Sul"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.no_registro);
    Usa(RegistroCompleto("", caso.no_registro));
    // Restored for each case, so that a suffix left by the previous one cannot enter this result.
    ctx->atual.campos.rede_autorizadora = "CardSE";
    EXPECT_EQ(LeExtensaoCardSE(ctx.Registro(), ctx->atual), "");
    EXPECT_EQ(ctx->atual.campos.rede_autorizadora, caso.rede);
  }
}

// An entry counts while marca is '0' and tipo is known. Type '3' ends the list even though a valid
// credit follows it, whereas an unknown subtype such as "99" still gives the plain debit name.
TEST_F(CardSE, ProdutosDaCompraParamNaPrimeiraEntradaAusenteOuDesconhecida) {
  const struct {
    std::vector<Entrada> entradas;
    std::string esperado;
  } casos[] = {
      {{}, ""},
      {{{'1', '1', "00"}, {'0', '1', "00"}}, ""},
      {{{'0', '1', "00"}, {'0', '2', "01"}, {'0', '2', "02"}, {'0', '2', "03"}, {'0', '2', "04"}},
       kCredito + "; D\xe9"
                  "bito/Voucher Alimenta\xe7\xe3o; D\xe9"
                  "bito/Voucher Refei\xe7\xe3o; "
                  "D\xe9"
                  "bito/Voucher Cultura; D\xe9"
                  "bito/Voucher Combust\xedvel"},
      {{{'0', '2', "05"}, {'0', '2', "19"}, {'0', '2', "20"}, {'0', '2', "30"}, {'0', '2', "99"}},
       kBeneficio + "; D\xe9"
                    "bito/Voucher Outros; Moedeiro; D\xe9"
                    "bito/Pix; D\xe9"
                    "bito"},
      {{{'0', '4', "00"}, {'0', '5', "00"}}, "Pr\xe9-pago; Frota"},
      {{{'0', '1', "00"}, {'0', '3', "00"}, {'0', '1', "00"}}, kCredito},
      {{{'0', '5', "00"}, {'0', 'X', "00"}}, "Frota"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.esperado);
    ExtensaoTeste extensao(450);
    // Writing the last byte makes record 2 exist in full even when the case has no entries.
    extensao.Cabecalho("01/01/20", "0100", 450).Byte(2, 449, 0);
    GravaEntradas(extensao, 2, caso.entradas);
    Usa(extensao);
    ctx->atual.campos.produtos_compra = "ANTERIOR";
    LeExtensaoCardSE(ctx.Registro(), ctx->atual);
    EXPECT_EQ(ctx->atual.campos.produtos_compra.str(), caso.esperado);
  }
}

// With step 201 the product is at 2 * 201 + 16 = 418 and the first entry at 402 + 204 = 606, which
// is byte 3 of record 3. The reader must therefore reach past the end of its own record.
TEST_F(CardSE, CabecalhoComTamanhoZeroUsaRegistrosDe201) {
  ExtensaoTeste extensao(201);
  extensao.Cabecalho("14/09/26", "0200", 0)
      .Texto(2, 16, "PASSO 201")
      .Byte(3, 200, 0);  // as entradas do registro 2 caem dentro do registro 3
  GravaEntradas(extensao, 2, {{'0', '5', "00"}});
  Usa(extensao);
  EXPECT_EQ(LeExtensaoCardSE(ctx.Registro(), ctx->atual), "PASSO 201");
  EXPECT_EQ(ctx->atual.campos.produtos_compra, "Frota");
}

// In every situation the reader returns "CardSE" and leaves the three fields of campos as the
// fixture set them.
TEST_F(CardSE, SemRegistroDeExtensaoNadaMuda) {
  const auto confere = [&](const char* situacao) {
    SCOPED_TRACE(situacao);
    EXPECT_EQ(LeExtensaoCardSE(ctx.Registro(), ctx->atual), "CardSE");
    EXPECT_EQ(ctx->atual.campos.rede_autorizadora, "CardSE");
    EXPECT_EQ(ctx->atual.campos.autorizacao, "123456");
    EXPECT_EQ(ctx->atual.campos.produtos_compra, "ANTERIOR");
  };

  ctx->atual.NomeArqExtensao = inst.Caminho("log/ext_0914.271");
  confere("arquivo ausente");

  ctx->atual.NomeArqExtensao.clear();
  confere("sem nome de arquivo");

  // With step 450, record 2 would start at byte 900, and this file has nothing beyond record 1.
  ExtensaoTeste extensao(450);
  extensao.Cabecalho("14/09/26", "0200", 450).Texto(1, 16, "REGISTRO 1");
  Usa(extensao);
  confere("registro depois do fim");

  // Um arquivo menor que o próprio cabeçalho: tamanho 201, e o registro 2 não existe.
  ctx->atual.NomeArqExtensao = teste::GravaExtensao(inst, "ext_0914.271", "14/09/26");
  confere("arquivo menor que o cabeçalho");
}

TEST(AutorizacaoCardSE, SemArquivoDeExtensaoGuardaOCodigoDoLog) {
  teste::InstalacaoTeste inst;
  teste::ProgramaTeste t(inst);
  t->atual.reg = teste::RegistroPadrao().cod_rede_ext(271).cod_autorizacao("777777");
  t->atual.NomeArqExtensao = inst.Caminho("log/ext_0914.271");  // não existe
  // This call comes first because it puts the log's code in the field; the CardSE step then finds
  // no file, still returns true and keeps that code.
  EXPECT_TRUE(ExtraiAutorizacao(t->opcoes, t->atual));
  EXPECT_TRUE(AutorizacaoCardSE(t->opcoes, t.Registro(), t->atual));
  EXPECT_EQ(t->atual.campos.autorizacao.str(), "777777");
}

}  // namespace
}  // namespace quiramo
