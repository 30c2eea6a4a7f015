#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

namespace quiramo::teste {

// O nome curto (8.3) que o sistema dá a um caminho ASCII que existe (os do Wine não são os do
// Windows); vazio quando o sistema de arquivos não os tem.
inline std::string NomeCurto(const std::string& caminho) {
  const std::wstring largo(caminho.begin(), caminho.end());
  wchar_t curto[MAX_PATH];
  const DWORD n = ::GetShortPathNameW(largo.c_str(), curto, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return std::string();
  std::string texto;
  for (DWORD i = 0; i < n; ++i) texto.push_back(static_cast<char>(curto[i]));
  return texto;
}

}  // namespace quiramo::teste
