#include "app/arquivo_anterior.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/instalacao.h"

namespace quiramo::teste {
namespace {

// O que um pedido que não trocou o nome final diz dele: o arquivo anterior que ficou, ou que
// nada foi gravado quando não havia nenhum; um dispositivo recebe as linhas direto e não tem
// arquivo anterior de que falar.
TEST(ArquivoAnterior, DizOQueFicouNoNomeFinal) {
  InstalacaoTeste inst;
  const std::string final = inst.Caminho("saida/log_0914.txt");
  inst.GravaArquivo("saida/log_0914.txt", "do pedido anterior\r\n");
  EXPECT_EQ(ComArquivoAnterior("Falhou.", final),
            "Falhou. O arquivo anterior [" + final + "] ficou como estava.");
  std::filesystem::remove(final);
  EXPECT_EQ(ComArquivoAnterior("Falhou.", final),
            "Falhou. O arquivo [" + final + "] n\xe3o foi gravado.");
#ifndef _WIN32
  if (std::filesystem::exists("/dev/null")) {
    EXPECT_EQ(ComArquivoAnterior("Falhou.", "/dev/null"), "Falhou.");
  }
#endif
}

}  // namespace
}  // namespace quiramo::teste
