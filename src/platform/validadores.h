#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quiramo {

// As classes de caracteres com que os extratores conferem um campo. Cada validador confere os
// primeiros `quantidade` caracteres de `texto` (nunca além do fim dele); um texto vazio é
// válido para todos. Bytes acima de 127 (letras acentuadas) não pertencem a nenhuma classe.
//
// Ficam no cabeçalho: cada registro passa por uma dezena deles, em campos de poucos
// caracteres, e a chamada custaria tanto quanto a conferência.

namespace classes_caracteres {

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

inline constexpr std::array<std::uint8_t, 256> kClasses = MontaClasses();

inline constexpr std::uint8_t kAlfanumerico = kDigito | kLetra | kBrancoOuControle;
inline constexpr std::uint8_t kIdentificador = kDigito | kLetra | kSublinhado;
inline constexpr std::uint8_t kDigitoOuAsterisco = kDigito | kAsterisco;

inline bool TodosNaClasse(std::string_view texto, std::size_t quantidade, std::uint8_t aceitas) {
  const std::size_t fim = std::min(quantidade, texto.size());
  for (std::size_t i = 0; i < fim; ++i) {
    if ((kClasses[static_cast<unsigned char>(texto[i])] & aceitas) == 0) return false;
  }
  return true;
}

}  // namespace classes_caracteres

// Dígitos, letras sem acento e todo byte de 0 a 32 (brancos e caracteres de controle).
inline bool SoAlfanumerico(std::string_view texto, std::size_t quantidade) {
  return classes_caracteres::TodosNaClasse(texto, quantidade, classes_caracteres::kAlfanumerico);
}
inline bool SoAlfanumerico(std::string_view texto) {
  return SoAlfanumerico(texto, texto.size());
}
// Dígitos, letras sem acento e "_".
inline bool SoIdentificador(std::string_view texto, std::size_t quantidade) {
  return classes_caracteres::TodosNaClasse(texto, quantidade, classes_caracteres::kIdentificador);
}
inline bool SoIdentificador(std::string_view texto) {
  return SoIdentificador(texto, texto.size());
}
inline bool SoDigitos(std::string_view texto, std::size_t quantidade) {
  return classes_caracteres::TodosNaClasse(texto, quantidade, classes_caracteres::kDigito);
}
inline bool SoDigitos(std::string_view texto) {
  return SoDigitos(texto, texto.size());
}
// Dígitos e "*" (um cartão já mascarado).
inline bool SoDigitosOuAsterisco(std::string_view texto, std::size_t quantidade) {
  return classes_caracteres::TodosNaClasse(texto, quantidade,
                                           classes_caracteres::kDigitoOuAsterisco);
}
inline bool SoDigitosOuAsterisco(std::string_view texto) {
  return SoDigitosOuAsterisco(texto, texto.size());
}

// O texto lido como número inteiro: brancos à esquerda, sinal opcional e só dígitos depois;
// vazio quando não é um número inteiro ou não cabe num int.
std::optional<int> ComoNumeroInteiro(std::string_view texto);

}  // namespace quiramo
