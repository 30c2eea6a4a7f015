/*
 * Exercises the field extractors one at a time: a test builds a raw record with the RegistroPadrao
 * or RegistroStone builder, stores it in atual.reg or atual.reg_stone, calls the extractor and
 * compares the text left in atual.campos. Where the extractor's result is checked, it tells
 * whether the source text was acceptable; the field is checked separately, because a rejected
 * value may leave question marks, an empty text or the text as read. opcoes.config.ModoStone
 * decides which of the two records the extractors that receive opcoes read from. Table-driven
 * tests create a new ProgramaTeste for each case, so no field carries over from one case to the
 * next.
 */
#include "decoding/extratores.h"

#include <gtest/gtest.h>

#include <string>

#include "support/registros.h"
#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

using teste::ProgramaTeste;
using teste::RegistroPadrao;
using teste::RegistroStone;

// O NSU tem capacidade 7: a marca de oito interrogações fica com sete.
const std::string kMarcaNsu = "???????";

// The length must be exactly eight: seven characters and nine are both refused, so a long code is
// not cut down to fit. A space inside the code passes, as in "AB12 x34", but a hyphen does not.
TEST(ExtraiEmpresa, SoOitoCaracteresAlfanumericosValem) {
  struct Caso {
    const char* codigo;
    bool valido;
    const char* esperado;
  } casos[] = {
      {"00000001", true, "00000001"},  {"AB12 x34", true, "AB12 x34"},
      {"0000001", false, "????????"},  {"000000012", false, "????????"},
      {"0000-001", false, "????????"}, {"", false, "????????"},
  };
  for (const auto& c : casos) {
    ProgramaTeste t;
    t->atual.reg = RegistroPadrao().cod_empresa(c.codigo);
    EXPECT_EQ(ExtraiEmpresa(t->opcoes, t->atual), c.valido) << c.codigo;
    EXPECT_EQ(t->atual.campos.empresa.str(), c.esperado) << c.codigo;
  }
}

// The two kinds of failure leave different texts. Too few digits return false but keep what was
// read, so "12345" stays "12345" and empty stays empty. "12A456" has an acceptable length, so it
// is the letter that brings in the mark.
TEST(ExtraiNsu, SeisOuSeteDigitosValemENsuCurtoFicaComoLido) {
  struct Caso {
    const char* nsu;
    bool valido;
    std::string esperado;
  } casos[] = {
      {"123456", true, "123456"},   {"1234567", true, "1234567"},
      {"12345", false, "12345"},    {"", false, ""},
      {"12A456", false, kMarcaNsu},
  };
  for (const auto& c : casos) {
    ProgramaTeste t;
    t->atual.reg = RegistroPadrao().nsu_tef(c.nsu);
    EXPECT_EQ(ExtraiNsu(t->opcoes, t->atual), c.valido) << c.nsu;
    EXPECT_EQ(t->atual.campos.nsu.str(), c.esperado) << c.nsu;
  }
}

// Unlike the company code, a terminal with a space is refused: "PDV 0001" has eight characters and
// still gets the mark.
TEST(ExtraiTerminal, LetrasDigitosESublinhado) {
  struct Caso {
    const char* terminal;
    bool valido;
    const char* esperado;
  } casos[] = {
      {"TERM_01", true, "TERM_01"},
      {"TERM-01", false, "????????"},
      {"PDV 0001", false, "????????"},
      {"", true, ""},  // vazio é válido; a execução não escreve linha sem terminal
  };
  for (const auto& c : casos) {
    ProgramaTeste t;
    t->atual.reg = RegistroPadrao().cod_terminal(c.terminal);
    EXPECT_EQ(ExtraiTerminal(t->opcoes, t->atual), c.valido) << c.terminal;
    EXPECT_EQ(t->atual.campos.terminal.str(), c.esperado) << c.terminal;
  }
}

