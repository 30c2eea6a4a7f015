#pragma once

namespace quiramo {

// O medidor de progresso da janela principal, de 0 a 100.
class SaidaProgresso {
 public:
  virtual ~SaidaProgresso() = default;
  virtual void Posiciona(int posicao) = 0;
  virtual void Habilita(bool habilitado) = 0;
};

}  // namespace quiramo
