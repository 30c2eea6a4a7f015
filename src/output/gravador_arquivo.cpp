/*
 * Gathers text in a block delivered once full or at Conclui; after one failed delivery, both calls
 * return false.
 */
#include "output/gravador_arquivo.h"

namespace quiramo {

GravadorArquivo::GravadorArquivo(std::optional<Arquivo>& arquivo) : arquivo_(arquivo) {
  bloco_.reserve(kTamanhoBloco);
}

bool GravadorArquivo::Escreve(std::string_view dados) {
  if (falhou_) return false;
  bloco_.append(dados);
  return bloco_.size() < kTamanhoBloco || Entrega();
}

bool GravadorArquivo::Conclui() {
  return !falhou_ && Entrega();
}

bool GravadorArquivo::Entrega() {
  if (bloco_.empty()) return true;
  const bool gravou = arquivo_ && arquivo_->Aberto() && arquivo_->Escreve(bloco_);
  // Emptied on failure too, so a lost block is never retried.
  bloco_.clear();
  falhou_ = !gravou;
  return gravou;
}

}  // namespace quiramo
