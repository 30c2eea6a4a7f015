/*
 * Reads a window's text and measures a line of text in a given font.
 */
#include "ui_win32/texto_win32.h"

namespace quiramo::ui_win32 {

std::wstring TextoDaJanela(HWND janela) {
  // The extra place is for the terminating null; the resize then cuts to the count really copied,
  // as the announced length may be larger.
  std::wstring texto(static_cast<std::size_t>(::GetWindowTextLengthW(janela)) + 1, L'\0');
  texto.resize(static_cast<std::size_t>(
      ::GetWindowTextW(janela, texto.data(), static_cast<int>(texto.size()))));
  return texto;
}

SIZE TamanhoNaFonte(HWND janela, HFONT fonte, std::wstring_view texto) {
  SIZE tamanho{0, 0};
  const HDC dc = ::GetDC(janela);
  const HGDIOBJ anterior = ::SelectObject(dc, fonte);
  ::GetTextExtentPoint32W(dc, texto.data(), static_cast<int>(texto.size()), &tamanho);
  ::SelectObject(dc, anterior);
  ::ReleaseDC(janela, dc);
  return tamanho;
}

}  // namespace quiramo::ui_win32
