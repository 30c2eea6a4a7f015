#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quiramo::teste {

// Um arquivo comum de verdade cuja leitura falha no meio, como um disco que falha: o
// /proc/self/mem do Linux lê a memória do próprio processo, e aqui ela é um arquivo de uma página
// mapeado em duas. A leitura que passa da primeira página para a segunda (além do fim do
// arquivo mapeado) devolve um erro de E/S. O mapeamento é só deste objeto: nada que o processo
// aloque depois cai no lugar da segunda página.
class LeituraQueFalha {
 public:
  LeituraQueFalha();
  ~LeituraQueFalha();
  LeituraQueFalha(const LeituraQueFalha&) = delete;
  LeituraQueFalha& operator=(const LeituraQueFalha&) = delete;

  // O arquivo a abrir ("/proc/self/mem").
  static std::string Caminho();
  // Onde a leitura deixa de dar certo, no arquivo de Caminho(); vazio fora do Linux ou quando o
  // mapeamento não pôde ser feito.
  std::optional<std::uint64_t> FimLegivel() const { return fim_legivel_; }

 private:
  void* mapa_ = nullptr;
  std::optional<std::uint64_t> fim_legivel_;
};

}  // namespace quiramo::teste
