/*
 * Holds the starting name of each known transaction code and finds it by direct index. The table
 * is written by hand as rows, and a second array of 256 pointers into it is computed at compile
 * time. ProcuraBaseTransacao uses the pointer array, while TabelaBaseTransacao exposes the rows
 * themselves for walking. Both arrays are constant and have static storage, so the pointers and
 * spans handed out stay valid for the whole run and need no release.
 */
#include "tables/transacao_base.h"

#include <array>

namespace quiramo {

namespace {

// Na ordem dos códigos. Os nomes vazios (131, 135, 220, 240, 247, 248, 249) só ganham nome
// pelas regras do código; sem regra que case, o registro sai com o nome vazio.
// clang-format off
constexpr std::array<LinhaBaseTransacao, 120> kTabelaBase{{
    {5, "PARAMEST", false},
    {13, "FECHAMEN", false},
    {16, "PREAUTCM", false},
    {17, "PREAUTCN", false},
    {18, "PREAUTCN", false},
    {19, "AJUSTCPR", false},
    {20, "AJUSTPRE", false},
    {21, "TRN NOVA", false},
    {22, "CONSAVS", false},
    {25, "CAPTPREA", false},
    {26, "ESTORNOP", false},
    {27, "ESTORNOC", false},
    {28, "CAPMAUTO", false},
    {29, "CONSCRED", false},
    {32, "CMPCTDEB", false},
    {33, "CMPCTDEF", false},
    {34, "CMPPRECD", false},
    {35, "CANCD", true},
    {36, "PARCVIST", false},
    {37, "PARCFORC", false},
    {38, "PARCSVIS", false},
    {39, "CONPRCDC", false},
    {40, "CMPDBCDC", false},
    {41, "CONSDEBI", false},
    {42, "CMPDBPAR", false},
    {43, "CMPVTNIC", false},
    {44, "CMPPRECD", false},
    {45, "CMPPARCE", false},
    {46, "CANCDEBI", false},
    {47, "CMPCTDEN", false},
    {48, "CMPCT", true},
    {49, "IATAVISM", false},
    {50, "CMPCT", true},
    {51, "IATAVISN", false},
    {52, "CMPRORAT", false},
    {53, "CNMPRORA", false},
    {54, "CANCREDM", false},
    {55, "CANCR", true},
    {56, "CMPCR", true},
    {57, "CMPCRNJU", false},
    {58, "CANCREDI", false},
    {59, "IATACJUM", false},
    {60, "IATACJUN", false},
    {61, "IATASJUM", false},
    {62, "IATASJUN", false},
    {63, "CONSPCRE", false},
    {64, "PAGAMENT", false},
    {65, "CANCPAGT", false},
    {66, "PAGTCARN", false},
    {71, "PAGTCONT", false},
    {72, "CANPAGTC", false},
    {73, "SAQDEBIT", false},
    {74, "CANC.SAQ", false},
    {75, "SAQCREDI", false},
    {76, "CONSPGTC", false},
    {77, "SAQUETRA", false},
    {78, "CNSPARCS", false},
    {80, "TRANLOGL", false},
    {96, "EXTRPARC", false},
    {97, "EXTRTOTA", false},
    {98, "POSCONTB", false},
    {99, "RESUMOVD", false},
    {103, "ADESSEGU", false},
    {104, "REIMPCTR", false},
    {105, "TESTECOM", false},
    {106, "ESTATIST", false},
    {107, "BAIXA_OS", false},
    {108, "LIBERCRT", false},
    {109, "ALTSENHA", false},
    {110, "ATUACHIP", false},
    {111, "CADESSEG", false},
    {112, "CONSCHEQ", false},
    {116, "GARANTCH", false},
    {119, "CANCEGAR", false},
    {120, "VALIDA", false},
    {121, "GARANCHP", false},
    {126, "CNSCNMOE", false},
    {129, "DESFZELT", false},
    {131, "", false},
    {133, "TRANSMOC", false},
    {134, "ATUALPRC", false},
    {135, "", false},
    {160, "FINROTV", false},
    {161, "FINROTP", false},
    {162, "FINPARV", false},
    {163, "FINPARP", false},
    {168, "FINROTA", false},
    {169, "FINSAQU", false},
    {170, "FINCOPV", false},
    {171, "FINCOPP", false},
    {172, "FINCOSR", false},
    {173, "FINCOSP", false},
    {175, "FINESTO", false},
    {179, "CONSUFAT", false},
    {192, "TROCPREM", false},
    {193, "CONSPRES", false},
    {194, "RECAPRES", false},
    {195, "CANRECPR", false},
    {197, "REST.LIM", false},
    {198, "CANCRLIM", false},
    {199, "CONSCART", false},
    {200, "CONSSLPP", false},
    {201, "RECARGPP", false},
    {202, "PAGTOCEL", false},
    {203, "CANC.CEL", false},
    {204, "CONSGIFT", false},
    {205, "ATIVGIFT", false},
    {206, "PRIMCOMP", false},
    {207, "CANCATIV", false},
    {208, "CANCRCPP", false},
    {209, "TRNSFDOM", false},
    {220, "", false},
    {225, "CNSPREAU", false},
    {226, "COMPRPBM", false},
    {227, "CANCVPBM", false},
    {240, "", false},
    {241, "TRN NOVA", false},
    {247, "", false},
    {248, "", false},
    {249, "", false},
}};
// clang-format on

// A linha de cada código, montada da tabela na compilação, para que a procura a cada registro
// seja um índice.
constexpr auto kLinhaPorCodigo = [] {
  // The braces set all 256 entries to nullptr, so a code without a row stays null. The size covers
  // the full range of std::uint8_t, which is why the lookup needs no bounds check.
  std::array<const LinhaBaseTransacao*, 256> linhas{};
  // The loop variable must stay a reference: the address stored is that of the table row, whereas
  // a copy would be gone after each pass. If two rows had the same code, the later one would win
  // silently. The declared table size must also follow the number of rows, since a larger size
  // would add blank rows with code 0, and code 0 would then be found with an empty name.
  for (const LinhaBaseTransacao& linha : kTabelaBase) linhas[linha.codigo] = &linha;
  return linhas;
}();

}  // namespace

std::span<const LinhaBaseTransacao> TabelaBaseTransacao() {
  return kTabelaBase;
}

// A null result and a row with a poor name are different cases for the caller. Code 14 gives
// nullptr and its naming stops there, while 21 gives a row that says "TRN NOVA" and 131 a row with
// an empty name, and both of these go on to their rules.
const LinhaBaseTransacao* ProcuraBaseTransacao(std::uint8_t codigo) {
  return kLinhaPorCodigo[codigo];
}

}  // namespace quiramo
