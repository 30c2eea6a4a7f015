/*
 * Folds case in Windows-1252 one byte at a time, with a fixed offset inside the contiguous blocks
 * and a small table for the pairs outside them. Equality compares lowercase forms, while ordering
 * compares the Unicode code points of the uppercase forms.
 */
#include "platform/caixa.h"

#include <cstddef>

#include "platform/texto_cp1252.h"

namespace quiramo {

namespace {

struct ParCaixa {
  unsigned char maiuscula;
  unsigned char minuscula;
};

// Os pares de Windows-1252 fora do bloco contíguo À-Þ / à-þ.
constexpr ParCaixa kParesAvulsos[] = {
    {0x8A, 0x9A},  // Š š
    {0x8C, 0x9C},  // Œ œ
    {0x8E, 0x9E},  // Ž ž
    {0x9F, 0xFF},  // Ÿ ÿ
};

constexpr unsigned char kMultiplicacao = 0xD7;  // × e ÷ estão nos blocos, mas não são letras
constexpr unsigned char kDivisao = 0xF7;

unsigned char MinusculaAscii(unsigned char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

}  // namespace

unsigned char MinusculaCp1252(unsigned char c) {
  if (c < 0x80) return MinusculaAscii(c);
  // Ç (0xC7) becomes ç (0xE7). Without the exclusion, × would fold into ÷.
  if (c >= 0xC0 && c <= 0xDE && c != kMultiplicacao) return static_cast<unsigned char>(c + 0x20);
  for (const ParCaixa& par : kParesAvulsos) {
    if (c == par.maiuscula) return par.minuscula;
  }
  return c;
}

unsigned char MaiusculaCp1252(unsigned char c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 'a' + 'A') : c;
  // ß (0xDF) lies below the range and stays as it is; ÿ (0xFF) lies above it and gets its capital
  // from the table.
  if (c >= 0xE0 && c <= 0xFE && c != kDivisao) return static_cast<unsigned char>(c - 0x20);
  for (const ParCaixa& par : kParesAvulsos) {
    if (c == par.minuscula) return par.maiuscula;
  }
  return c;
}

bool IguaisSemCaixa(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (MinusculaCp1252(static_cast<unsigned char>(a[i])) !=
        MinusculaCp1252(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

int ComparaSemCaixa(std::string_view a, std::string_view b) {
  const std::size_t comum = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < comum; ++i) {
    // Byte order would differ: Š is byte 0x8A but U+0160, so it sorts after À (U+00C0).
    const char32_t ca = PontoDeCodigoCp1252(MaiusculaCp1252(static_cast<unsigned char>(a[i])));
    const char32_t cb = PontoDeCodigoCp1252(MaiusculaCp1252(static_cast<unsigned char>(b[i])));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Names equal but for case still get an order: "LOG" comes before "Log". Zero means identical
  // bytes.
  const int bytes = a.compare(b);
  return bytes < 0 ? -1 : (bytes > 0 ? 1 : 0);
}

// É and é differ here, though IguaisSemCaixa treats them as equal.
bool IguaisSemCaixaAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (MinusculaAscii(static_cast<unsigned char>(a[i])) !=
        MinusculaAscii(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace quiramo
