#pragma once

#include <cstddef>
#include <cstdint>

namespace quiramo {

class SaidaProgresso;

// O medidor da janela durante a leitura de um log: a posição é a fração já lida do arquivo,
// de 0 a 100, e só é mandada à janela quando muda (um log grande tem centenas de milhares de
// registros e a janela não precisa de um aviso por registro).
class MedidorLog {
 public:
  MedidorLog(SaidaProgresso& progresso, std::uint64_t tamanho_arquivo);

  // Soma `bytes` ao que já foi lido do arquivo (o cabeçalho incluído).
  void Avanca(std::size_t bytes);
  // O fim bem-sucedido da leitura: 100.
  void Completa();

 private:
  void Posiciona(int posicao);

  SaidaProgresso& progresso_;
  std::uint64_t tamanho_;
  std::uint64_t lidos_ = 0;
  int ultima_ = -1;
};

}  // namespace quiramo
