// As mensagens da linha de comando como chegam ao terminal (UTF-8).

#include "app/saida_terminal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/nomes_sistema.h"
#include "support/instalacao.h"
#include "support/pasta_temporaria.h"
#include "support/so_posix.h"

namespace quiramo::teste {
namespace {

// Sends the text through a real stream and returns the bytes that reached the file, including the
// prefix and line end that Mostra adds. The file is closed before it is read back because stdio
// may still hold the bytes in its buffer until then.
std::string MostraNoTerminal(const std::string& texto) {
  PastaTemporaria pasta;
  const std::string caminho = pasta.Caminho() + "/stderr";
  std::FILE* arquivo = std::fopen(caminho.c_str(), "wb");
  EXPECT_NE(arquivo, nullptr);
  SaidaTerminal(arquivo).Mostra(IconeMensagem::Erro, texto);
  std::fclose(arquivo);
  return LeArquivoInteiro(caminho);
}

// Input is converted byte by byte, so 0x80 becomes U+20AC and 0x96 becomes U+2013.
TEST(SaidaTerminalTeste, TodoTextoDoMotorEWindows1252) {
  QUIRAMO_SO_POSIX(teste::kUtf8);
  struct Caso {
    const char* texto;
    const char* terminal;
  } casos[] = {
      {"N\xe3o foi poss\xedvel gerar [/tmp/x.txt].",
       "Quiramo: N\u00e3o foi poss\u00edvel gerar [/tmp/x.txt].\n"},
      // Letras acentuadas seguidas e símbolos da faixa 0x80-0x9F.
      {"Configura\xe7\xe3o \x80 \x96", "Quiramo: Configura\u00e7\u00e3o \u20ac \u2013\n"},
      // Bytes que formariam UTF-8 também são Windows-1252: "Ã³" continua "Ã³".
      {"\xc3\xb3 \xc3", "Quiramo: \u00c3\u00b3 \u00c3\n"},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(MostraNoTerminal(caso.texto), caso.terminal) << caso.texto;
  }
}

TEST(SaidaTerminalTeste, CaminhoDigitadoEmUtf8ApareceComoFoiDigitado) {
  QUIRAMO_SO_POSIX(teste::kUtf8);
  const char* argv[] = {"quiramo", "-d/srv/relat\xc3\xb3rios/a\xc3\xa7\xc3\xa3o"};
  // Index 1 skips the program name and substr(2) drops "-d". By this point the path must already
  // be in Windows-1252, with "ó" as the single byte F3; left as C3 B3, it would come out as "Ã³".
  const std::string pasta = ArgumentosDoSistema(2, argv)[1].substr(2);
  EXPECT_EQ(
      MostraNoTerminal("N\xe3o foi poss\xedvel gerar [" + pasta + "/x.txt]."),
      "Quiramo: N\u00e3o foi poss\u00edvel gerar [/srv/relat\u00f3rios/a\u00e7\u00e3o/x.txt].\n");
}

// Num terminal, o andamento de uma conversão se reescreve na mesma linha, só quando muda, e some
// antes de cada mensagem e no fim; fora dele (um arquivo, um pipe, o diário do systemd) nenhum
// caractere de controle chega, só as mensagens.
TEST(SaidaTerminalTeste, AndamentoSoNumTerminalESomeAntesDeCadaMensagem) {
  const auto apaga = [](const std::string& linha) {
    return "\r" + std::string(linha.size(), ' ') + "\r";
  };
  // Fora do console, o Windows recebe as mensagens com CRLF, como os programas dele leem.
#ifdef _WIN32
  const std::string fim_de_linha = "\r\n";
#else
  const std::string fim_de_linha = "\n";
#endif
  const std::string cheio = "Quiramo: 100% (14/09, log_0914.dat)";
  const std::string seguinte = "Quiramo: 100% (15/09, log_0915.001)";
  const std::string curta = "Quiramo: 7%";
  struct Caso {
    bool terminal;
    std::string esperado;
  } casos[] = {
      {true, "\rQuiramo: 0% (14/09, log_0914.dat)\rQuiramo: 40% (14/09, log_0914.dat)\r" + cheio +
                 apaga(cheio) + "Quiramo: fim" + fim_de_linha + "\r" + seguinte + "\r" + curta +
                 std::string(seguinte.size() - curta.size(), ' ') + apaga(curta)},
      {false, "Quiramo: fim" + fim_de_linha},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.terminal);
    PastaTemporaria pasta;
    const std::string caminho = pasta.Caminho() + "/stderr";
    std::FILE* arquivo = std::fopen(caminho.c_str(), "wb");
    ASSERT_NE(arquivo, nullptr);
    {
      SaidaTerminal saida(arquivo, caso.terminal);
      PainelTerminal painel(saida);
      painel.Posiciona(10);  // antes do primeiro log não há o que mostrar
      painel.Posiciona(0);
      painel.DefineLogLido("14/09", "/kavor/log/empresas/00000002/log_0914.dat");
      painel.Posiciona(40);
      painel.Posiciona(40);
      painel.Posiciona(100);
      saida.Mostra(IconeMensagem::Informacao, "fim");
      painel.DefineLogLido("15/09", "/kavor/log/log_0915.001");
      // Uma linha mais curta cobre com brancos o resto da anterior.
      saida.Andamento("Quiramo: 7%");
    }
    std::fclose(arquivo);
    EXPECT_EQ(LeArquivoInteiro(caminho), caso.esperado);
  }
}

}  // namespace
}  // namespace quiramo::teste
