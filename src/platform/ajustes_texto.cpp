/*
 * Cuts, trims and uppercases text byte by byte, without consulting the locale.
 */
#include "platform/ajustes_texto.h"

namespace quiramo {

namespace {

bool EhBrancoOuControle(char c) {
  // Without the cast, an accented byte would be negative where char is signed and would be trimmed
  // as a control.
  return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

std::string Trecho(std::string_view texto, std::size_t posicao, std::size_t quantidade) {
  // Position 0 would wrap in posicao - 1 and make substr throw.
  if (posicao == 0 || posicao > texto.size()) return std::string();
  return std::string(texto.substr(posicao - 1, quantidade));
}

std::string_view SemControlesNasPontas(std::string_view texto) {
  while (!texto.empty() && EhBrancoOuControle(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && EhBrancoOuControle(texto.back())) texto.remove_suffix(1);
  return texto;
}

std::string SemBrancosNasPontas(std::string_view texto) {
  const std::size_t inicio = texto.find_first_not_of(' ');
  if (inicio == std::string_view::npos) return {};
  return std::string(texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1));
}

std::string MaiusculasAscii(std::string_view texto) {
  std::string resultado(texto);
  for (char& c : resultado) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return resultado;
}

}  // namespace quiramo
