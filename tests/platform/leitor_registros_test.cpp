#include "platform/leitor_registros.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/erro_de_leitura.h"
#include "support/instalacao.h"

namespace quiramo {
namespace {

constexpr std::size_t kTam = 5;
constexpr std::size_t kPorBloco = 3;

// Registros que diferem em cada byte: um registro trocado, repetido ou deslocado aparece.
std::string Registros(std::size_t quantos, std::size_t primeiro = 0) {
  std::string bytes;
  for (std::size_t r = primeiro; r < primeiro + quantos; ++r) {
    for (std::size_t i = 0; i < kTam; ++i) bytes += static_cast<char>('A' + (r * kTam + i) % 58);
  }
  return bytes;
}

std::vector<std::string> LeTodos(LeitorRegistros& leitor) {
  std::vector<std::string> lidos;
  for (auto r = leitor.Proximo(); !r.empty(); r = leitor.Proximo()) {
    lidos.emplace_back(r.begin(), r.end());
  }
  return lidos;
}

std::vector<std::string> Separados(const std::string& bytes) {
  std::vector<std::string> registros;
  for (std::size_t p = 0; p + kTam <= bytes.size(); p += kTam)
    registros.push_back(bytes.substr(p, kTam));
  return registros;
}

class LeitorRegistrosTeste : public ::testing::Test {
 protected:
  std::optional<Arquivo> Abre(const std::string& bytes) {
    inst.GravaArquivo("log.dat", bytes);
    return Arquivo::AbreLeitura(inst.Caminho("log.dat"), Compartilhamento::Compartilhado);
  }
  teste::InstalacaoTeste inst;
};

// Os tamanhos em volta das bordas do bloco (3 registros): cada registro inteiro sai uma vez, em
// ordem, e a sobra do fim nunca; o leitor diz se parou entre dois registros ou no meio de um, e
// quantos bytes deixou.
TEST_F(LeitorRegistrosTeste, EntregaOsRegistrosInteirosAtravessandoOsBlocos) {
  const std::size_t tamanhos[] = {
      0, 1, kTam - 1, kTam, 3 * kTam - 1, 3 * kTam, 3 * kTam + 2, 6 * kTam, 7 * kTam + 4};
  for (const std::size_t tamanho : tamanhos) {
    SCOPED_TRACE(tamanho);
    const std::string bytes = Registros(8).substr(0, tamanho);
    auto arquivo = Abre(bytes);
    ASSERT_TRUE(arquivo);
    LeitorRegistros leitor(*arquivo, kTam, kPorBloco);
    EXPECT_EQ(LeTodos(leitor), Separados(bytes));
    EXPECT_TRUE(leitor.Proximo().empty());
    const std::size_t sobra = tamanho % kTam;
    EXPECT_EQ(leitor.Parou(), sobra == 0 ? LeitorRegistros::Parada::FimDoArquivo
                                         : LeitorRegistros::Parada::RegistroIncompleto);
    EXPECT_EQ(leitor.Sobra(), sobra);
    EXPECT_EQ(leitor.Lidos(), tamanho);
  }
}

// Começa de onde o cabeçalho parou, sem pular nem repetir nada.
TEST_F(LeitorRegistrosTeste, ComecaNaPosicaoAtual) {
  const std::string bytes = Registros(5);
  auto arquivo = Abre(bytes);
  ASSERT_TRUE(arquivo);
  char cabecalho[kTam];
  ASSERT_EQ(arquivo->Le(cabecalho, kTam), kTam);
  LeitorRegistros leitor(*arquivo, kTam, kPorBloco);
  EXPECT_EQ(LeTodos(leitor), Separados(bytes.substr(kTam)));
}

// O servidor acrescenta registros enquanto o log é lido: o que chegou depois de um fim entre dois
// registros ainda é lido; depois de um registro incompleto, nada mais.
TEST_F(LeitorRegistrosTeste, ORegistroQueChegaDepoisSoContaSeOFimNaoForIncompleto) {
  auto arquivo = Abre(Registros(2));
  ASSERT_TRUE(arquivo);
  LeitorRegistros leitor(*arquivo, kTam, kPorBloco);
  ASSERT_EQ(LeTodos(leitor).size(), 2u);
  EXPECT_EQ(leitor.Parou(), LeitorRegistros::Parada::FimDoArquivo);
  inst.GravaArquivo("log.dat", Registros(4) + "xy");
  EXPECT_EQ(LeTodos(leitor), Separados(Registros(2, 2)));
  EXPECT_EQ(leitor.Parou(), LeitorRegistros::Parada::RegistroIncompleto);
  EXPECT_EQ(leitor.Sobra(), 2u);
  inst.GravaArquivo("log.dat", Registros(6));
  EXPECT_TRUE(leitor.Proximo().empty());
  EXPECT_EQ(leitor.Parou(), LeitorRegistros::Parada::RegistroIncompleto);
}

// Um erro do sistema no meio da leitura não é o fim do arquivo: os registros inteiros de antes
// dele saem, o leitor diz que parou num erro, e nada depois dele é lido.
TEST_F(LeitorRegistrosTeste, ErroDeLeituraNaoEhOFimDoArquivo) {
  const teste::LeituraQueFalha falha;
  if (!falha.FimLegivel()) GTEST_SKIP() << "sem um arquivo que falhe no meio (/proc/self/mem)";
  auto arquivo = Arquivo::AbreLeitura(falha.Caminho(), Compartilhamento::Compartilhado);
  ASSERT_TRUE(arquivo);
  ASSERT_TRUE(arquivo->Posiciona(*falha.FimLegivel() - 4 * kTam));
  LeitorRegistros leitor(*arquivo, kTam, kPorBloco);
  EXPECT_EQ(LeTodos(leitor).size(), 4u);
  EXPECT_EQ(leitor.Parou(), LeitorRegistros::Parada::ErroDeLeitura);
  EXPECT_EQ(leitor.Sobra(), 0u);
  EXPECT_EQ(leitor.Lidos(), 4 * kTam);
  EXPECT_TRUE(leitor.Proximo().empty());
}

}  // namespace
}  // namespace quiramo
