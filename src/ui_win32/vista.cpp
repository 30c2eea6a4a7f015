/*
 * Builds a window's child controls from a table of design rows and hides the Win32 messages behind
 * calls that take a control id. CriaControles makes fonts, controls and tooltips, and Posiciona
 * then turns design units into pixels for the current DPI; AplicaDpi repeats the font and position
 * work when the DPI changes. Messages enter through TrataComum, which turns notifications into
 * events for Emite and answers colour and drawing requests. An id is also the index into the
 * stored handles, places and tooltip texts, and kPrimeiroComando plus that id is the Win32 control
 * id. The calls that touch a control need CriaControles to have run first.
 */
#include "ui_win32/vista.h"

#include <commctrl.h>

#include <algorithm>

#include "ui_win32/cores.h"
#include "ui_win32/escala.h"
#include "ui_win32/medidor.h"
#include "ui_win32/painel_botao.h"
#include "ui_win32/recursos/recursos.h"
#include "ui_win32/texto_win32.h"

namespace quiramo::ui_win32 {

namespace {

// What CriaControles needs to know to turn a role into a Win32 window.
struct ClasseWin32 {
  const wchar_t* classe;  // nullptr: o papel não vira controle
  DWORD estilo;
  DWORD estilo_ex;
  bool para_no_tab;
};

ClasseWin32 ClasseDe(Papel papel) {
  switch (papel) {
    // Without a class CriaControles skips the row, but it can still be the pai of others, and its
    // offset then counts in LugarNaJanela.
    case Papel::Moldura:
      return {nullptr, 0, 0, false};
    case Papel::Grupo:
      return {L"BUTTON", BS_GROUPBOX, 0, false};
    case Papel::Rotulo:
      return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0, false};
    case Papel::RotuloCentro:
      // SS_NOTIFY: sem ele o rótulo deixa o mouse passar, e a dica com o caminho inteiro nunca
      // apareceria.
      return {L"STATIC", SS_CENTER | SS_NOPREFIX | SS_PATHELLIPSIS | SS_NOTIFY, 0, false};
    case Papel::RotuloQuebrado:
      // SS_EDITCONTROL quebra também uma palavra que não cabe na largura (um caminho); SS_NOTIFY
      // deixa o mouse chegar ao rótulo, e com ele a dica.
      return {L"STATIC", SS_LEFT | SS_NOPREFIX | SS_EDITCONTROL | SS_NOTIFY, 0, false};
    case Papel::Caixa:
      return {L"BUTTON", BS_AUTOCHECKBOX, 0, true};
    // No tab stop here: only a radio marked kInicioGrupo gets one, along with WS_GROUP, so that
    // Tab enters the group once and the arrow keys move inside it.
    case Papel::Radio:
      return {L"BUTTON", BS_AUTORADIOBUTTON, 0, false};
    case Papel::Edicao:
      return {L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, true};
    case Papel::TextoSoLeitura:
      // Sem ES_AUTOHSCROLL: uma linha comprida quebra, e nada fica escondido à direita.
      return {L"EDIT", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, WS_EX_CLIENTEDGE,
              true};
    case Papel::Botao:
      return {L"BUTTON", BS_PUSHBUTTON, 0, true};
    case Papel::PainelAgir:
    case Papel::PainelFechar:
      return {L"BUTTON", BS_OWNERDRAW, 0, true};
    case Papel::SetaCima:
    // BS_ICON makes the button show the icon that Posiciona gives it in place of its text.
    case Papel::SetaBaixo:
      return {L"BUTTON", BS_PUSHBUTTON | BS_ICON, 0, true};
    case Papel::SeletorData:
      return {DATETIMEPICK_CLASSW, DTS_SHORTDATEFORMAT, 0, true};
    case Papel::Medidor:
      return {PROGRESS_CLASSW, 0, 0, false};
    case Papel::Faixa:
      return {L"STATIC", SS_OWNERDRAW, 0, false};
    // LBS_NOTIFY is what makes the list report selections and double clicks. LBS_NOINTEGRALHEIGHT
    // keeps the designed height, which Windows would otherwise shrink to whole rows.
    case Papel::Lista:
      return {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, WS_EX_CLIENTEDGE, true};
    case Papel::Unidades:
      return {L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 0, true};
  }
  return {nullptr, 0, 0, false};
}

struct DesenhoFonte {
  int pontos;
  bool negrito;
};

DesenhoFonte DesenhoDe(Fonte fonte) {
  switch (fonte) {
    case Fonte::Arial8:
      return {8, false};
    case Fonte::Arial9:
      return {9, false};
    case Fonte::Arial9Negrito:
      return {9, true};
    case Fonte::Arial10Negrito:
    case Fonte::kTotal:
      break;
  }
  return {10, true};
}

// A lista suspensa das unidades mede, no desenho, só a caixa fechada; a janela do Win32 inclui
// a lista aberta.
constexpr int kAlturaListaAberta = 160;
// As caixas de marcar e os rádios sem altura no desenho.
constexpr int kAlturaCaixa = 17;
// Space between the box and its caption: a checkbox sized by its text is 17 + 6 = 23 design units
// wider than the text.
constexpr int kFolgaCaixa = 6;
// A seta dos botões de ordem.
constexpr int kLadoSeta = 16;
// This number and the procedure's address together identify the subclass, so installing and
// removing it must use the same pair.
constexpr UINT_PTR kSubclasseSoLeitura = 4;

// Gives the caption as it is drawn, for measuring: "&Abrir" becomes "Abrir", "A && B" becomes "A &
// B", and a single & at the very end is kept.
std::wstring SemPrefixo(const std::wstring& legenda) {
  std::wstring limpo;
  for (std::size_t i = 0; i < legenda.size(); ++i) {
    if (legenda[i] == L'&' && i + 1 < legenda.size()) ++i;
    limpo.push_back(legenda[i]);
  }
  return limpo;
}

// The time of day and the weekday stay zero; only the calendar date is carried over.
SYSTEMTIME ParaSystemtime(const Data& data) {
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(data.ano);
  st.wMonth = static_cast<WORD>(data.mes);
  st.wDay = static_cast<WORD>(data.dia);
  return st;
}

Data ParaData(const SYSTEMTIME& st) {
  return Data{st.wYear, st.wMonth, st.wDay};
}

// Um EDIT de várias linhas pede ao gerenciador de diálogos todas as teclas e, chegando pelo Tab,
// a seleção de tudo, que levaria o cursor e a vista ao fim do texto. Só para ler, ele deixa o
// Esc, o Enter e o Tab com o diálogo, como os outros controles, e fica com as setas e as
// páginas, que o rolam.
LRESULT CALLBACK SoLeituraNoDialogo(HWND controle, UINT mensagem, WPARAM wp, LPARAM lp, UINT_PTR,
                                    DWORD_PTR) {
  // WM_NCDESTROY is the last message a window gets, so the subclass is taken off here and the
  // message still goes on to the control.
  if (mensagem == WM_NCDESTROY) {
    ::RemoveWindowSubclass(controle, &SoLeituraNoDialogo, kSubclasseSoLeitura);
  } else if (mensagem == WM_GETDLGCODE) {
    // DLGC_WANTARROWS is not in this mask, so if the control asks for the arrows it keeps them,
    // while the dialog manager gets back Tab, Enter and Esc. Without DLGC_HASSETSEL the text is
    // not selected on arrival by Tab.
    constexpr LRESULT kDoDialogo =
        DLGC_WANTALLKEYS | DLGC_WANTMESSAGE | DLGC_WANTTAB | DLGC_HASSETSEL;
    return ::DefSubclassProc(controle, mensagem, wp, lp) & ~kDoDialogo;
  }
  return ::DefSubclassProc(controle, mensagem, wp, lp);
}

// The item and selection methods choose LB_ messages when this is true and CB_ messages otherwise,
// so they fit only the roles Lista and Unidades.
bool EhLista(Papel papel) {
  return papel == Papel::Lista;
}

// Um rótulo com SS_NOTIFY também manda BN_CLICKED (STN_CLICKED), que não é um clique de botão.
bool Clicavel(Papel papel) {
  switch (papel) {
    case Papel::Caixa:
    case Papel::Radio:
    case Papel::Botao:
    case Papel::PainelAgir:
    case Papel::PainelFechar:
    case Papel::SetaCima:
    case Papel::SetaBaixo:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The window is owned by dono and is destroyed with it. Setting a maximum width is also what lets
// a long tip break into several lines. Returns null on failure, which DefineDica checks for.
HWND CriaDicas(HWND dono, int largura_maxima) {
  const HWND dicas = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                       WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, dono, nullptr,
                                       ::GetModuleHandleW(nullptr), nullptr);
  if (dicas != nullptr) {
    ::SendMessageW(dicas, TTM_SETMAXTIPWIDTH, 0, largura_maxima);
    ::SendMessageW(dicas, TTM_SETDELAYTIME, TTDT_AUTOPOP, MAKELPARAM(kDicaAVistaMs, 0));
  }
  return dicas;
}

// Loaded without LR_SHARED, so the caller owns the icon and has to destroy it; null if the
// resource cannot be loaded.
HICON IconePequeno(int recurso) {
  return static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(recurso),
                                         IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                         ::GetSystemMetrics(SM_CYSMICON), 0));
}

