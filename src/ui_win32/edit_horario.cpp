#include "ui_win32/edit_horario.h"

#include <commctrl.h>
#include <imm.h>

#include "ui_win32/texto_win32.h"

namespace quiramo::ui_win32 {

namespace {

constexpr UINT_PTR kSubclasseHorario = 3;

constexpr wchar_t kCtrlA = 0x01;
constexpr wchar_t kCtrlC = 0x03;
constexpr wchar_t kCtrlV = 0x16;
constexpr wchar_t kCtrlX = 0x18;
constexpr wchar_t kBackspace = 0x08;
constexpr wchar_t kPrimeiroImprimivel = 0x20;
constexpr wchar_t kCtrlBackspace = 0x7f;

bool ShiftApertado() {
  return ::GetKeyState(VK_SHIFT) < 0;
}

std::string TextoDaAreaDeTransferencia(HWND dono) {
  if (!::IsClipboardFormatAvailable(CF_UNICODETEXT) || !::OpenClipboard(dono)) return {};
  std::string texto;
  if (const HANDLE dados = ::GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* largo = static_cast<const wchar_t*>(::GlobalLock(dados))) {
      texto = Cp1252(largo);
      ::GlobalUnlock(dados);
    }
  }
  ::CloseClipboard();
  return texto;
}

}  // namespace

void EditHorario::Liga(HWND edit) {
  edit_ = edit;
  if (edit_ == nullptr) return;
  ::SetWindowSubclass(edit_, &EditHorario::Subclasse, kSubclasseHorario,
                      reinterpret_cast<DWORD_PTR>(this));
  ::SendMessageW(edit_, EM_LIMITTEXT, apresentacao::CampoHorario::kTamanho, 0);
  Mostra();
}

void EditHorario::Mostra() {
  if (edit_ == nullptr) return;
  const std::wstring texto = Largo(modelo_.TextoMostrado());
  if (TextoDaJanela(edit_) != texto) ::SetWindowTextW(edit_, texto.c_str());
  // O cursor fica na segunda ponta, qualquer que seja a ordem das duas.
  ::SendMessageW(edit_, EM_SETSEL, static_cast<WPARAM>(modelo_.Ancora()),
                 static_cast<LPARAM>(modelo_.Cursor()));
  ::EnableWindow(edit_, modelo_.Habilitado() ? TRUE : FALSE);
}

// Toda edição esvazia a seleção e fica no começo dela: a ponta em que o cursor estava não muda
// o resultado, e o EDIT não a diz.
void EditHorario::InformaCursor() {
  DWORD inicio = 0;
  DWORD fim = 0;
  ::SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&inicio),
                 reinterpret_cast<LPARAM>(&fim));
  modelo_.PosicionaCursor(static_cast<int>(fim), static_cast<int>(inicio));
}

void EditHorario::Cola() {
  const std::string texto = TextoDaAreaDeTransferencia(edit_);
  InformaCursor();
  modelo_.Cola(texto);
  Mostra();
}

void EditHorario::Apaga() {
  InformaCursor();
  modelo_.ApagaDepois();
  Mostra();
}

void EditHorario::Recorta() {
  DWORD inicio = 0;
  DWORD fim = 0;
  ::SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&inicio),
                 reinterpret_cast<LPARAM>(&fim));
  if (inicio == fim) return;
  ::DefSubclassProc(edit_, WM_COPY, 0, 0);
  Apaga();
}

// true quando o caractere foi tratado aqui. Os de copiar, colar, recortar e selecionar tudo
// seguem para o EDIT, que os transforma em WM_COPY, WM_PASTE e WM_CUT, tratados abaixo.
bool EditHorario::Caractere(wchar_t caractere) {
  switch (caractere) {
    case kCtrlA:
    case kCtrlC:
    case kCtrlV:
    case kCtrlX:
      return false;
    case kBackspace:
      InformaCursor();
      modelo_.ApagaAntes();
      Mostra();
      return true;
    default:
      break;
  }
  // Ctrl+Z, Enter, Esc, Ctrl+Backspace: nada, como o desfazer e o apagar palavras.
  if (caractere < kPrimeiroImprimivel || caractere == kCtrlBackspace) return true;
  InformaCursor();
  for (const char c : Cp1252(std::wstring(1, caractere))) modelo_.Digita(c);
  Mostra();
  return true;
}

LRESULT CALLBACK EditHorario::Subclasse(HWND edit, UINT mensagem, WPARAM wp, LPARAM lp, UINT_PTR,
                                        DWORD_PTR dono) {
  auto* campo = reinterpret_cast<EditHorario*>(dono);
  if (mensagem == WM_NCDESTROY) {
    ::RemoveWindowSubclass(edit, &EditHorario::Subclasse, kSubclasseHorario);
    campo->edit_ = nullptr;
    return ::DefSubclassProc(edit, mensagem, wp, lp);
  }
  return campo->Trata(mensagem, wp, lp);
}

LRESULT EditHorario::Trata(UINT mensagem, WPARAM wp, LPARAM lp) {
  switch (mensagem) {
    case WM_GETDLGCODE:
      // Chegando pelo Tab, o gerenciador de diálogos selecionaria tudo, e o primeiro dígito
      // apagaria o horário inteiro: o campo de máscara põe o cursor na primeira casa.
      return ::DefSubclassProc(edit_, mensagem, wp, lp) & ~static_cast<LRESULT>(DLGC_HASSETSEL);
    case WM_SETFOCUS: {
      const LRESULT resultado = ::DefSubclassProc(edit_, mensagem, wp, lp);
      // Pelo mouse, o clique põe o cursor onde foi; levado pelas regras (a caixa marcada, o
      // horário recusado), o cursor fica onde o modelo o deixou.
      if (::GetKeyState(VK_TAB) < 0) {
        modelo_.PosicionaCursor(0);
        Mostra();
      }
      return resultado;
    }
    case WM_KILLFOCUS:
      // A hora de um dígito ganha o zero: o usuário vê o horário que o relógio vai comparar.
      modelo_.SaiDoCampo();
      Mostra();
      break;
    case WM_CHAR:
    case WM_IME_CHAR:
      if (Caractere(static_cast<wchar_t>(wp))) return 0;
      break;
    case WM_IME_COMPOSITION:
      // O texto composto chega como WM_IME_CHAR, um caractere por vez, em vez de entrar direto.
      if ((lp & GCS_RESULTSTR) != 0) return ::DefWindowProcW(edit_, mensagem, wp, lp);
      break;
    case WM_KEYDOWN:
      if (wp == VK_DELETE) {
        if (ShiftApertado()) {
          Recorta();
        } else {
          Apaga();
        }
        return 0;
      }
      break;
    case WM_PASTE:
      Cola();
      return 0;
    case WM_CUT:
      Recorta();
      return 0;
    case WM_CLEAR:
      Apaga();
      return 0;
    case EM_REPLACESEL:
      InformaCursor();
      if (lp != 0) modelo_.Cola(Cp1252(reinterpret_cast<const wchar_t*>(lp)));
      Mostra();
      return 0;
    case WM_UNDO:
    case EM_UNDO:
    case EM_CANUNDO:
      return FALSE;
    default:
      break;
  }
  return ::DefSubclassProc(edit_, mensagem, wp, lp);
}

}  // namespace quiramo::ui_win32
