#include "ui_win32/dialogo_modal.h"

#include "ui_win32/escala.h"

namespace quiramo::ui_win32 {

namespace {

DWORD EstiloDe(const DesenhoDialogo& dialogo) {
  DWORD estilo = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
  if (dialogo.caixa_de_fechar) estilo |= WS_SYSMENU;
  return estilo;
}

// A planta de um diálogo vazio: os controles e o tamanho vêm do desenho, nos pontos por polegada
// do monitor, e não das unidades de diálogo da fonte do sistema.
struct alignas(4) PlantaVazia {
  DLGTEMPLATE planta;
  WORD menu;
  WORD classe;
  WORD titulo;
};

}  // namespace

DialogoModal::DialogoModal(std::span<const DesenhoControle> desenho, const DesenhoDialogo& dialogo)
    : Vista(desenho, dialogo.largura_cliente, dialogo.altura_cliente), dialogo_(dialogo) {}

bool DialogoModal::Executa(HWND dono) {
  PlantaVazia planta{};
  planta.planta.style = EstiloDe(dialogo_);
  confirmado_ = false;
  ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), &planta.planta, dono,
                            &DialogoModal::Procedimento, reinterpret_cast<LPARAM>(this));
  return confirmado_;
}

void DialogoModal::Fecha(bool confirmado) {
  if (!Aberto()) return;
  confirmado_ = confirmado;
  ::EndDialog(Janela(), confirmado ? IDOK : IDCANCEL);
}

INT_PTR CALLBACK DialogoModal::Procedimento(HWND janela, UINT mensagem, WPARAM wp, LPARAM lp) {
  if (mensagem == WM_INITDIALOG) {
    ::SetWindowLongPtrW(janela, DWLP_USER, lp);
    reinterpret_cast<DialogoModal*>(lp)->Inicia(janela);
    // O foco já foi para o primeiro controle, ou para onde ao_abrir o pôs.
    return FALSE;
  }
  auto* dialogo = reinterpret_cast<DialogoModal*>(::GetWindowLongPtrW(janela, DWLP_USER));
  if (dialogo == nullptr) return FALSE;
  return dialogo->Trata(mensagem, wp, lp);
}

void DialogoModal::Inicia(HWND janela) {
  CriaControles(janela);
  DefineTitulo(dialogo_.titulo);
  if (dialogo_.icone != 0) {
    ::SendMessageW(janela, WM_SETICON, ICON_SMALL,
                   reinterpret_cast<LPARAM>(IconePequeno(dialogo_.icone)));
  }
  DefineOrdemTab(dialogo_.ordem_tab);
  Dimensiona(nullptr);
  ::SetFocus(::GetNextDlgTabItem(janela, nullptr, FALSE));
  if (ao_abrir_) ao_abrir_();
}

void DialogoModal::Dimensiona(const RECT* sugerido) {
  PoeNoLugar(Janela(), Cliente(), EstiloDe(dialogo_), WS_EX_DLGMODALFRAME, false, Dpi(), sugerido);
}

INT_PTR DialogoModal::Trata(UINT mensagem, WPARAM wp, LPARAM lp) {
  switch (mensagem) {
    case WM_COMMAND:
      // O gerenciador de diálogos manda IDCANCEL no Esc e na caixa de fechar, e IDOK no Enter
      // fora dos painéis (que agem sozinhos no Enter).
      if (LOWORD(wp) == IDCANCEL && HIWORD(wp) == BN_CLICKED) {
        Emite(dialogo_.painel_fechar, Evento::Clique);
        return TRUE;
      }
      if (LOWORD(wp) == IDOK && HIWORD(wp) == BN_CLICKED) {
        if (const int id = IdDe(::GetFocus()); id >= 0) Emite(id, Evento::Enter);
        return TRUE;
      }
      break;
    case WM_DPICHANGED:
      AplicaDpi(HIWORD(wp));
      Dimensiona(reinterpret_cast<const RECT*>(lp));
      return TRUE;
    default:
      break;
  }
  const auto tratada = TrataComum(mensagem, wp, lp);
  if (!tratada) return FALSE;
  switch (mensagem) {
    // As cores e o desenho dos controles voltam direto, não por DWLP_MSGRESULT.
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_DRAWITEM:
      return static_cast<INT_PTR>(*tratada);
    default:
      ::SetWindowLongPtrW(Janela(), DWLP_MSGRESULT, *tratada);
      return TRUE;
  }
}

}  // namespace quiramo::ui_win32
