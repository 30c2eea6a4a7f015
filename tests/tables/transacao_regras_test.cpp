/*
 * Runs tables of hand-built log records through the transaction naming and compares the short name
 * that comes out with the one expected. Each row pairs a record with extra values supplied by the
 * test, so rules that depend on data outside the record can be exercised without writing an
 * extension file. The test bodies only hold rows; one shared checker runs them in order on a
 * single program instance and labels a mismatch with the row's description. Many rows are near
 * twins that differ in one field, which pins both the case where a rule applies and the case where
 * the base name must survive.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "apoio_transacao.h"
#include "app/programa.h"
#include "support/layout_registros.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"
#include "tables/transacao.h"

namespace quiramo {
namespace {

using teste::CampoPadrao;
using teste::ProgramaTeste;
using teste::RegistroPadrao;
using teste::Trn;
using teste::Valores;

// One table row. The tests fill it by position inside braces, so the order of these four fields is
// part of every table: moving one means rewriting the rows.
struct Caso {
  // Used only in the failure message. Accented letters are written as single-byte hex escapes, and
  // a hex escape swallows every hex digit after it: \xe3 followed by o is fine, but \xe9 followed
  // by b would be read as one longer number. Split the literal in two when the next letter is a to
  // f or a digit.
  const char* descricao;
  RegistroLog reg;
  // Values given beside the record, such as the CEM or the carnê mark. A row that writes {} leaves
  // them at their defaults, so its name has to come from the record alone.
  Valores valores;
  // The whole name, compared by content and length. An empty string is a real expectation, not a
  // gap: it says that the transaction ends with no name, which differs from keeping the base name.
  // For code 29, network 186 with an unlisted processing code expects "", while network 7 expects
  // the base name CONSCRED.
  const char* esperado;
};

// Hands over only the record and its values; the description and the expected name stay behind, so
// they cannot influence the result being checked.
std::string Nomeia(ProgramaTeste& t, const Caso& caso) {
  return teste::Nomeia(t, caso.reg, caso.valores);
}

// Checks a table in the order it is written. The program instance is created once per call and
// shared by its rows, so a name left over from one row would show in the next: the code 29 row
// that expects "" comes right after one that yields CONSPCRT.
void ConfereCasos(const std::vector<Caso>& casos) {
  ProgramaTeste t;
  for (const Caso& caso : casos) {
    // EXPECT rather than ASSERT, so a wrong row is reported and the remaining rows still run.
    EXPECT_EQ(Nomeia(t, caso), caso.esperado) << caso.descricao;
  }
}

// Rules here are tied to a network, and the same field value means nothing elsewhere: code 29 with
// processing code 380002 gives CONSPCRT on network 186 but keeps CONSCRED on network 7.
TEST(TrataTransacao, PreAutorizacoesEConsultas) {
  // Rows labelled EM2 are matched on the first two characters of the entry mode, so 052 counts as
  // 05 on network 21. When the network matches but the value does not, code 16 falls back to its
  // base name: CEM 012 on network 125 and indicator N on extended network 296 both give PREAUTCM.
  ConfereCasos({
      {"16 rede 125 por CEM", Trn(16, 125), Valores().cem("071"), "PREAUCTL"},
      {"16 rede 125 CEM fora da tabela", Trn(16, 125), Valores().cem("012"), "PREAUTCM"},
      {"16 rede 5 EM 051", Trn(16, 5).modo_entrada("051"), {}, "PREAUTCC"},
      {"16 rede 21 EM2 05", Trn(16, 21).modo_entrada("052"), {}, "PREAUTCC"},
      {"16 rede 207 por PC", Trn(16, 207).cod_processamento("173001"), {}, "PREAUTAM"},
      {"16 ext 296 IND I", Trn(16, 3).cod_rede_ext(296), Valores().indicador("I"), "PREAUTIN"},
      {"16 ext 296 outro IND", Trn(16, 3).cod_rede_ext(296), Valores().indicador("N"), "PREAUTCM"},
      {"17 rede 207 por PC", Trn(17, 207).cod_processamento("173002"), {}, "CNSPAUTD"},
      {"18 ext 296 IND I", Trn(18, 3).cod_rede_ext(296), Valores().indicador("I"), "PREAUTIN"},
      {"18 rede 21 sem registro Vero", Trn(18, 21), {}, "PREAUTCN"},
      {"29 rede 125", Trn(29, 125), {}, "CONSSPRL"},
      {"29 rede 186 por PC", Trn(29, 186).cod_processamento("380002"), {}, "CONSPCRT"},
      {"29 rede 186 outro PC", Trn(29, 186).cod_processamento("380001"), {}, ""},
      {"29 outra rede", Trn(29, 7).cod_processamento("380002"), {}, "CONSCRED"},
  });
}

// Several rows fix which rule wins when two could apply. On network 203 subtype 1 beats entry mode
// 011 and gives VENDGIFT. On network 207 the carnê value beats mode 051, turning CMPCTDEC into
// PAGTCARN. On network 5 processing code 090000 is decided before the mode, which then only picks
// between CMPSAQUC for 051 and CMPSAQUE for 021.
TEST(TrataTransacao, Debito) {
  // Falling through does not always mean the base name: code 32 on network 125 with CEM 012
  // expects CMPCT, not the base CMPCTDEB. Code 35 on network 203 carries extended network 296 and
  // mode 911 as bait, yet must end as the base CANCD plus the suffix CTT. The lists of networks
  // also differ by code: 21 takes the 05 rule for code 33 but not for code 41.
  ConfereCasos({
      {"32 rede 249 EM 061", Trn(32, 249).modo_entrada("061"), {}, "CMPCTDQC"},
      {"32 ext 296 EM 912", Trn(32, 3).cod_rede_ext(296).modo_entrada("912"), {}, "CMCTDCLT"},
      {"32 ext 296 EM 072", Trn(32, 3).cod_rede_ext(296).modo_entrada("072"), {}, "CMCTDCLE"},
      {"32 rede 181 PC 002100", Trn(32, 181).cod_processamento("002100"), {}, "DPGCARNE"},
      {"32 rede 203 subtipo 1 vence EM",
       Trn(32, 203).modo_entrada("011").subtipo_trn(1),
       {},
       "VENDGIFT"},
      {"32 rede 203 EM 021", Trn(32, 203).modo_entrada("021"), {}, "CMPCTDMG"},
      {"32 rede 182 sem subtipo", Trn(32, 182).modo_entrada("051").subtipo_trn(1), {}, "CMPCTDWB"},
      {"32 rede 125 R104 O", Trn(32, 125).byte(104, 'O'), Valores().cem("051"), "PGCARDEC"},
      {"32 rede 125 CEM fora", Trn(32, 125).byte(104, 'X'), Valores().cem("012"), "CMPCT"},
      {"32 rede 125 CEM 911", Trn(32, 125), Valores().cem("911"), "CMPCTCTT"},
      {"32 rede 5 saque com chip",
       Trn(32, 5).cod_processamento("090000").modo_entrada("051"),
       {},
       "CMPSAQUC"},
      {"32 rede 5 saque",
       Trn(32, 5).cod_processamento("090000").modo_entrada("021"),
       {},
       "CMPSAQUE"},
      {"32 rede 5 EM 051", Trn(32, 5).modo_entrada("051"), {}, "CMPCTDEC"},
      {"32 rede 5 EM 999", Trn(32, 5).modo_entrada("999"), {}, "CMPDPAYP"},
      {"32 rede 5 sem extens\xe3o n\xe3o \xe9 carn\xea",
       Trn(32, 5).modo_entrada("021"),
       {},
       "CMPCTDEB"},
      {"32 rede 41 EM2 05", Trn(32, 41).modo_entrada("053"), {}, "CMPCTDEC"},
      {"32 rede 158 por PC", Trn(32, 158).cod_processamento("002002"), {}, "DEBMCOMB"},
      {"32 rede 97 PC 002020", Trn(32, 97).cod_processamento("002020"), {}, "CMPDEBDG"},
      {"32 rede 207 EM 051", Trn(32, 207).modo_entrada("051"), {}, "CMPCTDEC"},
      {"32 rede 207 carn\xea vence EM", Trn(32, 207).modo_entrada("051"), Valores().carne("1"),
       "PAGTCARN"},
      {"33 rede 249 EM 061", Trn(33, 249).modo_entrada("061"), {}, "CPCTDEFQ"},
      {"33 rede 125 CEM 051", Trn(33, 125), Valores().cem("051"), "CPCTDEFC"},
      {"33 rede 5 EM 051", Trn(33, 5).modo_entrada("051"), {}, "CPCTDEFC"},
      {"33 rede 21 EM2 05", Trn(33, 21).modo_entrada("05"), {}, "CPCTDEFC"},
      {"34 rede 249 EM 051", Trn(34, 249).modo_entrada("051"), {}, "CMPPRECH"},
      {"34 rede 125 CEM 071", Trn(34, 125), Valores().cem("071"), "CMPPRCTL"},
      {"34 ext 296 EM 911", Trn(34, 3).cod_rede_ext(296).modo_entrada("911"), {}, "CMPPRECT"},
      {"34 rede 5 EM 051", Trn(34, 5).modo_entrada("051"), {}, "CMPPREDC"},
      {"34 rede 41 EM2 05", Trn(34, 41).modo_entrada("059"), {}, "CMPPREDC"},
      {"35 rede 203 subtipo 2", Trn(35, 203).subtipo_trn(2), {}, "CANCGIFT"},
      {"35 rede 203 sem outras regras", Trn(35, 203).cod_rede_ext(296).modo_entrada("911"),
       Valores().sufixo("CTT"), "CANCDCTT"},
      {"35 ext 296 EM 071", Trn(35, 3).cod_rede_ext(296).modo_entrada("071"), {}, "CMPCTCCE"},
      {"35 rede 249 EM 051", Trn(35, 249).modo_entrada("051"), {}, "CANCDBCH"},
      {"35 rede 125 CEM 051", Trn(35, 125), Valores().cem("051"), "CANCDEBC"},
      {"35 rede 125 CEM 051 CIND 1", Trn(35, 125), Valores().cem("051").cind(1), "CANCDECJ"},
      {"35 rede 125 CEM 911", Trn(35, 125), Valores().cem("911"), "CANCDCTT"},
      {"35 rede 5 saque com chip",
       Trn(35, 5).cod_processamento("200000").modo_entrada("051"),
       {},
       "CANCCSQC"},
      {"35 rede 5 saque", Trn(35, 5).cod_processamento("200000"), {}, "CANCCSAQ"},
      {"35 rede 5 EM 910", Trn(35, 5).modo_entrada("910"), {}, "CDEBPAYP"},
      {"35 rede 41 EM2 05", Trn(35, 41).modo_entrada("051"), {}, "CANCDEBC"},
      {"37 rede 21", Trn(37, 21), {}, "CRDUMMIN"},
      {"39 rede 125", Trn(39, 125), {}, "CONSPARC"},
      {"40 rede 125", Trn(40, 125), {}, "VENDPARC"},
      {"41 rede 41 EM2 05", Trn(41, 41).modo_entrada("051"), {}, "CONSDEBC"},
      {"41 rede 21 n\xe3o tem a regra", Trn(41, 21).modo_entrada("051"), {}, "CONSDEBI"},
  });
}

// On network 249 the subtype has the last word over the entry mode: code 48 with mode 051 gives
// CMPCTCCH, and adding subtype 10 turns it into CMPCTCRO. Code 63 shows the opposite kind of
// order, where the first match ends the search: network 125 gives PARPRIVL even when extended
// network 313 and processing code 950006, which alone give CONSDPAR, are present too.
TEST(TrataTransacao, Credito) {
  // The adjustment on network 181 is compared with the character '1', byte 49, so a numeric 1
  // leaves CMPCT. Codes 52 and 53 on network 23 lose their name when the processing code is not
  // their own: 003900 names code 52 but empties code 53, which wants 003901. With CEM 011 on
  // network 125, code 50 gives CMPCTCNJ when CIND is 1, and otherwise the base CMPCT plus the
  // suffix.
  ConfereCasos({
      {"48 ext 296 EM 911", Trn(48, 3).cod_rede_ext(296).modo_entrada("911"), {}, "CMPCTCCT"},
      {"48 ext 296 EM 072", Trn(48, 3).cod_rede_ext(296).modo_entrada("072"), {}, "CMPCTCLS"},
      {"48 rede 249 EM 051", Trn(48, 249).modo_entrada("051"), {}, "CMPCTCCH"},
      {"48 rede 93", Trn(48, 93).num_parcelas("01"), {}, "CMPROTMA"},
      {"48 rede 125 CEM 051 CIND 1", Trn(48, 125), Valores().cem("051").cind(1), "CMPCTMCJ"},
      {"48 rede 125 CEM 021", Trn(48, 125), Valores().cem("021"), "CMPCTCRM"},
      {"48 rede 5 EM 999", Trn(48, 5).modo_entrada("999"), {}, "CMPCPAYP"},
      {"48 rede 21 EM2 05", Trn(48, 21).modo_entrada("051"), {}, "CMPCTCRC"},
      {"48 rede 118 PC 003040", Trn(48, 118).cod_processamento("003040"), {}, "CMPCTMPT"},
      {"48 rede 82 PC 003110", Trn(48, 82).cod_processamento("003110"), {}, "CMPCMPBM"},
      {"48 rede 77 PC 033000", Trn(48, 77).cod_processamento("033000"), {}, "CMPCMCMB"},
      {"48 rede 160 EM 051", Trn(48, 160).modo_entrada("051"), {}, "CMPCTCRC"},
      {"48 rede 249 subtipo 10 vence EM",
       Trn(48, 249).modo_entrada("051").subtipo_trn(10),
       {},
       "CMPCTCRO"},
      {"49 rede 70", Trn(49, 70), {}, "CMPCMFOR"},
      {"50 rede 249 EM 061", Trn(50, 249).modo_entrada("061"), {}, "CMPCTCQC"},
      {"50 rede 249 subtipo 10", Trn(50, 249).modo_entrada("061").subtipo_trn(10), {}, "CMPCTCNO"},
      {"50 ext 264 PC 003800",
       Trn(50, 3).cod_rede_ext(264).cod_processamento("003800"),
       {},
       "CMPCREDP"},
      {"50 rede 93", Trn(50, 93), {}, "CMPROTDI"},
      {"50 rede 125 CEM 051", Trn(50, 125), Valores().cem("051"), "CMPCTDGC"},
      {"50 rede 125 CEM 051 CIND 1", Trn(50, 125), Valores().cem("051").cind(1), "CMPCDGCJ"},
      {"50 rede 125 CEM 011 CIND 1", Trn(50, 125), Valores().cem("011").cind(1), "CMPCTCNJ"},
      {"50 rede 125 CEM 011", Trn(50, 125), Valores().cem("011").sufixo("DIG"), "CMPCTDIG"},
      {"50 rede 5 EM 999", Trn(50, 5).modo_entrada("999"), {}, "CMPCNPPA"},
      {"50 rede 41 EM2 05", Trn(50, 41).modo_entrada("051"), {}, "CMPCTDGC"},
      {"50 rede 118 PC 003040", Trn(50, 118).cod_processamento("003040"), {}, "CMPCTDPT"},
      {"50 rede 82 PC 003100", Trn(50, 82).cod_processamento("003100"), {}, "CMPCDPBM"},
      {"50 rede 181 ajuste", Trn(50, 181), Valores().gaj('1'), "CMPAJUST"},
      {"50 rede 181 ajuste num\xe9rico 1 n\xe3o", Trn(50, 181), Valores().gaj(1), "CMPCT"},
      {"50 rede 50 PC 002030", Trn(50, 50).cod_processamento("002030"), {}, "CMPVIRTU"},
      {"50 rede 77 PC 033000", Trn(50, 77).cod_processamento("033000"), {}, "CMPCNCMB"},
      {"51 rede 70", Trn(51, 70), {}, "CMPCNMFO"},
      {"52 rede 4", Trn(52, 4), {}, "CMPCDIFM"},
      {"52 rede 23 PC 003900", Trn(52, 23).cod_processamento("003900"), {}, "CMPREDAT"},
      {"52 rede 23 outro PC", Trn(52, 23).cod_processamento("003000"), {}, ""},
      {"52 rede 7", Trn(52, 7).cod_processamento("003900"), {}, "CMPRORAT"},
      {"53 rede 4", Trn(53, 4), {}, "CCRDIFNM"},
      {"53 rede 23 PC 003901", Trn(53, 23).cod_processamento("003901"), {}, "CNMPREDT"},
      {"53 rede 23 outro PC", Trn(53, 23).cod_processamento("003900"), {}, ""},
      {"54 ext 296 EM 912", Trn(54, 3).cod_rede_ext(296).modo_entrada("912"), {}, "CANCRECT"},
      {"54 ext 296 EM 071", Trn(54, 3).cod_rede_ext(296).modo_entrada("071"), {}, "CANCCTLS"},
      {"54 rede 181 PC 200000", Trn(54, 181).cod_processamento("200000"), {}, "CANCPCMM"},
      {"54 rede 249 EM 061", Trn(54, 249).modo_entrada("061"), {}, "CANCREQC"},
      {"54 rede 125 CEM 911", Trn(54, 125), Valores().cem("911"), "CANCRCTT"},
      {"54 rede 5 EM 910", Trn(54, 5).modo_entrada("910"), {}, "CANCPAYP"},
      {"54 rede 41 EM2 05", Trn(54, 41).modo_entrada("051"), {}, "CANCREDC"},
      {"54 rede 59 PC 251022", Trn(54, 59).cod_processamento("251022"), {}, "CANCCOMB"},
      {"54 rede 249 subtipo 11", Trn(54, 249).modo_entrada("061").subtipo_trn(11), {}, "CANCREDO"},
      {"55 rede 249 EM 061", Trn(55, 249).modo_entrada("061"), {}, "CANCREQC"},
      {"55 rede 50 PC 002030", Trn(55, 50).cod_processamento("002030"), {}, "CANCVIRT"},
      {"55 rede 5 EM 910", Trn(55, 5).modo_entrada("910"), {}, "CCRNMPPA"},
      {"55 rede 181 PC 200000", Trn(55, 181).cod_processamento("200000"), {}, "CANCPCMD"},
      {"56 OPX 33", Trn(56, 5), Valores().opx(33), "CREDIARI"},
      {"56 rede 249 EM 061", Trn(56, 249).modo_entrada("061"), {}, "CMPCRQCJ"},
      {"56 rede 59 PC 051060", Trn(56, 59).cod_processamento("051060"), {}, "CMPCTCRM"},
      {"56 rede 82 PC 003020 digitado",
       Trn(56, 82).cod_processamento("003020").modo_entrada("011"),
       {},
       "CMPCTCRNJU"},
      {"56 rede 82 PC 003020 outro EM",
       Trn(56, 82).cod_processamento("003020").modo_entrada("021"),
       {},
       "CMPCTCRMJU"},
      {"56 rede 82 PC 003010 digitado",
       Trn(56, 82).cod_processamento("003010").modo_entrada("011"),
       {},
       "CMPCTCRN"},
      {"56 rede 82 PC 003000 outro EM", Trn(56, 82).cod_processamento("003000"), {}, "CMPCTCRM"},
      {"56 rede 82 PC 003120", Trn(56, 82).cod_processamento("003120"), {}, "CMPCDPBM"},
      {"56 rede 249 subtipo 10", Trn(56, 249).modo_entrada("061").subtipo_trn(10), {}, "CMPCRJUO"},
      {"57 rede 249 EM 061", Trn(57, 249).modo_entrada("061"), {}, "CMPCTCQC"},
      {"57 rede 249 subtipo 10", Trn(57, 249).modo_entrada("061").subtipo_trn(10), {}, "CMPCRNJO"},
      {"59 rede 246", Trn(59, 246), {}, "CMPCREDM"},
      {"59 rede 160", Trn(59, 160), {}, "CRED.CDC"},
      {"60 rede 93", Trn(60, 93), {}, "CMPCREDD"},
      {"63 OPX 32", Trn(63, 5), Valores().opx(32), "SIMCREDI"},
      {"63 rede 125", Trn(63, 125), {}, "PARPRIVL"},
      {"63 rede 125 para antes da ext 313",
       Trn(63, 125).cod_rede_ext(313).cod_processamento("950006"),
       {},
       "PARPRIVL"},
      {"63 ext 313 PC 950006",
       Trn(63, 3).cod_rede_ext(313).cod_processamento("950006"),
       {},
       "CONSDPAR"},
      {"63 rede 82", Trn(63, 82), {}, "CONSPCRE"},
  });
}

// Some of these codes look at the processing code or subtype whatever the network, which is why
// their rows use network 7. Code 135 has an empty base name, so without a listed processing code
// there is nothing to fall back on.
TEST(TrataTransacao, PagamentosSaquesEServicos) {
  // C209 holds a digit as text: '2', byte 50, gives PGTCCRED for code 71, while the raw byte 2
  // keeps PAGTCONT.
  ConfereCasos({
      {"71 rede 5 C209 2", Trn(71, 5).cod_aux_c('2'), {}, "PGTCCRED"},
      {"71 rede 5 C209 byte 2 n\xe3o", Trn(71, 5).cod_aux_c(2), {}, "PAGTCONT"},
      {"72 rede 5 C209 3", Trn(72, 5).cod_aux_c('3'), {}, "ESTPGTDE"},
      {"72 outra rede", Trn(72, 7).cod_aux_c('1'), {}, "CANPAGTC"},
      {"76 rede 52", Trn(76, 52), {}, "CONSSTRI"},
      {"78 ext 313 PC 950007",
       Trn(78, 3).cod_rede_ext(313).cod_processamento("950007"),
       {},
       "CONSDSAQ"},
      {"96 rede 124 PC 380150", Trn(96, 124).cod_processamento("380150"), {}, "ULTFATUR"},
      {"96 rede 95 PC 100000", Trn(96, 95).cod_processamento("100000"), {}, "CONSCPF"},
      {"103 rede 181 C209 1", Trn(103, 181).cod_aux_c('1'), {}, "CONTRAT1"},
      {"109 ext 280 PC 950020",
       Trn(109, 3).cod_rede_ext(280).cod_processamento("950020"),
       {},
       "DEFSENHA"},
      {"109 ext 313 PC 950030",
       Trn(109, 3).cod_rede_ext(313).cod_processamento("950030"),
       {},
       "ALTSENHA"},
      {"112 rede 124 sem arquivo", Trn(112, 124), {}, "CONSCHEQ"},
      {"135 PC 962800", Trn(135, 7).cod_processamento("962800"), {}, "CRECCRED"},
      {"135 PC 280000", Trn(135, 7).cod_processamento("280000"), {}, "RECCREDI"},
      {"161 rede 249", Trn(161, 249), {}, "PREAUTCJ"},
      {"194 rede 141 SQT A", Trn(194, 141), Valores().sqt("A"), "ATIVPRES"},
      {"194 rede 141 SQT R", Trn(194, 141), Valores().sqt("R"), "RECAPRES"},
      {"209 PC 012060", Trn(209, 7).cod_processamento("012060"), {}, "SAQTRNSD"},
      {"220 subtipo 5", Trn(220, 7).subtipo_trn(5), {}, "SAQUECD"},
      {"241 rede 21 PC 999998", Trn(241, 21).cod_processamento("999998"), {}, "RECDINHE"},
      {"241 outra rede", Trn(241, 7).cod_processamento("992000"), {}, "TRN NOVA"},
  });
}

// Code 247 has an empty base name, so each name expected here must come from a rule, and an
// unmatched value such as subtype 6 stays nameless.
TEST(TrataTransacao, CartoesPresenteEPrePagos) {
  // Network 182 is decided by processing code and ignores the subtype: with 999999 the name is
  // empty although subtype 1 is set. The blank at the end of the subtype 14 name is part of the
  // expected value, nine characters in all; trimming it would make the row fail.
  ConfereCasos({
      {"247 rede 203 subtipo vence EM",
       Trn(247, 203).modo_entrada("011").subtipo_trn(1),
       {},
       "VENDGIFT"},
      {"247 rede 203 EM 021", Trn(247, 203).modo_entrada("021"), {}, "CMPCTDMG"},
      {"247 rede 182 por PC sem subtipos",
       Trn(247, 182).cod_processamento("002000").subtipo_trn(1),
       {},
       "CMPCTPRE"},
      {"247 rede 182 outro PC", Trn(247, 182).cod_processamento("999999").subtipo_trn(1), {}, ""},
      {"247 rede 182 PC 004080", Trn(247, 182).cod_processamento("004080"), {}, "ATIVPRRC"},
      {"247 subtipo 12", Trn(247, 7).subtipo_trn(12), {}, "SAQ.GIFT"},
      {"247 subtipo 14 com branco", Trn(247, 7).subtipo_trn(14), {}, "CANCATIV "},
      {"247 subtipo fora", Trn(247, 7).subtipo_trn(6), {}, ""},
  });
}

// Um só ramo vale, o da primeira rede que casa.
TEST(TrataTransacao, OffLine131) {
  // EMB is the first byte of the entry mode taken as a number: "021" starts with '0', which is 48,
  // and "121" with '1', which is 49. The value 16 is not a printable character, so those rows
  // write the byte directly at the field's offset. A network that matches closes the search even
  // when it finds no name: network 5 with extended network 297 and processing code 190000 gives
  // "".
  ConfereCasos({
      {"rede 41", Trn(131, 41).byte(CampoPadrao("modo_entrada").deslocamento, 16), {}, "CMPCTDEO"},
      {"rede 5 PC 183000", Trn(131, 5).cod_processamento("183000"), {}, "VOUCHOFF"},
      {"rede 5 outro PC n\xe3o cai no EMB", Trn(131, 5).modo_entrada("0"), {}, ""},
      {"rede 229 PC 004000", Trn(131, 229).cod_processamento("004000"), {}, "VOUCHOFF"},
      {"ext 303 PC 003000",
       Trn(131, 3).cod_rede_ext(303).cod_processamento("003000"),
       {},
       "CMPCTCRO"},
      {"ext 297 PC 192900",
       Trn(131, 3).cod_rede_ext(297).cod_processamento("192900"),
       {},
       "VOUCHOFF"},
      {"rede 5 vence ext 297", Trn(131, 5).cod_rede_ext(297).cod_processamento("190000"), {}, ""},
      {"rede 82 EMB 48", Trn(131, 82).modo_entrada("021"), {}, "CMPCTCRO"},
      {"rede 82 EMB 49", Trn(131, 82).modo_entrada("121"), {}, ""},
      {"EMB 16", Trn(131, 7).byte(CampoPadrao("modo_entrada").deslocamento, 16), {}, "PREAUTCO"},
      {"EMB 56", Trn(131, 7).modo_entrada("8"), {}, "CMPCRJUO"},
  });
}

// Parcelas: o extrator precisa aceitar o campo, e o valor precisa passar de 1.
TEST(TrataTransacao, ParcelasMaiorQueUm) {
  // The base name stays both when the count is 0 or 1 and when the field cannot be read as a
  // number, as with an empty field or "0A". "10" and "12" show that the full number counts, not
  // its first digit. On network 240 a count of 1 falls back to the base CMPCT plus the suffix MAG,
  // while network 93 has separate names for both outcomes: code 48 gives CMPROTMP with 12 and
  // CMPROTMA with 01.
  ConfereCasos({
      {"75 parcelas 03", Trn(75, 7).num_parcelas("03"), {}, "SAQPARC"},
      {"75 parcelas 01", Trn(75, 7).num_parcelas("01"), {}, "SAQCREDI"},
      {"75 parcelas 00", Trn(75, 7).num_parcelas("00"), {}, "SAQCREDI"},
      {"75 parcelas vazias", Trn(75, 7), {}, "SAQCREDI"},
      {"75 parcelas com letra", Trn(75, 7).num_parcelas("0A"), {}, "SAQCREDI"},
      {"48 rede 240 parcelas 02", Trn(48, 240).num_parcelas("02"), {}, "CMPCTPAR"},
      {"48 rede 240 parcelas 1", Trn(48, 240).num_parcelas("1"), Valores().sufixo("MAG"),
       "CMPCTMAG"},
      {"48 rede 93 parcelas 12", Trn(48, 93).num_parcelas("12"), {}, "CMPROTMP"},
      {"50 rede 93 parcelas 10", Trn(50, 93).num_parcelas("10"), {}, "CMPROTDP"},
  });
}

}  // namespace
}  // namespace quiramo
