#include "ui_win32/texto_win32.h"

#include <optional>

#include "platform/texto_cp1252.h"

namespace quiramo::ui_win32 {

std::wstring Largo(std::string_view cp1252) {
  std::wstring largo;
  largo.reserve(cp1252.size());
  // Todos os pontos de código de Windows-1252 estão no plano básico: um byte, um wchar_t.
  for (char c : cp1252) {
    largo.push_back(static_cast<wchar_t>(PontoDeCodigoCp1252(static_cast<unsigned char>(c))));
  }
  return largo;
}

std::string Cp1252(std::wstring_view largo) {
  std::string texto;
  texto.reserve(largo.size());
  for (wchar_t c : largo) {
    texto.push_back(ByteCp1252Exato(static_cast<char32_t>(c)).value_or('?'));
  }
  return texto;
}

}  // namespace quiramo::ui_win32
