// As mensagens da linha de comando como chegam ao terminal (UTF-8).

#include "app/saida_terminal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/instalacao.h"
#include "support/pasta_temporaria.h"

namespace quiramo::teste {
namespace {

std::string MostraNoTerminal(const std::string& texto) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.Caminho() + "/stderr";
  std::FILE* arquivo = std::fopen(caminho.c_str(), "wb");
  EXPECT_NE(arquivo, nullptr);
  SaidaTerminal(arquivo).Mostra(IconeMensagem::Erro, texto);
  std::fclose(arquivo);
  return LeArquivoInteiro(caminho);
}

TEST(SaidaTerminalTeste, TextoDoProgramaEmWindows1252ECaminhoDoSistemaEmUtf8) {
  struct Caso {
    const char* texto;
    const char* terminal;
  } casos[] = {
      {"N\xe3o foi poss\xedvel gerar [/tmp/x.txt].",
       "Quiramo: N\u00e3o foi poss\u00edvel gerar [/tmp/x.txt].\n"},
      // O caminho veio do sistema em UTF-8 e não é convertido outra vez.
      {"N\xe3o foi poss\xedvel gerar [/srv/relat\xc3\xb3rios/a\xc3\xa7\xc3\xa3o/x.txt].",
       "Quiramo: N\u00e3o foi poss\u00edvel gerar [/srv/relat\u00f3rios/a\u00e7\u00e3o/x.txt].\n"},
      // Letras acentuadas seguidas, em Windows-1252, e símbolos da faixa 0x80-0x9F.
      {"Configura\xe7\xe3o \x80 \x96", "Quiramo: Configura\u00e7\u00e3o \u20ac \u2013\n"},
      // Começo de sequência UTF-8 sem continuação, no meio e no fim: Windows-1252.
      {"\xc3 \xe2\x82 \xc3", "Quiramo: \u00c3 \u00e2\u201a \u00c3\n"},
      // Formas que o UTF-8 não admite (longa demais, substituto) também.
      {"\xc0\xaf \xed\xa0\x80", "Quiramo: \u00c0\u00af \u00ed\u00a0\u20ac\n"},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(MostraNoTerminal(caso.texto), caso.terminal) << caso.texto;
  }
}

}  // namespace
}  // namespace quiramo::teste