// Digits fill the hour, minute and second slots from the left and the unused slots stay blank,
// with no zero padding: "7" becomes "7 :  :  ". A seventh digit is dropped, so "1015009" reads as
// 10:15:00. Missing digits, even all of them, still count as valid; a letter does not.
TEST(ExtraiHora, FormaHhMmSsComBrancosOndeFaltamDigitos) {
  struct Caso {
    const char* hora;
    bool valido;
    const char* esperado;
  } casos[] = {
      {"101500", true, "10:15:00"}, {"", true, "  :  :  "},        {"1015", true, "10:15:  "},
      {"7", true, "7 :  :  "},      {"1015009", true, "10:15:00"}, {"10a500", false, "????????"},
  };
  for (const auto& c : casos) {
    ProgramaTeste t;
    t->atual.reg = RegistroPadrao().hora_local(c.hora);
    EXPECT_EQ(ExtraiHora(t->opcoes, t->atual), c.valido) << c.hora;
    EXPECT_EQ(t->atual.campos.hora.str(), c.esperado) << c.hora;
  }
}

// The literal with the control byte is split in two because a hex escape takes every hex digit
// that follows it; joined, the 3 and the 4 would become part of the \x01 escape.
TEST(ExtraiDocumento, AceitaBrancosEControleMasNaoAcentos) {
  struct Caso {
    std::string documento;
    bool valido;
    std::string esperado;
  } casos[] = {
      {"123456", true, "123456"},
      {"DOC 12\x01"
       "34",
       true,
       "DOC 12\x01"
       "34"},
      {"NOTA\xc7\xc3O", false, "????????"},
      // Casa cheia: o leitor para nos 16 caracteres e não entra em cod_empresa.
      {"ABCDEFGHIJKLMNOP", true, "ABCDEFGHIJKLMNOP"},
  };
  for (const auto& c : casos) {
    ProgramaTeste t;
    t->atual.reg = RegistroPadrao().cod_documento(c.documento);
    EXPECT_EQ(ExtraiDocumento(t->opcoes, t->atual), c.valido) << c.documento;
    EXPECT_EQ(t->atual.campos.documento.str(), c.esperado) << c.documento;
  }
}

// The first record carries the text at offset 90 too, which shows that outside network 207 that
// area is ignored.
TEST(ExtraiDocCancel, Rede207LeDaAreaDaRede) {
  ProgramaTeste t;
  t->atual.reg = RegistroPadrao().doc_cancel("1111111111").texto(90, 12, "222222222222");
  EXPECT_TRUE(ExtraiDocCancel(t->atual));
  EXPECT_EQ(t->atual.campos.doc_cancelamento.str(), "1111111111");

  // Both sources are filled with different digits, so the expected run of twos can only come from
  // offset 90.
  t->atual.reg =
      RegistroPadrao().cod_rede(207).doc_cancel("1111111111").texto(90, 12, "222222222222");
  EXPECT_TRUE(ExtraiDocCancel(t->atual));
  EXPECT_EQ(t->atual.campos.doc_cancelamento.str(), "222222222222");

  // The same ProgramaTeste is reused, so the mark must also replace the "222222222222" left by the
  // previous extraction.
  t->atual.reg = RegistroPadrao().doc_cancel("12-34");
  EXPECT_FALSE(ExtraiDocCancel(t->atual));
  EXPECT_EQ(t->atual.campos.doc_cancelamento.str(), "????????");
}

