#include "support/embaralhador.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quiramo::teste {

void EmbaralhaCartao(std::string_view digitos, std::span<std::uint8_t> campo,
                     const ConfigEmbaralhamento& cfg) {
  const std::size_t tamanho = campo.size();
  std::vector<std::uint8_t> claro(tamanho, 0);
  for (std::size_t i = 0; i < digitos.size() && i < tamanho; ++i) {
    claro[i] = static_cast<std::uint8_t>(digitos[i]);
  }
  if (tamanho < 2 || claro[0] < '0' || claro[0] > '9') {
    std::copy(claro.begin(), claro.end(), campo.begin());
    return;
  }
  const int chave = claro[0] - '0';

  // A permutação troca pares disjuntos e não mexe na posição do meio, de onde vem o passo:
  // aplicá-la de novo a desfaz.
  const std::size_t meio = tamanho / 2;
  const std::size_t passo = 1 + claro[meio] % 3;
  for (std::size_t j = 1; j < meio; j += passo) {
    if (tamanho - j != meio) std::swap(claro[j], claro[tamanho - j]);
  }

  campo[0] = static_cast<std::uint8_t>(cfg.PrimeiraLetra + chave);
  int anterior = chave;
  for (std::size_t p = 1; p < tamanho; ++p) {
    const int misturado = claro[p] ^ cfg.Mascara ^ chave ^ anterior;
    campo[p] = static_cast<std::uint8_t>((misturado + cfg.Deslocamento) & 0xFF);
    anterior = campo[p];
  }
}

}  // namespace quiramo::teste