// The span does not own the rows: the table must outlive the view, which reads it again at each
// creation, move and DPI change.
Vista::Vista(std::span<const DesenhoControle> desenho, int largura_cliente, int altura_cliente)
    : desenho_(desenho), largura_cliente_(largura_cliente), altura_cliente_(altura_cliente) {}

// Fonts and bitmap are GDI objects held by the view; the child windows are destroyed by Windows
// along with their parent.
Vista::~Vista() {
  LiberaFontes();
  if (faixa_ != nullptr) ::DeleteObject(faixa_);
}

// The message handlers subtract kPrimeiroComando from whatever id arrives, so a foreign one can
// turn out negative or too large. Both cases give null here, as does a row that has no window.
HWND Vista::Controle(int id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= controles_.size()) return nullptr;
  return controles_[static_cast<std::size_t>(id)];
}

SIZE Vista::Cliente() const {
  return SIZE{Escala(largura_cliente_, dpi_), Escala(altura_cliente_, dpi_)};
}

void Vista::CriaFontes() {
  for (std::size_t i = 0; i < fontes_.size(); ++i) {
    const DesenhoFonte desenho = DesenhoDe(static_cast<Fonte>(i));
    // A negative height asks for the size of the characters themselves. Points become pixels by
    // points x dpi / 72, rounded: at 96 dpi, 9 points give 12 pixels and 8 points give 11.
    fontes_[i] = ::CreateFontW(-::MulDiv(desenho.pontos, dpi_, 72), 0, 0, 0,
                               desenho.negrito ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                               DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                               CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
  }
}

// Handles are cleared after deletion, so a second call, or the destructor after it, does not
// delete the same font twice.
void Vista::LiberaFontes() {
  for (HFONT& fonte : fontes_) {
    if (fonte != nullptr) ::DeleteObject(fonte);
    fonte = nullptr;
  }
}

// Starts afresh for a new window: the DPI is read first because the fonts depend on it, and the
// fonts come before the controls because each control receives its font handle as it is made.
void Vista::CriaControles(HWND janela) {
  janela_ = janela;
  dpi_ = DpiDe(janela);
  LiberaFontes();
  CriaFontes();
  controles_.assign(desenho_.size(), nullptr);
  textos_dicas_.assign(desenho_.size(), std::string());
  // Places are added in row order but read by id, so the design table must list ids 0, 1, 2 and so
  // on, without gaps. Refilling them also undoes earlier MudaLugar calls.
  lugares_.clear();
  for (const DesenhoControle& linha : desenho_) {
    lugares_.push_back(Lugar{linha.esquerda, linha.topo, linha.largura, linha.altura});
  }
  const HINSTANCE instancia = ::GetModuleHandleW(nullptr);
  dicas_ = CriaDicas(janela, Escala(360, dpi_));

  for (const DesenhoControle& linha : desenho_) {
    const ClasseWin32 classe = ClasseDe(linha.papel);
    if (classe.classe == nullptr) continue;
    DWORD estilo = WS_CHILD | classe.estilo;
    if ((linha.opcoes & kOculto) == 0) estilo |= WS_VISIBLE;
    // WS_GROUP on each tab stop also ends the group before it, so the arrow keys of a radio group
    // do not run on into the next control.
    if (classe.para_no_tab || (linha.opcoes & kInicioGrupo) != 0) estilo |= WS_TABSTOP | WS_GROUP;
    if ((linha.opcoes & kMaiusculas) != 0) estilo |= ES_UPPERCASE;
    // Controls are born with no size; Posiciona gives them their rectangles at the end, when the
    // fonts for measuring text are in place.
    const HWND controle = ::CreateWindowExW(
        classe.estilo_ex, classe.classe, Largo(linha.legenda ? linha.legenda : "").c_str(), estilo,
        0, 0, 0, 0, janela,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kPrimeiroComando + linha.id)), instancia,
        nullptr);
    controles_[static_cast<std::size_t>(linha.id)] = controle;
    if (controle == nullptr) continue;
    ::SendMessageW(controle, WM_SETFONT, reinterpret_cast<WPARAM>(FonteDe(linha.fonte)), FALSE);
    switch (linha.papel) {
      case Papel::PainelAgir:
      case Papel::PainelFechar:
        PreparaPainel(controle);
        break;
      case Papel::Medidor:
        PreparaMedidor(controle);
        break;
      // The explicit format replaces the short date of the system's locale, so the order is day,
      // month, year on any machine.
      case Papel::SeletorData:
        ::SendMessageW(controle, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(L"dd/MM/yyyy"));
        break;
      case Papel::TextoSoLeitura:
        ::SetWindowSubclass(controle, &SoLeituraNoDialogo, kSubclasseSoLeitura, 0);
        break;
      case Papel::Faixa:
        // Loaded once and kept when the controls are created again; the destructor frees it.
        if (faixa_ == nullptr) {
          faixa_ = static_cast<HBITMAP>(::LoadImageW(instancia, MAKEINTRESOURCEW(IDB_FAIXA),
                                                     IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
        }
        break;
      default:
        break;
    }
    if (linha.dica != nullptr) DefineDica(linha.id, linha.dica);
  }
  Posiciona();
}

// The last text of each control is remembered to choose the message: from empty to "a" the tip is
// added, from "a" to "b" updated, from "b" to empty removed, and an equal text sends nothing.
void Vista::DefineDica(int id, std::string_view texto) {
  const HWND controle = Controle(id);
  if (dicas_ == nullptr || controle == nullptr) return;
  std::string& atual = textos_dicas_[static_cast<std::size_t>(id)];
  if (atual == texto) return;
  const bool existia = !atual.empty();
  atual = std::string(texto);
  std::wstring largo = Largo(texto);
  TOOLINFOW ferramenta{};
  ferramenta.cbSize = sizeof ferramenta;
  // TTF_IDISHWND says that uId is a window handle, not a number, and TTF_SUBCLASS lets the tooltip
  // follow the control's mouse messages without help from the parent.
  ferramenta.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  ferramenta.hwnd = janela_;
  ferramenta.uId = reinterpret_cast<UINT_PTR>(controle);
  ferramenta.lpszText = largo.data();
  if (texto.empty()) {
    ::SendMessageW(dicas_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ferramenta));
  } else {
    ::SendMessageW(dicas_, existia ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0,
                   reinterpret_cast<LPARAM>(&ferramenta));
  }
}