// Network code and extended code can both match a rule, so the order of the rules decides: 207
// with 271 reads at 77, not at 80. Changing that order changes which digits are reported.
TEST(ExtraiNsuHost, CadaRedeLeDoSeuLugarNaOrdemDasRegras) {
  struct Caso {
    int cod_rede;
    int cod_rede_ext;
    // Offset 19 is the common nsu_host field, used when no rule matches.
    std::size_t deslocamento;  // onde o NSU do autorizador deve ser lido
  } casos[] = {
      {41, 0, 90},
      {207, 0, 77},
      {206, 0, 77},
      {3, 296, 77},
      {3, 271, 80},
      {3, 302, 83},
      {3, 284, 78},
      {249, 0, 80},
      {3, 297, 83},
      {3, 309, 83},
      {3, 0, 19},
      {125, 0, 19},
      // A regra que vem antes vale: a rede 207 ganha da rede estendida 271; a 41 da 296.
      {207, 271, 77},
      {41, 296, 90},
      // Um código estendido negativo (0xFFFF no log) não é rede nenhuma da tabela.
      {3, -1, 19},
      {3, -2, 19},
  };
  for (const auto& c : casos) {
    ProgramaTeste t;
    RegistroPadrao reg;
    // nsu_host holds "999" in each case, so an extractor that misses its network's rule returns
    // "999" instead of the planted digits.
    reg.cod_rede(static_cast<std::uint8_t>(c.cod_rede))
        .cod_rede_ext(static_cast<std::int16_t>(c.cod_rede_ext))
        .nsu_host("999");
    // The planted digits run in sequence, so a read that starts a few bytes off gives a different
    // text: starting at 80 when they were placed at 77 would begin with 4. For offset 19 nothing
    // is planted and "999" is the right answer.
    if (c.deslocamento != 19) reg.texto(c.deslocamento, 12, "123456789012");
    t->atual.reg = reg;
    EXPECT_TRUE(ExtraiNsuHost(t->atual)) << c.cod_rede << "/" << c.cod_rede_ext;
    EXPECT_EQ(t->atual.campos.nsu_autorizador.str(), c.deslocamento == 19 ? "999" : "123456789012")
        << c.cod_rede << "/" << c.cod_rede_ext;
  }
}

// This mark is ten characters long, eight question marks and two spaces, and the comparison
// includes the trailing spaces.
TEST(ExtraiNsuHost, TextoQueNaoEDigitosDaAMarcaLonga) {
  ProgramaTeste t;
  t->atual.reg = RegistroPadrao().nsu_host("12X4");
  EXPECT_FALSE(ExtraiNsuHost(t->atual));
  EXPECT_EQ(t->atual.campos.nsu_autorizador.str(), "????????  ");
}

TEST(ExtraiAutorizacao, LeSeteCaracteresDoLayoutCorrente) {
  ProgramaTeste t;
  t->atual.reg = RegistroPadrao().cod_autorizacao("A1B2C3D");
  EXPECT_TRUE(ExtraiAutorizacao(t->opcoes, t->atual));
  EXPECT_EQ(t->atual.campos.autorizacao.str(), "A1B2C3D");

  // The standard record still holds "A1B2C3D", so the new result proves that the mode switched the
  // source. Of the eleven characters supplied, only the first seven are kept.
  t->opcoes.config.ModoStone = true;
  t->atual.reg_stone = RegistroStone().st_autorizacao("XYZ12345678");
  EXPECT_TRUE(ExtraiAutorizacao(t->opcoes, t->atual));
  EXPECT_EQ(t->atual.campos.autorizacao.str(), "XYZ1234");
}

// The last two digits are the cents, so "123456" becomes "1.234,56". Network 122 with code 64, and
// network 3, must give an empty column even though the record holds the same digits.
TEST(ExtraiTaxaServico, SoRede122ForaDoCodigo64) {
  struct Caso {
    int cod_rede;
    int cod_trn;
    const char* esperado;
  } casos[] = {{122, 32, "1.234,56"}, {122, 64, ""}, {3, 32, ""}};
  for (const auto& c : casos) {
    ProgramaTeste t;
    t->atual.reg = RegistroPadrao()
                       .cod_rede(static_cast<std::uint8_t>(c.cod_rede))
                       .cod_trn(static_cast<std::uint8_t>(c.cod_trn))
                       .texto(93, 19, "123456");
    // The field starts with leftover text so that the empty cases prove the extractor clears it,
    // rather than just leaving it untouched.
    t->atual.campos.taxa_servico = "resto";
    ExtraiTaxaServico(t->atual);
    EXPECT_EQ(t->atual.campos.taxa_servico.str(), c.esperado) << c.cod_rede << "/" << c.cod_trn;
  }
}

