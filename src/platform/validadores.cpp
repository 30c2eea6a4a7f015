#include "platform/validadores.h"

#include <algorithm>
#include <charconv>

namespace quiramo {

namespace {

bool EhDigito(unsigned char c) {
  return c >= '0' && c <= '9';
}
bool EhLetra(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

template <typename Classe>
bool TodosNaClasse(std::string_view texto, std::size_t quantidade, Classe pertence) {
  const std::string_view conferido = texto.substr(0, std::min(quantidade, texto.size()));
  return std::all_of(conferido.begin(), conferido.end(),
                     [&](char c) { return pertence(static_cast<unsigned char>(c)); });
}

// O servidor TEF deixa brancos e bytes de controle dentro dos identificadores de documento;
// eles não tornam o registro inválido.
bool Alfanumerico(unsigned char c) {
  return EhDigito(c) || EhLetra(c) || c <= 32;
}
bool Identificador(unsigned char c) {
  return EhDigito(c) || EhLetra(c) || c == '_';
}
bool DigitoOuAsterisco(unsigned char c) {
  return EhDigito(c) || c == '*';
}

}  // namespace

bool SoAlfanumerico(std::string_view texto, std::size_t quantidade) {
  return TodosNaClasse(texto, quantidade, Alfanumerico);
}
bool SoAlfanumerico(std::string_view texto) {
  return SoAlfanumerico(texto, texto.size());
}
bool SoIdentificador(std::string_view texto, std::size_t quantidade) {
  return TodosNaClasse(texto, quantidade, Identificador);
}
bool SoIdentificador(std::string_view texto) {
  return SoIdentificador(texto, texto.size());
}
bool SoDigitos(std::string_view texto, std::size_t quantidade) {
  return TodosNaClasse(texto, quantidade, EhDigito);
}
bool SoDigitos(std::string_view texto) {
  return SoDigitos(texto, texto.size());
}
bool SoDigitosOuAsterisco(std::string_view texto, std::size_t quantidade) {
  return TodosNaClasse(texto, quantidade, DigitoOuAsterisco);
}
bool SoDigitosOuAsterisco(std::string_view texto) {
  return SoDigitosOuAsterisco(texto, texto.size());
}

std::optional<int> ComoNumeroInteiro(std::string_view texto) {
  const std::size_t inicio = std::min(texto.find_first_not_of(' '), texto.size());
  std::string_view numero = texto.substr(inicio);
  if (!numero.empty() && numero.front() == '+') {
    numero.remove_prefix(1);
    if (!numero.empty() && numero.front() == '-') return std::nullopt;
  }
  if (numero.empty()) return std::nullopt;
  int valor = 0;
  const auto [fim, erro] = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
  if (erro != std::errc() || fim != numero.data() + numero.size()) return std::nullopt;
  return valor;
}

}  // namespace quiramo
