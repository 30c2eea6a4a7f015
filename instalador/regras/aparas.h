#pragma once

#include <string_view>

namespace quiramo::instalador {

// O que o técnico escreve vem com espaços em volta; a raiz, às vezes também entre aspas.
inline constexpr std::wstring_view kEspacos = L" \t";
inline constexpr std::wstring_view kEspacosEAspas = L" \t\"";

// `texto` sem os caracteres de `pontas` no começo e no fim.
inline std::wstring_view SemPontas(std::wstring_view texto, std::wstring_view pontas) {
  const std::size_t inicio = texto.find_first_not_of(pontas);
  if (inicio == std::wstring_view::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(pontas) - inicio + 1);
}

}  // namespace quiramo::instalador
