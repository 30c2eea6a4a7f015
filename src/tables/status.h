#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quiramo {

class RastroConversao;
struct RegistroCorrente;

// Nomes de status da transação.

// Nome do status do registro padrão em atual.campos.status_trn, sempre com 9 caracteres.
void TrataStatus(RastroConversao* rastro, RegistroCorrente& atual);
// Nome do status do registro Stone, sem brancos acrescentados.
void TrataStatusStone(RastroConversao* rastro, RegistroCorrente& atual);
// Um código de resposta de até três caracteres, guardado no próprio valor.
struct CodigoResposta {
  std::array<char, 3> texto{};
  std::size_t tamanho = 0;

  std::string_view str() const { return {texto.data(), tamanho}; }
  operator std::string_view() const { return str(); }  // NOLINT: conversão intencional
};

// O código de resposta de 3 caracteres do registro padrão.
CodigoResposta ExtraiResposta(const RegistroCorrente& atual);

}  // namespace quiramo
