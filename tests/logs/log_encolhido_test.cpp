#include "logs/log_encolhido.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/arquivos.h"
#include "support/instalacao.h"

namespace quiramo {
namespace {

// O log tem agora 1000 bytes. Diminuiu quando a leitura achou menos do que ele tinha no começo,
// ou quando agora ele tem menos do que a leitura achou; crescer nunca é diminuir.
TEST(LogEncolhido, DiminuiuSoQuandoFaltouOQueHaviaOuSumiuOQueFoiLido) {
  const teste::InstalacaoTeste inst;
  inst.GravaArquivo("log/log_0914.dat", std::string(1000, 'x'));
  const std::string caminho = inst.Caminho("log/log_0914.dat");
  std::optional<Arquivo> log = Arquivo::AbreLeitura(caminho, Compartilhamento::Compartilhado);
  ASSERT_TRUE(log);
  struct Caso {
    std::uint64_t no_comeco;
    std::uint64_t lidos;
    const char* aviso;  // o pedaço do meio do aviso; nullptr quando não diminuiu
  } casos[] = {
      {1000, 1000, nullptr},
      {500, 1000, nullptr},  // cresceu durante a leitura
      {500, 800, nullptr},   // e ainda cresce
      {0, 0, nullptr},
      {1500, 1000, "tinha 1500 bytes quando a leitura come\xe7ou, e s\xf3 1000 puderam ser lidos"},
      {1000, 1200, "1200 bytes foram lidos dele, e agora ele tem s\xf3 1000"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.no_comeco) + " " + std::to_string(caso.lidos));
    const std::optional<LogEncolhido> encolhido =
        ConfereLogEncolhido(caminho, *log, caso.no_comeco, caso.lidos);
    ASSERT_EQ(encolhido.has_value(), caso.aviso != nullptr);
    if (!encolhido) continue;
    EXPECT_EQ(encolhido->no_fim, 1000u);
    EXPECT_EQ(AvisoLogEncolhido(*encolhido),
              "O log [" + caminho + "] diminuiu durante a convers\xe3o: " + caso.aviso +
                  ". O servidor TEF nunca corta o log do dia: algu\xe9m o cortou, e faltam "
                  "registros dele.");
  }
}

}  // namespace
}  // namespace quiramo
