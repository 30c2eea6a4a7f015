#include "platform/medidor_progresso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

// O que o medidor mostra fazendo a conta inteira a cada avanço: a referência do que ele pode
// deixar de calcular.
std::vector<int> PosicoesAvancoAAvanco(std::uint64_t tamanho, FaixaProgresso faixa,
                                       std::size_t cabecalho, std::size_t passo,
                                       std::uint64_t total) {
  std::vector<int> posicoes;
  std::uint64_t lidos = 0;
  const auto mostra = [&](std::uint64_t bytes) {
    lidos += bytes;
    const double fracao = std::min(static_cast<double>(lidos) / static_cast<double>(tamanho), 1.0);
    const int p = static_cast<int>(std::floor(faixa.inicio + fracao * faixa.largura + 1e-6));
    if (posicoes.empty() || posicoes.back() != p) posicoes.push_back(p);
  };
  mostra(cabecalho);
  while (lidos + passo <= total) mostra(passo);
  return posicoes;
}

// Faixas de um pedido de vários dias, pastas e logs (terços, sétimos, pedaços estreitos), logs de
// poucos e de muitos registros e um log que cresceu depois de medido: o medidor manda à janela
// as mesmas posições, na mesma ordem, de quem faz a conta a cada registro.
TEST(MedidorLog, MostraAsMesmasPosicoesQueAContaACadaRegistro) {
  const FaixaProgresso pedido;
  const FaixaProgresso faixas[] = {
      pedido,
      pedido.Parte(1, 3),
      pedido.Parte(2, 3).Parte(6, 7),
      pedido.Parte(4, 7).Parte(2, 3).Parte(1, 9),
      pedido.Parte(999, 1000),
      {0, 0},
  };
  struct Log {
    std::size_t registro;
    std::uint64_t registros;
    std::uint64_t lidos;  // mais que o medido: o servidor gravou enquanto o log era lido
  };
  const Log logs[] = {
      {214, 1, 1}, {214, 3, 3}, {565, 97, 97}, {214, 40'000, 40'000}, {565, 1'001, 1'300}};
  for (const FaixaProgresso& faixa : faixas) {
    for (const Log& log : logs) {
      SCOPED_TRACE(testing::Message() << faixa.inicio << "+" << faixa.largura << ", "
                                      << log.registros << " de " << log.registro);
      const std::uint64_t tamanho = log.registro * (log.registros + 1);
      teste::ProgressoGravado progresso;
      MedidorLog medidor(progresso, tamanho, faixa);
      medidor.Avanca(log.registro);
      for (std::uint64_t r = 0; r < log.lidos; ++r) medidor.Avanca(log.registro);
      EXPECT_EQ(progresso.posicoes,
                PosicoesAvancoAAvanco(tamanho, faixa, log.registro, log.registro,
                                      log.registro * (log.lidos + 1)));
    }
  }
}

}  // namespace
}  // namespace quiramo
