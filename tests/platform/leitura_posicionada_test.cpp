#include "platform/leitura_posicionada.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "support/bytes_padrao.h"
#include "support/instalacao.h"
#include "support/so_posix.h"

namespace quiramo {
namespace {

using teste::BytesPadrao;

// O trecho lido, ou "falhou" quando a leitura falhou (o que não é o fim do arquivo).
std::string LeEm(const LeitorPosicionado& arquivo, std::uint64_t deslocamento,
                 std::size_t quantidade) {
  std::string trecho(quantidade, '\0');
  const std::optional<std::size_t> lidos = arquivo.LeEm(deslocamento, trecho.data(), quantidade);
  if (!lidos) return "falhou";
  trecho.resize(*lidos);
  return trecho;
}

class LeituraPosicionadaTeste : public ::testing::Test {
 protected:
  teste::InstalacaoTeste inst;
};

// O mesmo arquivo pelo nome na pasta aberta do log e pelo caminho completo: cada leitura traz só o
// trecho pedido, em qualquer ordem, cortado pelo fim do arquivo, e nada (sem falha) depois dele.
TEST_F(LeituraPosicionadaTeste, TrazSoOTrechoPedidoPelaPastaOuPeloCaminho) {
  const std::string bytes = BytesPadrao(5000);
  inst.GravaArquivo("log/ext_0914.125", bytes);
  const PastaLeitura pasta(inst.Caminho("log"));
  const PastaLeitura sem_pasta;
  struct Caso {
    const PastaLeitura& pasta;
    std::string nome;
  } casos[] = {{pasta, "ext_0914.125"}, {sem_pasta, inst.Caminho("log/ext_0914.125")}};
  for (const Caso& c : casos) {
    const std::optional<LeitorPosicionado> arquivo =
        LeitorPosicionado::Abre(c.pasta, c.pasta.Prepara(c.nome));
    ASSERT_TRUE(arquivo) << c.nome;
    EXPECT_EQ(LeEm(*arquivo, 2314, 745), bytes.substr(2314, 745)) << c.nome;
    EXPECT_EQ(LeEm(*arquivo, 0, 118), bytes.substr(0, 118)) << c.nome;
    EXPECT_EQ(LeEm(*arquivo, 4800, 745), bytes.substr(4800)) << c.nome;
    EXPECT_EQ(LeEm(*arquivo, 6000, 10), "") << c.nome;
  }
}

// O que não é arquivo de registros não se deixa ler, nem prende a conversão: uma pasta, uma
// fila ou um dispositivo com o nome do arquivo de extensão, e o arquivo que não existe.
TEST_F(LeituraPosicionadaTeste, PastaFilaDispositivoOuArquivoAusenteNaoAbrem) {
  inst.CriaPasta("log/ext_0914.125");
  const PastaLeitura pasta(inst.Caminho("log"));
  const auto Le = [&](const std::string& nome) {
    const std::optional<LeitorPosicionado> arquivo =
        LeitorPosicionado::Abre(pasta, pasta.Prepara(nome));
    return arquivo ? LeEm(*arquivo, 0, 10) : "não abriu";
  };
  EXPECT_EQ(Le("ext_0914.005"), "não abriu");
  EXPECT_EQ(Le("ext_0914.125"), "não abriu");
#ifndef _WIN32
  // Sem escritor do outro lado, uma abertura comum da fila esperaria para sempre; o dispositivo
  // daria zeros como se fossem registros gravados pelo servidor.
  ASSERT_EQ(::mkfifo(inst.Caminho("log/ext_0914.021").c_str(), 0600), 0);
  EXPECT_EQ(Le("ext_0914.021"), "não abriu");
  std::filesystem::create_symlink("/dev/zero", inst.Caminho("log/ext_0914.004"));
  EXPECT_EQ(Le("ext_0914.004"), "não abriu");
#endif
}

}  // namespace
}  // namespace quiramo
