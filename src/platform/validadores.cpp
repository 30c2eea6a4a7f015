#include "platform/validadores.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

namespace quiramo {

namespace {

// As classes de cada byte numa tabela só, montada na compilação: conferir um campo custa uma
// consulta por caractere.
enum Classe : std::uint8_t {
  kDigito = 1,
  kLetra = 2,
  kBrancoOuControle = 4,  // 0 a 32: o servidor TEF os deixa dentro dos documentos
  kSublinhado = 8,
  kAsterisco = 16,
};

constexpr std::array<std::uint8_t, 256> MontaClasses() {
  std::array<std::uint8_t, 256> classes{};
  for (int c = 0; c <= 32; ++c) classes[c] |= kBrancoOuControle;
  for (int c = '0'; c <= '9'; ++c) classes[c] |= kDigito;
  for (int c = 'A'; c <= 'Z'; ++c) classes[c] |= kLetra;
  for (int c = 'a'; c <= 'z'; ++c) classes[c] |= kLetra;
  classes['_'] |= kSublinhado;
  classes['*'] |= kAsterisco;
  return classes;
}

constexpr std::array<std::uint8_t, 256> kClasses = MontaClasses();

bool TodosNaClasse(std::string_view texto, std::size_t quantidade, std::uint8_t aceitas) {
  const std::size_t fim = std::min(quantidade, texto.size());
  for (std::size_t i = 0; i < fim; ++i) {
    if ((kClasses[static_cast<unsigned char>(texto[i])] & aceitas) == 0) return false;
  }
  return true;
}

constexpr std::uint8_t kAlfanumerico = kDigito | kLetra | kBrancoOuControle;
constexpr std::uint8_t kIdentificador = kDigito | kLetra | kSublinhado;
constexpr std::uint8_t kSoDigito = kDigito;
constexpr std::uint8_t kDigitoOuAsterisco = kDigito | kAsterisco;

}  // namespace

bool SoAlfanumerico(std::string_view texto, std::size_t quantidade) {
  return TodosNaClasse(texto, quantidade, kAlfanumerico);
}
bool SoAlfanumerico(std::string_view texto) {
  return SoAlfanumerico(texto, texto.size());
}
bool SoIdentificador(std::string_view texto, std::size_t quantidade) {
  return TodosNaClasse(texto, quantidade, kIdentificador);
}
bool SoIdentificador(std::string_view texto) {
  return SoIdentificador(texto, texto.size());
}
bool SoDigitos(std::string_view texto, std::size_t quantidade) {
  return TodosNaClasse(texto, quantidade, kSoDigito);
}
bool SoDigitos(std::string_view texto) {
  return SoDigitos(texto, texto.size());
}
bool SoDigitosOuAsterisco(std::string_view texto, std::size_t quantidade) {
  return TodosNaClasse(texto, quantidade, kDigitoOuAsterisco);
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
