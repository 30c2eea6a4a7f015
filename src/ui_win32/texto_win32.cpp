#include "ui_win32/texto_win32.h"

namespace quiramo::ui_win32 {

std::wstring TextoDaJanela(HWND janela) {
  std::wstring texto(static_cast<std::size_t>(::GetWindowTextLengthW(janela)) + 1, L'\0');
  texto.resize(static_cast<std::size_t>(
      ::GetWindowTextW(janela, texto.data(), static_cast<int>(texto.size()))));
  return texto;
}

}  // namespace quiramo::ui_win32
