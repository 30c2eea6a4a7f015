/*
 * Connects transaction codes to the functions that refine their names. The rows pair a code with a
 * function, and a 256-entry array of function pointers is derived from them at compile time.
 * ProcuraRegras indexes that array, and TabelaRegrasTransacao exposes the rows. A new code needs
 * its row here, or its function is never reached through the lookup.
 */
#include "tables/transacao_regras.h"

#include <array>

#include "tables/transacao_regras_codigos.h"

namespace quiramo::regras_trn {

namespace {

// clang-format off
constexpr std::array<LinhaRegras, 46> kTabelaRegras{{
    {16, Regras16},
    {17, Regras17},
    {18, Regras18},
    {21, Regras21},
    {29, Regras29},
    {32, Regras32},
    {33, Regras33},
    {34, Regras34},
    {35, Regras35},
    {37, Regras37},
    {39, Regras39},
    {40, Regras40},
    {41, Regras41},
    {48, Regras48},
    {49, Regras49},
    {50, Regras50},
    {51, Regras51},
    {52, Regras52},
    {53, Regras53},
    {54, Regras54},
    {55, Regras55},
    {56, Regras56},
    {57, Regras57},
    {59, Regras59},
    {60, Regras60},
    {63, Regras63},
    {71, Regras71},
    {72, Regras72},
    {75, Regras75},
    {76, Regras76},
    {78, Regras78},
    {96, Regras96},
    {103, Regras103},
    {109, Regras109},
    {112, Regras112},
    {131, Regras131},
    {135, Regras135},
    {161, Regras161},
    {194, Regras194},
    {209, Regras209},
    {220, Regras220},
    {240, Regras240},
    {241, Regras241},
    {247, Regras247},
    {248, Regras248},
    {249, Regras249},
}};
// clang-format on

// As regras de cada código, montadas da tabela na compilação: a procura a cada registro é um
// índice.
constexpr auto kRegrasPorCodigo = [] {
  // Entries start as nullptr, and that is what tells the caller to keep the base name: 16 yields
  // Regras16, 19 yields nullptr.
  std::array<RegrasCodigo, 256> regras{};
  for (const LinhaRegras& linha : kTabelaRegras) regras[linha.codigo] = linha.aplica;
  return regras;
}();

}  // namespace

std::span<const LinhaRegras> TabelaRegrasTransacao() {
  return kTabelaRegras;
}

RegrasCodigo ProcuraRegras(std::uint8_t codigo) {
  return kRegrasPorCodigo[codigo];
}

}  // namespace quiramo::regras_trn
