/*
 * Copies the text and, scanning for digits, measures each run, stars its middle when it is long
 * enough and resumes at its end, leaving length and separators unchanged.
 */
#include "decoding/mascara_texto.h"

#include <cstddef>

namespace quiramo {

namespace {

constexpr std::size_t kClarosNoInicio = 6;
constexpr std::size_t kClarosNoFim = 4;

bool Digito(char c) {
  return c >= '0' && c <= '9';
}

bool Separador(char c) {
  return c == ' ' || c == '-';
}

// Onde termina o número que começa em `inicio`: dígitos, e um separador só entre dois deles.
std::size_t FimDoNumero(std::string_view texto, std::size_t inicio, std::size_t& digitos) {
  std::size_t fim = inicio;
  digitos = 0;
  // `inicio` must sit on a digit: that makes texto[i - 1] exist when a separator is tested, and
  // makes the returned end move the caller's loop forward.
  for (std::size_t i = inicio; i < texto.size(); ++i) {
    if (Digito(texto[i])) {
      ++digitos;
      fim = i + 1;
    } else if (!(Separador(texto[i]) && i + 1 < texto.size() && Digito(texto[i + 1]) &&
                 Digito(texto[i - 1]))) {
      break;
    }
  }
  return fim;
}

}  // namespace

std::string MascaraNumerosDeCartao(std::string_view texto) {
  std::string mascarado(texto);
  for (std::size_t i = 0; i < mascarado.size();) {
    if (!Digito(mascarado[i])) {
      ++i;
      continue;
    }
    std::size_t digitos = 0;
    const std::size_t fim = FimDoNumero(mascarado, i, digitos);
    if (digitos >= kMenorNumeroDeCartao) {
      std::size_t visto = 0;
      for (std::size_t j = i; j < fim; ++j) {
        if (!Digito(mascarado[j])) continue;
        // The minimum of 13 digits keeps the unsigned subtraction from wrapping; with exactly 13,
        // digits 7 to 9 become '*'.
        if (visto >= kClarosNoInicio && visto < digitos - kClarosNoFim) mascarado[j] = '*';
        ++visto;
      }
    }
    i = fim;
  }
  return mascarado;
}

}  // namespace quiramo
