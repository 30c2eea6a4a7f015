// O arquivo do histórico: onde fica, o acréscimo de uma linha de uma vez e o rodízio por tamanho.

#include "platform/historico_arquivo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "support/ambiente.h"
#include "support/instalacao.h"
#include "support/pasta_temporaria.h"
#include "support/so_posix.h"

namespace quiramo::teste {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCabecalho = "cabecalho\n";

std::vector<std::string> Linhas(const std::string& texto) {
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  for (std::size_t fim; (fim = texto.find('\n', inicio)) != std::string::npos; inicio = fim + 1) {
    linhas.push_back(texto.substr(inicio, fim - inicio));
  }
  return linhas;
}

TEST(HistoricoArquivoTeste, CriaAsPastasEOCabecalhoSoNoArquivoNovo) {
  PastaTemporaria tmp;
  const std::string pasta = tmp.Caminho() + "/estado/quiramo";

  ASSERT_TRUE(AcrescentaAoHistorico(pasta, kCabecalho, "um\n"));
  ASSERT_TRUE(AcrescentaAoHistorico(pasta, kCabecalho, "dois\n"));

  EXPECT_EQ(LeArquivoInteiro(pasta + "/" + kNomeHistorico), "cabecalho\num\ndois\n");
  EXPECT_EQ(LeHistorico(pasta), "cabecalho\num\ndois\n");
}

// A linha que levaria o arquivo além do limite vai para um arquivo novo, com o cabeçalho; o
// anterior fica inteiro em historico.1.log, e o de antes dele some: dois arquivos no máximo.
TEST(HistoricoArquivoTeste, RodizioGuardaUmArquivoAnteriorInteiro) {
  PastaTemporaria tmp;
  const std::string pasta = tmp.Caminho();
  constexpr std::uint64_t kLimite = 100;  // o cabeçalho (10 bytes) e três linhas de 30

  for (char c : std::string("abcdefg")) {
    ASSERT_TRUE(AcrescentaAoHistorico(pasta, kCabecalho, std::string(29, c) + "\n", kLimite));
    EXPECT_LE(fs::file_size(pasta + "/" + kNomeHistorico), kLimite);
  }

  const std::string gggg = std::string(29, 'g') + "\n";
  EXPECT_EQ(LeArquivoInteiro(pasta + "/" + kNomeHistorico), kCabecalho + gggg);
  EXPECT_EQ(LeArquivoInteiro(pasta + "/" + kNomeHistoricoAnterior),
            kCabecalho + std::string(29, 'd') + "\n" + std::string(29, 'e') + "\n" +
                std::string(29, 'f') + "\n");
  EXPECT_EQ(Linhas(LeHistorico(pasta)).size(), 6u);
  // Nem a trava do rodízio fica para trás.
  std::vector<std::string> nomes;
  for (const auto& entrada : fs::directory_iterator(pasta)) {
    nomes.push_back(entrada.path().filename().string());
  }
  std::sort(nomes.begin(), nomes.end());
  EXPECT_EQ(nomes, (std::vector<std::string>{kNomeHistoricoAnterior, kNomeHistorico}));
}

// Quatro gravadores ao mesmo tempo, com linhas maiores que um bloco do disco e que um PIPE_BUF:
// nenhuma linha sai misturada com outra nem se perde, e o cabeçalho aparece uma vez.
TEST(HistoricoArquivoTeste, GravacoesAoMesmoTempoNuncaSeMisturam) {
  PastaTemporaria tmp;
  const std::string pasta = tmp.Caminho();
  constexpr int kGravadores = 4;
  constexpr int kLinhas = 200;
  constexpr std::size_t kTamanho = 9000;
  std::vector<std::thread> gravadores;
  std::atomic<int> falhas{0};
  for (int g = 0; g < kGravadores; ++g) {
    gravadores.emplace_back([&, g] {
      const std::string linha = std::string(kTamanho, static_cast<char>('A' + g)) + "\n";
      for (int i = 0; i < kLinhas; ++i) {
        if (!AcrescentaAoHistorico(pasta, kCabecalho, linha, 1u << 30)) ++falhas;
      }
    });
  }
  for (std::thread& t : gravadores) t.join();
  EXPECT_EQ(falhas, 0);

  const std::vector<std::string> linhas = Linhas(LeHistorico(pasta));
  ASSERT_EQ(linhas.size(), 1u + kGravadores * kLinhas);
  EXPECT_EQ(linhas[0] + "\n", kCabecalho);
  int de_cada[kGravadores] = {};
  for (std::size_t i = 1; i < linhas.size(); ++i) {
    const std::string& linha = linhas[i];
    ASSERT_EQ(linha.size(), kTamanho) << "linha " << i;
    ASSERT_EQ(std::count(linha.begin(), linha.end(), linha[0]),
              static_cast<std::ptrdiff_t>(kTamanho))
        << "linha " << i << " misturada";
    ++de_cada[linha[0] - 'A'];
  }
  for (int g = 0; g < kGravadores; ++g) EXPECT_EQ(de_cada[g], kLinhas);
}

// Uma pasta que não pode ser criada (um arquivo no lugar dela) não grava, e diz isso.
TEST(HistoricoArquivoTeste, PastaQueNaoPodeSerCriadaFalha) {
  InstalacaoTeste inst;
  inst.GravaArquivo("ocupado", "um arquivo");
  EXPECT_FALSE(AcrescentaAoHistorico(inst.Caminho("ocupado/quiramo"), kCabecalho, "um\n"));
  EXPECT_FALSE(AcrescentaAoHistorico(inst.Caminho("ocupado"), kCabecalho, "um\n"));
  EXPECT_EQ(inst.Le("ocupado"), "um arquivo");
}

// O histórico só é gravado num arquivo comum: um atalho para um dispositivo no nome dele não
// recebe a linha, e a gravação diz que falhou.
TEST(HistoricoArquivoTeste, DispositivoNoNomeDoHistoricoNaoRecebeALinha) {
  QUIRAMO_SO_POSIX(kDispositivos);
  PastaTemporaria tmp;
  const std::string historico = tmp.Caminho() + "/" + kNomeHistorico;
  fs::create_symlink("/dev/null", historico);

  EXPECT_FALSE(AcrescentaAoHistorico(tmp.Caminho(), kCabecalho, "um\n"));
  EXPECT_TRUE(fs::is_symlink(historico));
  EXPECT_EQ(fs::read_symlink(historico), "/dev/null");
}

TEST(HistoricoArquivoTeste, VariavelEscolheAPastaRelativaAPastaAtual) {
  PastaTemporaria tmp;
  {
    const VariavelNoTeste variavel(kVariavelHistorico, tmp.Caminho() + "/meu/../historico");
    EXPECT_EQ(PastaDoHistorico(), CaminhoCanonico(tmp.Caminho() + "/historico"));
  }
  {
    const VariavelNoTeste variavel(kVariavelHistorico, "relativa");
    EXPECT_EQ(PastaDoHistorico(), JuntaCaminho(PastaAtual(), "relativa"));
  }
}

// A pasta de estado do usuário, pela convenção de cada sistema, quando a variável não diz outra.
TEST(HistoricoArquivoTeste, SemVariavelAPastaDeEstadoDoUsuario) {
  const VariavelNoTeste sem_variavel(kVariavelHistorico, std::nullopt);
#ifdef _WIN32
  {
    const VariavelNoTeste local("LOCALAPPDATA", "C:\\Users\\loja\\AppData\\Local");
    EXPECT_EQ(PastaDoHistorico(), "C:\\Users\\loja\\AppData\\Local\\Quiramo");
  }
  const VariavelNoTeste sem_local("LOCALAPPDATA", std::nullopt);
  EXPECT_EQ(PastaDoHistorico(), std::nullopt);
#else
  const VariavelNoTeste casa("HOME", "/home/loja");
  {
    const VariavelNoTeste estado("XDG_STATE_HOME", "/var/estado");
    EXPECT_EQ(PastaDoHistorico(), "/var/estado/quiramo");
  }
  {
    // Um XDG_STATE_HOME relativo não vale, pela convenção de pastas do XDG.
    const VariavelNoTeste estado("XDG_STATE_HOME", "estado");
    EXPECT_EQ(PastaDoHistorico(), "/home/loja/.local/state/quiramo");
  }
  const VariavelNoTeste sem_estado("XDG_STATE_HOME", std::nullopt);
  EXPECT_EQ(PastaDoHistorico(), "/home/loja/.local/state/quiramo");
  const VariavelNoTeste sem_casa("HOME", std::nullopt);
  EXPECT_EQ(PastaDoHistorico(), std::nullopt);
#endif
}

}  // namespace
}  // namespace quiramo::teste
