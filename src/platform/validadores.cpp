/*
 * Reads a whole string as an int, stripping leading spaces and one plus by hand because from_chars
 * accepts neither, and rejecting any leftover character.
 */
#include "platform/validadores.h"

#include <algorithm>
#include <charconv>

namespace quiramo {

std::optional<int> ComoNumeroInteiro(std::string_view texto) {
  const std::size_t inicio = std::min(texto.find_first_not_of(' '), texto.size());
  std::string_view numero = texto.substr(inicio);
  if (!numero.empty() && numero.front() == '+') {
    numero.remove_prefix(1);
    // from_chars takes a minus itself, so "+-5" would otherwise read as -5.
    if (!numero.empty() && numero.front() == '-') return std::nullopt;
  }
  if (numero.empty()) return std::nullopt;
  int valor = 0;
  const auto [fim, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
  if (erro != std::errc() || fim != numero.data() + numero.size()) return std::nullopt;
  return valor;
}

}  // namespace quiramo
