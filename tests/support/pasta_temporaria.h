#pragma once

#include <string>

namespace quiramo::teste {

// Uma pasta nova na pasta temporária do sistema, apagada com tudo o que tiver quando o objeto sai
// de cena.
class PastaTemporaria {
 public:
  PastaTemporaria();
  ~PastaTemporaria();
  PastaTemporaria(const PastaTemporaria&) = delete;
  PastaTemporaria& operator=(const PastaTemporaria&) = delete;

  // Caminho sem separador final.
  const std::string& Caminho() const { return caminho_; }

 private:
  std::string caminho_;
};

}  // namespace quiramo::teste
