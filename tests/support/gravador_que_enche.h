#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>

#include "estado/gravador_saida.h"

namespace quiramo::teste {

// Passa adiante até `limite` bytes do pedido e falha daí em diante, como um disco que enche: o
// bloco que passa do limite vai pela metade, como numa gravação curta de verdade. Com o limite no
// tamanho exato, ou `falha_no_fim`, só a entrega final falha.
class GravadorQueEnche : public GravadorSaida {
 public:
  GravadorQueEnche(std::unique_ptr<GravadorSaida> seguinte, std::size_t limite, bool falha_no_fim)
      : seguinte_(std::move(seguinte)), limite_(limite), falha_no_fim_(falha_no_fim) {}

  bool Escreve(std::string_view dados) override {
    const std::size_t cabe = limite_ - std::min(limite_, passados_);
    passados_ += std::min(cabe, dados.size());
    if (dados.size() <= cabe) return seguinte_->Escreve(dados);
    seguinte_->Escreve(dados.substr(0, cabe));
    return false;
  }
  bool Conclui() override { return !falha_no_fim_ && seguinte_->Conclui(); }

 private:
  std::unique_ptr<GravadorSaida> seguinte_;
  std::size_t limite_;
  bool falha_no_fim_;
  std::size_t passados_ = 0;
};

}  // namespace quiramo::teste
