#include "app/busca_logs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/caminhos.h"
#include "support/instalacao.h"

namespace quiramo::teste {
namespace {

using Motivo = ProximoLog::Motivo;

// A busca de um dia numa pasta dá os arquivos do dia na ordem da listagem, com o caminho e a
// posição para o medidor, e diz por que parou: a pasta lida até o fim, ou encerrada por quem
// converte (um log diário que não rendeu dois registros).
TEST(BuscaLogsDoDia, DaOsArquivosDoDiaEDizPorQueParou) {
  InstalacaoTeste inst;
  for (const char* nome : {"log_0914.dat", "log_0914.001", "log_0915.dat", "log_0914.045"}) {
    inst.GravaArquivo(std::string("log/") + nome, "");
  }
  const std::string pasta = inst.Caminho("log");

  BuscaLogsDoDia busca(pasta, "log_0914.*");
  std::vector<std::string> nomes;
  ProximoLog proximo = busca.Proximo();
  for (; proximo; proximo = busca.Proximo()) {
    EXPECT_EQ(proximo.caminho, JuntaCaminho(pasta, proximo.nome));
    EXPECT_EQ(proximo.indice, nomes.size());
    EXPECT_EQ(proximo.quantidade, 3u);
    nomes.push_back(proximo.nome);
  }
  EXPECT_EQ(nomes, (std::vector<std::string>{"log_0914.001", "log_0914.045", "log_0914.dat"}));
  EXPECT_EQ(proximo.motivo, Motivo::PastaLida);
  EXPECT_EQ(busca.Proximo().motivo, Motivo::PastaLida);

  BuscaLogsDoDia encerrada(pasta, "log_0914.*");
  ASSERT_TRUE(encerrada.Proximo());
  encerrada.Encerra();
  EXPECT_EQ(encerrada.Proximo().motivo, Motivo::PastaEncerrada);

  BuscaLogsDoDia sem_pasta(inst.Caminho("nao_existe"), "log_0914.*");
  EXPECT_EQ(sem_pasta.Proximo().motivo, Motivo::PastaLida);
}

}  // namespace
}  // namespace quiramo::teste
