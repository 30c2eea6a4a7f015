#include "platform/texto_cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace quiramo {
namespace {

TEST(TextoCp1252, TodoByteVaiEVoltaSemPerda) {
  std::string todos;
  for (int b = 0; b < 256; ++b) todos.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ParaCp1252(Cp1252ParaUtf8(todos)), todos);
}

TEST(TextoCp1252, ConverteAFaixa80a9FEOsAcentosPelaTabelaDoWindows) {
  struct Caso {
    std::string cp1252;
    std::string utf8;
  };
  const Caso casos[] = {
      {"\x80", "\xE2\x82\xAC"},          // €
      {"\x8A\x9A", "\xC5\xA0\xC5\xA1"},  // Š š
      {"\x93\x94", "\xE2\x80\x9C\xE2\x80\x9D"},
      {"\x99", "\xE2\x84\xA2"},  // ™
      {"\x9F", "\xC5\xB8"},      // Ÿ
      // Os cinco bytes indefinidos passam para os controles C1 de mesmo valor.
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
      {"Servi\xe7o", "Servi\xC3\xA7o"},
      {"N\xe3o foi poss\xedvel", "N\xC3\xA3o foi poss\xC3\xADvel"},
      {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(Cp1252ParaUtf8(caso.cp1252), caso.utf8) << caso.cp1252;
    EXPECT_EQ(Utf8ParaCp1252(caso.utf8), caso.cp1252) << caso.cp1252;
  }
}

TEST(TextoCp1252, OQueNaoTemEquivalenteOuNaoEUtf8ViraInterrogacao) {
  struct Caso {
    std::string utf8;
    std::string cp1252;
  };
  const Caso casos[] = {
      {"\xE6\x97\xA5", "?"},        // ideograma
      {"\xF0\x9F\x98\x80x", "?x"},  // fora do plano básico
      {"\xC2\x80", "?"},            // C1 que a página define como €, não como U+0080
      {"a\xFF"
       "b",
       "a?b"},        // byte que nunca aparece em UTF-8
      {"\xC3", "?"},  // sequência cortada no fim
      {"\xE2\x82"
       "A",
       "?A"},                 // cortada no meio: o ASCII seguinte não se perde
      {"\xC0\xAF", "??"},     // forma longa demais
      {"\xED\xA0\x80", "?"},  // metade de par substituto
  };
  for (const Caso& caso : casos) EXPECT_EQ(Utf8ParaCp1252(caso.utf8), caso.cp1252);
}

}  // namespace
}  // namespace quiramo
