#include "platform/medidor_progresso.h"

#include <algorithm>
#include <cmath>

#include "platform/progresso.h"

namespace quiramo {

namespace {

// As faixas são divisões em ponto flutuante: sem a folga, três terços somariam 99,999... e o
// medidor terminaria o pedido em 99.
constexpr double kFolga = 1e-6;

int Arredonda(double posicao) {
  return static_cast<int>(std::floor(posicao + kFolga));
}

}  // namespace

MedidorLog::MedidorLog(SaidaProgresso& progresso, std::uint64_t tamanho_arquivo,
                       FaixaProgresso faixa)
    : progresso_(progresso), tamanho_(tamanho_arquivo), faixa_(faixa) {}

void MedidorLog::Avanca(std::size_t bytes) {
  lidos_ += bytes;
  if (tamanho_ == 0) return;
  // O servidor pode ter crescido o log depois que ele foi medido: o medidor para no fim da faixa.
  const double fracao = std::min(static_cast<double>(lidos_) / static_cast<double>(tamanho_), 1.0);
  Posiciona(Arredonda(faixa_.inicio + fracao * faixa_.largura));
}

void MedidorLog::Completa() {
  Posiciona(Arredonda(faixa_.inicio + faixa_.largura));
}

void MedidorLog::Posiciona(int posicao) {
  if (posicao == ultima_) return;
  ultima_ = posicao;
  progresso_.Posiciona(posicao);
}

}  // namespace quiramo
