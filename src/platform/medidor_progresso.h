#pragma once

#include <cstddef>
#include <cstdint>

namespace quiramo {

class SaidaProgresso;

// A parte do medidor (de 0 a 100) que cabe a um trecho do pedido. O pedido inteiro enche o
// medidor uma vez só: cada dia é uma parte igual dele, cada pasta uma parte do dia e cada log
// uma parte da pasta; assim o medidor nunca volta atrás no meio de um período.
struct FaixaProgresso {
  double inicio = 0;
  double largura = 100;

  // A parte `indice` (de 0) de `total` partes iguais desta faixa.
  FaixaProgresso Parte(std::size_t indice, std::size_t total) const {
    if (total == 0) return *this;
    const double fatia = largura / static_cast<double>(total);
    return FaixaProgresso{inicio + fatia * static_cast<double>(indice), fatia};
  }
};

// O medidor da janela durante a leitura de um log: a posição é a fração já lida do arquivo
// dentro da faixa do log, e só é mandada à janela quando muda (um log grande tem centenas de
// milhares de registros e a janela não precisa de um aviso por registro).
class MedidorLog {
 public:
  MedidorLog(SaidaProgresso& progresso, std::uint64_t tamanho_arquivo, FaixaProgresso faixa = {});

  // Soma `bytes` ao que já foi lido do arquivo (o cabeçalho incluído).
  void Avanca(std::size_t bytes);
  // O fim bem-sucedido da leitura: o fim da faixa.
  void Completa();

 private:
  void Posiciona(int posicao);
  void AnotaProximaMudanca();

  SaidaProgresso& progresso_;
  std::uint64_t tamanho_;
  FaixaProgresso faixa_;
  std::uint64_t lidos_ = 0;
  int ultima_ = -1;
  // Antes deste tanto de bytes lidos a posição não muda (AnotaProximaMudanca).
  double antes_da_mudanca_ = 0;
};

}  // namespace quiramo