// The limit holds for what the user enters; text set by the program may be longer.
void Vista::DefineMaximo(int id, int maximo) {
  ::SendMessageW(Controle(id), EM_LIMITTEXT, static_cast<WPARAM>(maximo), 0);
}

// A window that belongs to someone else may carry the same number, so the stored handle must match
// too; otherwise the answer is -1.
int Vista::IdDe(HWND controle) const {
  const int id = ::GetDlgCtrlID(controle) - kPrimeiroComando;
  return controle != nullptr && Controle(id) == controle ? id : -1;
}

// The dialog manager follows the z-order for Tab, so each control is placed right behind the
// previous one: {3, 1, 2} puts 3 on top, then 1, then 2. Ids without a window are skipped without
// breaking the chain.
void Vista::DefineOrdemTab(std::span<const int> ordem) {
  HWND anterior = HWND_TOP;
  for (int id : ordem) {
    const HWND controle = Controle(id);
    if (controle == nullptr) continue;
    ::SetWindowPos(controle, anterior, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    anterior = controle;
  }
  // As caixas de grupo por baixo de tudo: por cima, cobririam os controles de dentro.
  for (const DesenhoControle& linha : desenho_) {
    if (linha.papel != Papel::Grupo) continue;
    ::SetWindowPos(Controle(linha.id), HWND_BOTTOM, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

SIZE Vista::TamanhoDoTexto(int id) const {
  // The caption measured is the one in the design, so a later DefineTexto does not change the
  // size.
  const DesenhoControle& linha = Linha(id);
  const std::wstring texto = SemPrefixo(Largo(linha.legenda ? linha.legenda : ""));
  SIZE tamanho = TamanhoNaFonte(janela_, FonteDe(linha.fonte), texto);
  if (linha.papel == Papel::Caixa || linha.papel == Papel::Radio) {
    tamanho.cx += Escala(kAlturaCaixa + kFolgaCaixa, dpi_);
    tamanho.cy = std::max<LONG>(tamanho.cy, Escala(kAlturaCaixa, dpi_));
  }
  return tamanho;
}

RECT Vista::LugarNaJanela(int id) const {
  int esquerda = 0;
  int topo = 0;
  // Offsets are relative to pai and are added up to the outermost row, then scaled once: 10 inside
  // 20 is scaled as 30, which avoids rounding at each level. The chain must end in kSemPai or this
  // loop would not stop.
  for (int atual = id; atual != kSemPai; atual = Linha(atual).pai) {
    esquerda += lugares_[static_cast<std::size_t>(atual)].esquerda;
    topo += lugares_[static_cast<std::size_t>(atual)].topo;
  }
  const Lugar& lugar = lugares_[static_cast<std::size_t>(id)];
  RECT r{Escala(esquerda, dpi_), Escala(topo, dpi_), 0, 0};
  // Either dimension may come from the text. The measured size is already in pixels, since the
  // font was made for dpi_, and so it is not scaled again.
  const bool do_texto = lugar.largura == kDoTexto || lugar.altura == kDoTexto;
  const SIZE texto = do_texto ? TamanhoDoTexto(id) : SIZE{0, 0};
  r.right = r.left + (lugar.largura == kDoTexto ? texto.cx : Escala(lugar.largura, dpi_));
  r.bottom = r.top + (lugar.altura == kDoTexto ? texto.cy : Escala(lugar.altura, dpi_));
  if (Linha(id).papel == Papel::Unidades) r.bottom += Escala(kAlturaListaAberta, dpi_);
  return r;
}

// SWP_NOZORDER keeps the Tab order set by DefineOrdemTab when places are computed again.
void Vista::Posiciona() {
  for (const DesenhoControle& linha : desenho_) {
    const HWND controle = Controle(linha.id);
    if (controle == nullptr) continue;
    const RECT r = LugarNaJanela(linha.id);
    ::SetWindowPos(controle, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    if (linha.papel == Papel::SetaCima || linha.papel == Papel::SetaBaixo) {
      // The arrow is drawn anew at the size for the current DPI. BM_SETIMAGE hands back the icon
      // it replaces, which the button does not free, so it is destroyed only after the new one is
      // in place.
      const HICON seta = CriaSeta(linha.papel == Papel::SetaCima, Escala(kLadoSeta, dpi_));
      const auto antiga = reinterpret_cast<HICON>(
          ::SendMessageW(controle, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(seta)));
      if (antiga != nullptr) ::DestroyIcon(antiga);
    }
  }
}

// Takes design units relative to pai, like the table. Only this control's window moves now; rows
// that have it as pai take the change in at the next Posiciona. The whole parent is repainted to
// clear the old place.
void Vista::MudaLugar(int id, int esquerda, int topo, int largura, int altura) {
  lugares_[static_cast<std::size_t>(id)] = Lugar{esquerda, topo, largura, altura};
  const HWND controle = Controle(id);
  if (controle == nullptr) return;
  const RECT r = LugarNaJanela(id);
  ::SetWindowPos(controle, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  ::InvalidateRect(janela_, nullptr, TRUE);
}

void Vista::AplicaDpi(int dpi) {
  if (dpi == dpi_ || janela_ == nullptr) return;
  // The old fonts are put aside and deleted only after the controls have received new ones:
  // WM_SETFONT does not copy the font, and a control would be left drawing with a deleted handle.
  const auto antigas = fontes_;
  fontes_ = {};
  dpi_ = dpi;
  CriaFontes();
  for (const DesenhoControle& linha : desenho_) {
    const HWND controle = Controle(linha.id);
    if (controle != nullptr) {
      ::SendMessageW(controle, WM_SETFONT, reinterpret_cast<WPARAM>(FonteDe(linha.fonte)), TRUE);
    }
  }
  for (HFONT fonte : antigas) {
    if (fonte != nullptr) ::DeleteObject(fonte);
  }
  Posiciona();
  ::InvalidateRect(janela_, nullptr, TRUE);
}

// With no handler set, the event is dropped.
void Vista::Emite(int id, Evento evento) {
  if (ao_evento_) ao_evento_(id, evento);
}

// An empty result means that the message was not dealt with here; a value is the answer for the
// window procedure to return.
std::optional<LRESULT> Vista::TrataComum(UINT mensagem, WPARAM wp, LPARAM lp) {
  switch (mensagem) {
    case WM_COMMAND:
      return TrataComando(wp, lp);
    case WM_NOTIFY: {
      const auto* aviso = reinterpret_cast<const NMHDR*>(lp);
      // The date picker reports changes by WM_NOTIFY, unlike the controls handled in TrataComando.
      const int id = static_cast<int>(aviso->idFrom) - kPrimeiroComando;
      if (aviso->code == DTN_DATETIMECHANGE && Controle(id) != nullptr) {
        Emite(id, Evento::Mudou);
        return 0;
      }
      return std::nullopt;
    }
    case WM_DRAWITEM:
      if (TrataDesenho(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp))) return TRUE;
      return std::nullopt;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      return TrataCor(wp, lp);
    default:
      return std::nullopt;
  }
}

std::optional<LRESULT> Vista::TrataComando(WPARAM wp, LPARAM lp) {
  const int id = static_cast<int>(LOWORD(wp)) - kPrimeiroComando;
  const HWND controle = Controle(id);
  // Menu and accelerator commands bring no window handle in lp, so they fail this test even when
  // their number matches a control, and are left to the caller.
  if (controle == nullptr || reinterpret_cast<HWND>(lp) != controle) return std::nullopt;
  const UINT codigo = HIWORD(wp);
  const Papel papel = Linha(id).papel;
  // The role is tested before the code because the numbers repeat between classes: LBN_SELCHANGE
  // and CBN_SELCHANGE are both 1.
  if (EhLista(papel)) {
    if (codigo == LBN_DBLCLK) Emite(id, Evento::DuploClique);
    if (codigo == LBN_SELCHANGE) Emite(id, Evento::Mudou);
  } else if (papel == Papel::Unidades) {
    if (codigo == CBN_SELCHANGE) Emite(id, Evento::Mudou);
  } else if (papel == Papel::Edicao) {
    if (codigo == EN_CHANGE) Emite(id, Evento::Mudou);
  } else if (codigo == BN_CLICKED && Clicavel(papel)) {
    Emite(id, Evento::Clique);
  }
  return 0;
}

std::optional<LRESULT> Vista::TrataCor(WPARAM wp, LPARAM lp) {
  const auto controle = reinterpret_cast<HWND>(lp);
  const int id = ::GetDlgCtrlID(controle) - kPrimeiroComando;
  // The handle is compared first because Linha may only be asked for an id known to exist. Rows of
  // other colours are left to the default painting.
  if (Controle(id) != controle || Linha(id).cor != Cor::CinzaEscuro) return std::nullopt;
  const auto dc = reinterpret_cast<HDC>(wp);
  const Papel papel = Linha(id).papel;
  // O EDIT só para ler pede as cores de um rótulo, mas é um campo: o fundo branco de quem lê.
  const bool campo = papel == Papel::Edicao || papel == Papel::TextoSoLeitura ||
                     papel == Papel::Lista || papel == Papel::Unidades;
  const int fundo = campo && ::IsWindowEnabled(controle) ? COLOR_WINDOW : COLOR_BTNFACE;
  ::SetTextColor(dc, ::IsWindowEnabled(controle) ? kCinzaEscuro : ::GetSysColor(COLOR_GRAYTEXT));
  ::SetBkColor(dc, ::GetSysColor(fundo));
  // System colour brushes belong to Windows, so returning one here leaves nothing to delete.
  return reinterpret_cast<LRESULT>(::GetSysColorBrush(fundo));
}

bool Vista::TrataDesenho(const DRAWITEMSTRUCT& item) {
  const int id = static_cast<int>(item.CtlID) - kPrimeiroComando;
  if (Controle(id) == nullptr || Controle(id) != item.hwndItem) return false;
  switch (Linha(id).papel) {
    case Papel::PainelAgir:
      DesenhaPainel(item, kLaranja);
      return true;
    case Papel::PainelFechar:
      DesenhaPainel(item, kCinza);
      return true;
    case Papel::Faixa: {
      // Nothing is drawn without the bitmap, yet the message still counts as handled.
      if (faixa_ == nullptr) return true;
      BITMAP info{};
      ::GetObjectW(faixa_, sizeof info, &info);
      const HDC memoria = ::CreateCompatibleDC(item.hDC);
      // The previous object goes back into the memory DC before the DC is deleted, which frees
      // faixa_ for the next drawing. The stretch uses the bitmap's real size as source, so the
      // whole image fills the control at any DPI.
      const HGDIOBJ anterior = ::SelectObject(memoria, faixa_);
      ::SetStretchBltMode(item.hDC, HALFTONE);
      ::StretchBlt(item.hDC, item.rcItem.left, item.rcItem.top,
                   item.rcItem.right - item.rcItem.left, item.rcItem.bottom - item.rcItem.top,
                   memoria, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
      ::SelectObject(memoria, anterior);
      ::DeleteDC(memoria);
      return true;
    }
    default:
      return false;
  }
}

void Vista::DefineTitulo(std::string_view texto) {
  ::SetWindowTextW(janela_, Largo(texto).c_str());
}

void Vista::DefineTexto(int id, std::string_view texto) {
  ::SetWindowTextW(Controle(id), Largo(texto).c_str());
}

std::string Vista::Texto(int id) const {
  return Cp1252(TextoDaJanela(Controle(id)));
}

// BM_SETCHECK does not clear the other radios of the group, so the caller writes each one. It also
// sends no BN_CLICKED.
void Vista::DefineMarcado(int id, bool marcado) {
  ::SendMessageW(Controle(id), BM_SETCHECK, marcado ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Vista::Marcado(int id) const {
  return ::SendMessageW(Controle(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Vista::DefineHabilitado(int id, bool habilitado) {
  ::EnableWindow(Controle(id), habilitado ? TRUE : FALSE);
}

void Vista::DefineVisivel(int id, bool visivel) {
  ::ShowWindow(Controle(id), visivel ? SW_SHOWNA : SW_HIDE);
}

// Reads the control's own style bit: IsWindowVisible would also answer false while the parent is
// still hidden.
bool Vista::Visivel(int id) const {
  return (::GetWindowLongPtrW(Controle(id), GWL_STYLE) & WS_VISIBLE) != 0;
}

void Vista::Foca(int id) {
  ::SetFocus(Controle(id));
}

// Clearing the content also drops the selection, so DefineSelecao belongs after this call. The
// styles in ClasseDe do not sort, and an item's index is thus its position in itens.
void Vista::DefineItens(int id, const std::vector<std::string>& itens) {
  const HWND controle = Controle(id);
  const bool lista = EhLista(Linha(id).papel);
  ::SendMessageW(controle, lista ? LB_RESETCONTENT : CB_RESETCONTENT, 0, 0);
  for (const std::string& item : itens) {
    const std::wstring largo = Largo(item);
    ::SendMessageW(controle, lista ? LB_ADDSTRING : CB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(largo.c_str()));
  }
}

std::vector<std::string> Vista::Itens(int id) const {
  const HWND controle = Controle(id);
  const bool lista = EhLista(Linha(id).papel);
  const auto total = ::SendMessageW(controle, lista ? LB_GETCOUNT : CB_GETCOUNT, 0, 0);
  std::vector<std::string> itens;
  for (LRESULT i = 0; i < total; ++i) {
    // A failed length is negative and is taken as zero, which gives an empty string. The buffer
    // has one place more for the null that the control writes, and the later resize removes it.
    const auto tamanho = ::SendMessageW(controle, lista ? LB_GETTEXTLEN : CB_GETLBTEXTLEN,
                                        static_cast<WPARAM>(i), 0);
    std::wstring texto(static_cast<std::size_t>(std::max<LRESULT>(tamanho, 0)) + 1, L'\0');
    ::SendMessageW(controle, lista ? LB_GETTEXT : CB_GETLBTEXT, static_cast<WPARAM>(i),
                   reinterpret_cast<LPARAM>(texto.data()));
    texto.resize(static_cast<std::size_t>(std::max<LRESULT>(tamanho, 0)));
    itens.push_back(Cp1252(texto));
  }
  return itens;
}

int Vista::Selecao(int id) const {
  const bool lista = EhLista(Linha(id).papel);
  const auto indice = ::SendMessageW(Controle(id), lista ? LB_GETCURSEL : CB_GETCURSEL, 0, 0);
  // LB_ERR and CB_ERR are negative, so no selection comes out as -1.
  return indice < 0 ? -1 : static_cast<int>(indice);
}

// An index of -1 clears the selection. Neither message makes the control notify its parent.
void Vista::DefineSelecao(int id, int indice) {
  const bool lista = EhLista(Linha(id).papel);
  ::SendMessageW(Controle(id), lista ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(indice), 0);
}

void Vista::DefineData(int id, const Data& data) {
  SYSTEMTIME st = ParaSystemtime(data);
  ::SendMessageW(Controle(id), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
}

// st starts at zero, so without a control at that id the result is a date of zeros, not random
// values.
Data Vista::DataDe(int id) const {
  SYSTEMTIME st{};
  ::SendMessageW(Controle(id), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
  return ParaData(st);
}

void Vista::DefineDataMaxima(int id, const Data& data) {
  SYSTEMTIME faixa[2]{};
  // DTM_SETRANGE writes both limits at once, so the current minimum is read first and sent back
  // along with the new maximum. If there was none, only GDTR_MAX is passed and faixa[0] is
  // ignored.
  const auto tem = ::SendMessageW(Controle(id), DTM_GETRANGE, 0, reinterpret_cast<LPARAM>(faixa));
  faixa[1] = ParaSystemtime(data);
  ::SendMessageW(Controle(id), DTM_SETRANGE, static_cast<WPARAM>((tem & GDTR_MIN) | GDTR_MAX),
                 reinterpret_cast<LPARAM>(faixa));
}

void Vista::DefineMedidor(int id, int posicao) {
  ::SendMessageW(Controle(id), PBM_SETPOS, static_cast<WPARAM>(posicao), 0);
}

// The caret goes to the start first, since EM_SCROLLCARET scrolls to wherever the caret is.
void Vista::RolaAoComeco(int id) {
  ::SendMessageW(Controle(id), EM_SETSEL, 0, 0);
  ::SendMessageW(Controle(id), EM_SCROLLCARET, 0, 0);
}

// RDW_UPDATENOW paints before the call returns, so the change shows even if the thread stays busy
// and does not get back to its message loop.
void Vista::Repinta(int id) {
  ::RedrawWindow(Controle(id), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

}  // namespace quiramo::ui_win32