// Zero and invalid text both give an empty column; only the returned value tells them apart.
// Leading zeros are dropped and thousands are grouped: "0000000012345" becomes "123,45".
TEST(ExtraiValor, ValorInvalidoOuZeroDaColunaVazia) {
  struct Caso {
    const char* valor;
    bool valido;
    const char* esperado;
  } casos[] = {
      {"0000000012345", true, "123,45"},
      {"0000000000000", true, ""},
      {"12a45", false, ""},
      {"9876543210", true, "98.765.432,10"},
  };
  for (const auto& c : casos) {
    ProgramaTeste t;
    t->atual.reg = RegistroPadrao().valor(c.valor);
    EXPECT_EQ(ExtraiValor(t->atual), c.valido) << c.valor;
    EXPECT_EQ(t->atual.campos.valor_txt.str(), c.esperado) << c.valor;
  }
}

// Empty text and zero, with one digit or two, are valid and leave the column blank. A letter gives
// a mark of two characters, not eight.
TEST(ExtraiParcelas, ZeroViraVazioELetraDaMarca) {
  struct Caso {
    const char* parcelas;
    bool valido;
    const char* esperado;
  } casos[] = {
      {"3", true, "3"}, {"12", true, "12"}, {"0", true, ""},
      {"00", true, ""}, {"", true, ""},     {"1a", false, "??"},
  };
  for (const auto& c : casos) {
    ProgramaTeste t;
    t->atual.reg = RegistroPadrao().num_parcelas(c.parcelas);
    EXPECT_EQ(ExtraiParcelas(t->atual), c.valido) << c.parcelas;
    EXPECT_EQ(t->atual.campos.parcelas.str(), c.esperado) << c.parcelas;
  }
}

TEST(ExtraiIndicador, CopiaOByteDoIndicador) {
  ProgramaTeste t;
  t->atual.reg = RegistroPadrao().cod_indicador('I');
  EXPECT_TRUE(ExtraiIndicador(t->atual));
  EXPECT_EQ(t->atual.campos.indicador.str(), "I");
}

// The standard record is filled with different company, NSU and terminal values, so reading the
// wrong layout shows up at once.
TEST(ExtratoresStone, ModoStoneLeAsFontesDoLayoutStone) {
  ProgramaTeste t;
  t->opcoes.config.ModoStone = true;
  t->atual.reg = RegistroPadrao().cod_empresa("11111111").nsu_tef("111111").cod_terminal("PADRAO");
  // At 33 characters this is longer than the 16 the standard layout holds, and it must come back
  // whole.
  const std::string documento(33, 'D');
  t->atual.reg_stone = RegistroStone()
                           .st_empresa("22222222")
                           .st_nsu_tef("222222")
                           .st_terminal("STONE_1")
                           .st_hora("235959")
                           .st_documento(documento)
                           .st_nsu_host("ABCDEFGHIJ1234567890123")
                           .st_cartao_bruto("123456******7890")
                           .st_valor("0000000098765");
  EXPECT_TRUE(ExtraiEmpresa(t->opcoes, t->atual));
  EXPECT_TRUE(ExtraiNsu(t->opcoes, t->atual));
  EXPECT_TRUE(ExtraiTerminal(t->opcoes, t->atual));
  EXPECT_TRUE(ExtraiHora(t->opcoes, t->atual));
  EXPECT_TRUE(ExtraiDocumento(t->opcoes, t->atual));
  // These three receive only atual, not opcoes, so the mode is not passed to them. They write to
  // fields of their own, separate from nsu_autorizador and valor_txt.
  ExtraiNsuHostStone(t->atual);
  ExtraiCartaoStone(t->atual);
  ExtraiValorStone(t->atual);
  EXPECT_EQ(t->atual.campos.empresa.str(), "22222222");
  EXPECT_EQ(t->atual.campos.nsu.str(), "222222");
  EXPECT_EQ(t->atual.campos.terminal.str(), "STONE_1");
  EXPECT_EQ(t->atual.campos.hora.str(), "23:59:59");
  EXPECT_EQ(t->atual.campos.documento.str(), documento);
  // The source has 23 characters and the first 21 are kept. Letters are accepted here, whereas
  // ExtraiNsuHost refuses them.
  EXPECT_EQ(t->atual.campos.nsu_host_stone.str(), "ABCDEFGHIJ12345678901");
  EXPECT_EQ(t->atual.campos.cartao_stone.str(), "123456******7890");
  EXPECT_EQ(t->atual.campos.valor_stone.str(), "987,65");
}

