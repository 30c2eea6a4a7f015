#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/arquivos.h"
#include "platform/nomes_sistema.h"

namespace quiramo::teste {

// Troca a pasta atual do processo enquanto existe e volta para a anterior ao sair de cena,
// para que um teste que depende da pasta atual não contamine os seguintes. Os caminhos são os
// do motor (Windows-1252), como os que PastaAtual devolve.
class PastaAtualTrocada {
 public:
  explicit PastaAtualTrocada(const std::string& pasta) : anterior_(PastaAtual()) {
    if (!MudaPastaAtual(pasta)) throw std::runtime_error("a pasta atual n\xe3o mudou: " + pasta);
  }
  ~PastaAtualTrocada() {
    if (!MudaPastaAtual(anterior_)) std::abort();
  }
  PastaAtualTrocada(const PastaAtualTrocada&) = delete;
  PastaAtualTrocada& operator=(const PastaAtualTrocada&) = delete;

 private:
  std::string anterior_;
};

}  // namespace quiramo::teste
