/*
 * Describes the dialog for picking and ordering extra fields as constant data: a table of
 * controls, a Tab order and a dialog record, which the constructor hands to DialogoModal. Clicks
 * are not handled here; they leave through the Vista base as events. Vista finds a control's row
 * by using its id as the index, so the table must keep the exact order of the campos enum, and a
 * new control has to go into both at the same position.
 */
#include "ui_win32/vista_campos_adicionais.h"

#include <array>

#include "ui_win32/recursos/recursos.h"

namespace quiramo::ui_win32 {

namespace {

using namespace campos;

constexpr Cor kPadrao = Cor::Padrao;
constexpr Fonte kArial9 = Fonte::Arial9;
// Marks the two list headings and the buttons that carry text; the arrow rows keep the regular
// weight because they draw no text.
constexpr Fonte kNegrito = Fonte::Arial9Negrito;
// Shared by both order arrows. A hex escape swallows every hex digit after it, so it ends cleanly
// here only because "o" is not one; a following letter from a to f would need the literal split in
// two.
const char* const kDicaOrdem = "Define a ordem de apresenta\xe7\xe3o do campo.";

// clang-format off
constexpr std::array<DesenhoControle, kControles> kDesenho{{
  // id                    pai        papel                legenda                        esq. topo larg. alt.      fonte     cor                opções    dica
  {GroupBox1,              kSemPai,   Papel::Grupo,        "",                            0,   0,   481,  249,      kArial9,  kPadrao,           kNenhuma, nullptr},
  {Label1,                 GroupBox1, Papel::Rotulo,       "Campos adicionais",           32,  16,  kDoTexto, kDoTexto, kNegrito, Cor::CinzaEscuro, kNenhuma, nullptr},
  {ListBox1,               GroupBox1, Papel::Lista,        nullptr,                       32,  36,  161,  193,      kArial9,  kPadrao,           kNenhuma, nullptr},
  {Label2,                 GroupBox1, Papel::Rotulo,       "Campos que ser\xe3o gerados", 288, 16,  kDoTexto, kDoTexto, kNegrito, Cor::CinzaEscuro, kNenhuma, nullptr},
  {ListCamposSelecionados, GroupBox1, Papel::Lista,        nullptr,                       288, 40,  161,  193,      kArial9,  kPadrao,           kNenhuma, nullptr},
  // As setas não têm texto desenhado; o da janela é o que um leitor de tela diz.
  {BitBtn3,                GroupBox1, Papel::SetaCima,     "Sobe o campo",                227, 40,  28,   28,       kArial9,  kPadrao,           kNenhuma, kDicaOrdem},
  {BitBtn4,                GroupBox1, Papel::SetaBaixo,    "Desce o campo",               227, 70,  28,   28,       kArial9,  kPadrao,           kNenhuma, kDicaOrdem},
  {SpeedButton1,           GroupBox1, Papel::Botao,        "<",                           227, 100, 28,   28,       kNegrito, kPadrao,           kNenhuma, "Remove campo da sele\xe7\xe3o"},
  {bt_selec_um_campo,      GroupBox1, Papel::Botao,        ">",                           227, 132, 28,   28,       kNegrito, kPadrao,           kNenhuma, "Seleciona o campo"},
  {bt_limpa,               GroupBox1, Papel::Botao,        "<<",                          227, 164, 28,   28,       kNegrito, kPadrao,           kNenhuma, "Remove todos os campos selecionados"},
  {bt_todos,               GroupBox1, Papel::Botao,        ">>",                          227, 196, 28,   28,       kNegrito, kPadrao,           kNenhuma, "Seleciona todos os campos"},
  {BitBtn1,                kSemPai,   Papel::PainelAgir,   "Confirma",                    134, 262, 75,   25,       kNegrito, kPadrao,           kNenhuma, nullptr},
  {BitBtn2,                kSemPai,   Papel::PainelFechar, "Encerra",                     270, 262, 75,   25,       kNegrito, kPadrao,           kNenhuma, nullptr},
}};
// clang-format on

constexpr std::array<int, 10> kOrdemTab{ListBox1,     ListCamposSelecionados,
                                        BitBtn3,      BitBtn4,
                                        SpeedButton1, bt_selec_um_campo,
                                        bt_limpa,     bt_todos,
                                        BitBtn1,      BitBtn2};

// The client area is as wide as GroupBox1 (481) and 299 high: the group ends at 249 and the bottom
// panels span 262 to 287, leaving 12 pixels below them. The false leaves out the close box, and
// BitBtn2 is the closing panel.
constexpr DesenhoDialogo kDialogo{
    481, 299, "Configure os campos adicionais", false, BitBtn2, IDI_CAMPOS_ADICIONAIS, kOrdemTab};

}  // namespace

// The base works on a span over the table, not a copy, so kDesenho must have static storage.
VistaCamposAdicionais::VistaCamposAdicionais() : DialogoModal(kDesenho, kDialogo) {}

}  // namespace quiramo::ui_win32
