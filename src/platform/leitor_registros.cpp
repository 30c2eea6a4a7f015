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
  // Depois de um registro incompleto ou de um erro, nada mais.
  if (parada_ == Parada::RegistroIncompleto || parada_ == Parada::ErroDeLeitura) return false;
  if (tamanho_ == 0) {
    parada_ = Parada::FimDoArquivo;
    return false;
  }
  const std::size_t lidos = LeBlocoInteiro(arquivo_, bloco_);
  lidos_ += lidos;
  posicao_ = 0;
  fim_ = lidos - lidos % tamanho_;
  // Um bloco curto que acaba entre dois registros não encerra a leitura: como quem lê um
  // registro por vez, a próxima chamada tenta de novo e vê o que o servidor acrescentou desde
  // então. Sobra de registro, sim: a leitura para ali.
  if (arquivo_.LeituraFalhou()) {
    parada_ = Parada::ErroDeLeitura;
  } else if (lidos % tamanho_ != 0) {
    parada_ = Parada::RegistroIncompleto;
    sobra_ = lidos % tamanho_;
  } else if (fim_ == 0) {
    parada_ = Parada::FimDoArquivo;
  } else {
    parada_ = Parada::Lendo;
  }
  return fim_ != 0;
}

}  // namespace quiramo
