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
  if (tamanho_ == 0 || static_cast<double>(lidos_) < antes_da_mudanca_) return;
  // O servidor pode ter crescido o log depois que ele foi medido: o medidor para no fim da faixa.
  const double fracao = std::min(static_cast<double>(lidos_) / static_cast<double>(tamanho_), 1.0);
  Posiciona(Arredonda(faixa_.inicio + fracao * faixa_.largura));
  AnotaProximaMudanca();
}

// A posição só cresce com o que foi lido: até a fração em que ela chegaria à seguinte, nem é
// preciso fazer a conta de novo. O limite fica um pouco antes do exato (a conta em ponto
// flutuante erra nas últimas casas), e assim a posição mostrada é a mesma de fazer a conta a cada
// registro, só que feita umas cem vezes por log em vez de uma por registro.
void MedidorLog::AnotaProximaMudanca() {
  antes_da_mudanca_ = 0;
  if (!(faixa_.largura > 0)) return;
  const double fracao = (ultima_ + 1 - kFolga - faixa_.inicio) / faixa_.largura;
  const double margem = 1e-9 + 1e-12 / faixa_.largura;
  antes_da_mudanca_ = (fracao - margem) * static_cast<double>(tamanho_) - 1;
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
