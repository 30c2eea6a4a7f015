#include "platform/texto_cp1252.h"

#include <cstddef>
#include <cstdint>

namespace quiramo {

namespace {

// Os pontos de código de 0x80 a 0x9F em Windows-1252. Os cinco bytes que a página não define
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) passam para os controles C1 de mesmo valor, como o Windows faz,
// para que nenhum byte se perca na ida e volta.
constexpr char32_t kFaixa80a9F[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr char kSemEquivalente = '?';

void AcrescentaUtf8(std::string& saida, char32_t cp) {
  if (cp < 0x80) {
    saida.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    saida.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    saida.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    saida.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    saida.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    saida.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

char ByteCp1252(char32_t cp) {
  return ByteCp1252Exato(cp).value_or(kSemEquivalente);
}

struct Decodificado {
  char32_t cp = 0;
  std::size_t tamanho = 1;  // bytes consumidos
  bool valido = false;
};

bool Continuacao(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Decodifica uma sequência UTF-8; uma sequência inválida consome só os bytes que já se viu
// que pertencem a ela (o maior prefixo válido), para que o texto seguinte não se perca.
Decodificado DecodificaUtf8(std::string_view texto, std::size_t pos) {
  const auto lider = static_cast<unsigned char>(texto[pos]);
  Decodificado d;
  if (lider < 0x80) return {lider, 1, true};
  std::size_t extras = 0;
  char32_t minimo = 0;
  if (lider >= 0xC2 && lider <= 0xDF) {
    extras = 1, minimo = 0x80, d.cp = lider & 0x1F;
  } else if (lider >= 0xE0 && lider <= 0xEF) {
    extras = 2, minimo = 0x800, d.cp = lider & 0x0F;
  } else if (lider >= 0xF0 && lider <= 0xF4) {
    extras = 3, minimo = 0x10000, d.cp = lider & 0x07;
  } else {
    return d;
  }
  for (std::size_t i = 1; i <= extras; ++i) {
    if (pos + i >= texto.size() || !Continuacao(static_cast<unsigned char>(texto[pos + i]))) {
      d.tamanho = i;
      return d;
    }
    d.cp = (d.cp << 6) | (static_cast<unsigned char>(texto[pos + i]) & 0x3F);
  }
  d.tamanho = extras + 1;
  d.valido = d.cp >= minimo && d.cp <= 0x10FFFF && !(d.cp >= 0xD800 && d.cp <= 0xDFFF);
  return d;
}

}  // namespace

std::optional<char> ByteCp1252Exato(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < 32; ++i) {
    if (kFaixa80a9F[i] == cp) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

char32_t PontoDeCodigoCp1252(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kFaixa80a9F[byte - 0x80];
  return byte;
}

std::string Cp1252ParaUtf8(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size() + texto.size() / 4);
  for (char c : texto) AcrescentaUtf8(saida, PontoDeCodigoCp1252(static_cast<unsigned char>(c)));
  return saida;
}

std::string Utf8ParaCp1252(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  std::size_t pos = 0;
  while (pos < texto.size()) {
    const Decodificado d = DecodificaUtf8(texto, pos);
    saida.push_back(d.valido ? ByteCp1252(d.cp) : kSemEquivalente);
    pos += d.tamanho;
  }
  return saida;
}

std::wstring Cp1252ParaLargo(std::string_view texto) {
  std::wstring largo;
  largo.reserve(texto.size());
  for (char c : texto) {
    largo.push_back(static_cast<wchar_t>(PontoDeCodigoCp1252(static_cast<unsigned char>(c))));
  }
  return largo;
}

std::string LargoParaCp1252(std::wstring_view largo) {
  std::string texto;
  texto.reserve(largo.size());
  for (wchar_t u : largo) texto.push_back(ByteCp1252(static_cast<char32_t>(u)));
  return texto;
}

}  // namespace quiramo
