#pragma once

#include <cstdio>
#include <string>

#include "platform/mensagens.h"
#include "platform/progresso.h"

namespace quiramo {

// As mensagens de uma execução pela linha de comando: ninguém está diante da tela para fechar
// uma caixa, então cada mensagem vai para a saída de erro e a conversão segue sem esperar.
class SaidaTerminal : public SaidaMensagens {
 public:
  explicit SaidaTerminal(std::FILE* destino = stderr) : destino_(destino) {}
  void Mostra(IconeMensagem icone, const std::string& texto) override;

 private:
  std::FILE* destino_;
};

// Sem janela não há medidor: o progresso é descartado.
class ProgressoNulo : public SaidaProgresso {
 public:
  void Posiciona(int) override {}
  void Habilita(bool) override {}
};

}  // namespace quiramo
