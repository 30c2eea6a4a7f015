#include "platform/leitor_registros.h"

namespace quiramo {

LeitorRegistros::LeitorRegistros(Arquivo& arquivo, std::size_t tamanho_registro,
                                 std::size_t registros_por_bloco)
    : arquivo_(arquivo),
      tamanho_(tamanho_registro),
      bloco_(tamanho_registro * registros_por_bloco) {}

std::span<const std::uint8_t> LeitorRegistros::Proximo() {
  if (posicao_ == fim_ && !EncheBloco()) return {};
  const std::span<const std::uint8_t> registro(bloco_.data() + posicao_, tamanho_);
  posicao_ += tamanho_;
  return registro;
}

bool LeitorRegistros::EncheBloco() {
  if (parou_ || tamanho_ == 0) return false;
  const std::size_t lidos = LeBlocoInteiro(arquivo_, bloco_);
  lidos_ += lidos;
  // Um bloco curto que acaba entre dois registros não encerra a leitura: como quem lê um
  // registro por vez, a próxima chamada tenta de novo e vê o que o servidor acrescentou desde
  // então. Sobra de registro, sim: a leitura para ali.
  parou_ = lidos % tamanho_ != 0;
  posicao_ = 0;
  fim_ = lidos - lidos % tamanho_;
  return fim_ != 0;
}

}  // namespace quiramo
