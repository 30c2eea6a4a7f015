#include "app/gera_txt_medidor.h"

#include <algorithm>

#include "platform/progresso.h"

namespace quiramo {

namespace {
constexpr int kCheio = 100;
}  // namespace

MedidorLog::MedidorLog(SaidaProgresso& progresso, std::uint64_t tamanho_arquivo)
    : progresso_(progresso), tamanho_(tamanho_arquivo) {}

void MedidorLog::Avanca(std::size_t bytes) {
  lidos_ += bytes;
  if (tamanho_ == 0) return;
  // O servidor pode ter crescido o log depois que ele foi medido: o medidor para no cheio.
  const std::uint64_t fracao = std::min<std::uint64_t>(lidos_ * kCheio / tamanho_, kCheio);
  Posiciona(static_cast<int>(fracao));
}

void MedidorLog::Completa() {
  Posiciona(kCheio);
}

void MedidorLog::Posiciona(int posicao) {
  if (posicao == ultima_) return;
  ultima_ = posicao;
  progresso_.Posiciona(posicao);
}

}  // namespace quiramo
