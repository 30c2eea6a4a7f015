#include "ui_win32/vista_pastas.h"

#include <array>

namespace quiramo::ui_win32 {

namespace {

using namespace pastas;

constexpr Cor kCinza = Cor::CinzaEscuro;
constexpr Fonte kArial8 = Fonte::Arial8;

// Cada rótulo fica sobre o controle que nomeia: "Unidades:" sobre as unidades e "Pastas:" sobre
// a lista de pastas, como nas janelas do Linux.
// clang-format off
constexpr std::array<DesenhoControle, kControles> kDesenho{{
  // id          pai      papel                legenda       esq. topo larg. alt.      fonte    cor           opções    dica
  {Panel1,       kSemPai, Papel::Moldura,      nullptr,      0,   0,   287,  255,      kArial8, Cor::Padrao,  kNenhuma, nullptr},
  {Label2,       Panel1,  Papel::Rotulo,       "Unidades:",  20,  7,   kDoTexto, kDoTexto, kArial8, kCinza, kNenhuma, nullptr},
  {drive,        Panel1,  Papel::Unidades,     nullptr,      18,  25,  153,  20,       kArial8, kCinza,       kNenhuma, nullptr},
  {Label1,       Panel1,  Papel::Rotulo,       "Pastas:",    20,  51,  kDoTexto, kDoTexto, kArial8, kCinza, kNenhuma, nullptr},
  {diret,        Panel1,  Papel::Lista,        nullptr,      18,  67,  153,  182,      kArial8, kCinza,       kNenhuma, nullptr},
  {bt_ok,        Panel1,  Papel::PainelAgir,   "Ok",         188, 185, 75,   25,       Fonte::Arial9Negrito, Cor::Padrao, kNenhuma, nullptr},
  {bt_cancelar,  Panel1,  Papel::PainelFechar, "Cancelar",   188, 224, 75,   25,       Fonte::Arial9Negrito, Cor::Padrao, kNenhuma, nullptr},
}};
// clang-format on

constexpr std::array<int, 4> kOrdemTab{drive, diret, bt_ok, bt_cancelar};

// Sem legenda, só com a caixa de fechar.
constexpr DesenhoDialogo kDialogo{287, 255, "", true, bt_cancelar, 0, kOrdemTab};

}  // namespace

VistaPastas::VistaPastas() : DialogoModal(kDesenho, kDialogo) {}

}  // namespace quiramo::ui_win32