// For code 48 the indicator and the number of instalments combine: with indicator 0, "03" gives
// CMPCTPAR while empty or "1" gives CMPCTCRM; with indicator 1, "1" gives CMPCTCRC and "2" gives
// CREPARCC. Code 56 changes name by the indicator even with no instalments. Codes outside the
// table, such as 2 and 999, become TRN NOVA.
TEST(ExtraiNomeTrnStone, NomesPorCodigoParcelasEIndicador) {
  struct Caso {
    int codigo;
    int ind_parcelado;
    const char* parcelas;
    const char* esperado;
  } casos[] = {
      {1, 0, "", "ABERTERM"},    {12, 0, "", "INICIALIZ"},  {32, 0, "", "CMPCTDEB"},
      {35, 0, "", "CANCDEBI"},   {48, 0, "03", "CMPCTPAR"}, {48, 0, "", "CMPCTCRM"},
      {48, 0, "1", "CMPCTCRM"},  {48, 1, "1", "CMPCTCRC"},  {48, 1, "2", "CREPARCC"},
      {50, 0, "01", "CMPCTCRN"}, {50, 1, "12", "CMPCREDP"}, {54, 0, "", "CANCREDM"},
      {55, 0, "", "CANCREDN"},   {56, 0, "", "CMPPARJM"},   {56, 1, "", "CMPPARJC"},
      {57, 0, "", "CMPPARJD"},   {2, 0, "", "TRN NOVA"},    {999, 0, "", "TRN NOVA"},
  };
  for (const auto& c : casos) {
    ProgramaTeste t;
    t->atual.reg_stone = RegistroStone()
                             .st_cod_trn(static_cast<std::uint16_t>(c.codigo))
                             .st_ind_parcelado(static_cast<std::uint8_t>(c.ind_parcelado))
                             .st_parcelas(c.parcelas);
    ExtraiNomeTrnStone(nullptr, t->atual);
    EXPECT_EQ(t->atual.campos.nome_trn.str(), c.esperado) << c.codigo << " " << c.parcelas;
  }
}

// Text that is not a number takes the same name as a single instalment: code 48 with indicator 1
// gives CMPCTCRC, as "1" does in the previous test.
TEST(ExtraiNomeTrnStone, ParcelasQueNaoSaoNumeroContamComoZero) {
  struct Caso {
    int codigo;
    int ind_parcelado;
    const char* esperado;
  } casos[] = {{48, 0, "CMPCTCRM"}, {48, 1, "CMPCTCRC"}, {50, 0, "CMPCTCRN"}};
  for (const auto& c : casos) {
    for (const char* parcelas : {"1a", "x", "-"}) {
      ProgramaTeste t;
      t->atual.reg_stone = RegistroStone()
                               .st_cod_trn(static_cast<std::uint16_t>(c.codigo))
                               .st_ind_parcelado(static_cast<std::uint8_t>(c.ind_parcelado))
                               .st_parcelas(parcelas);
      // A conversion such as std::stoi throws on "x" and "-", so the absence of an exception is
      // checked as well as the name.
      EXPECT_NO_THROW(ExtraiNomeTrnStone(nullptr, t->atual));
      EXPECT_EQ(t->atual.campos.nome_trn.str(), c.esperado) << c.codigo << " " << parcelas;
    }
  }
}

// Spaces go from the ends and from between words, doubled ones included, but a tab stays.
TEST(RetiraEspacos, TiraTodoBranco) {
  EXPECT_EQ(RetiraEspacos(" Taxa de  Embarque "), "TaxadeEmbarque");
  EXPECT_EQ(RetiraEspacos(""), "");
  EXPECT_EQ(RetiraEspacos("\tA"), "\tA");
}

}  // namespace
}  // namespace quiramo
