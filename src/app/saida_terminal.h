#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "estado/painel_conversao.h"
#include "platform/mensagens.h"
#include "platform/progresso.h"

namespace quiramo {

// As mensagens de uma execução pela linha de comando: ninguém está diante da tela para fechar
// uma caixa, então cada mensagem vai para a saída de erro e a conversão segue sem esperar.
//
// Quando a saída de erro é um terminal, uma conversão longa mostra nela também uma linha de
// andamento, que se reescreve no lugar ("\r") e some antes de cada mensagem e no fim. Num arquivo
// ou num pipe (um script, o diário do systemd) ela nunca aparece: só as mensagens, sem caracteres
// de controle.
class SaidaTerminal : public SaidaMensagens {
 public:
  explicit SaidaTerminal(std::FILE* destino = stderr);
  // `andamento` diz se a linha de andamento aparece, em vez de perguntar ao sistema se `destino`
  // é um terminal.
  SaidaTerminal(std::FILE* destino, bool andamento);
  ~SaidaTerminal() override;
  SaidaTerminal(const SaidaTerminal&) = delete;
  SaidaTerminal& operator=(const SaidaTerminal&) = delete;

  void Mostra(IconeMensagem icone, const std::string& texto) override;
  // Troca a linha de andamento por `texto` (Windows-1252, sem fim de linha); nada quando ela não
  // aparece.
  void Andamento(const std::string& texto);
  // Apaga a linha de andamento, se há uma.
  void ApagaAndamento();

 private:
  std::FILE* destino_;
  bool andamento_;
  std::size_t mostrado_ = 0;  // o tamanho da linha de andamento na tela
};

// Sem janela não há medidor: o progresso é descartado.
class ProgressoNulo : public SaidaProgresso {
 public:
  void Posiciona(int) override {}
  void Habilita(bool) override {}
};

// O painel e o medidor de uma conversão pela linha de comando: guarda os valores como
// PainelMemoria e mostra o andamento (a porcentagem do pedido e o log que está sendo lido) na
// linha de andamento do terminal.
class PainelTerminal : public PainelMemoria, public SaidaProgresso {
 public:
  explicit PainelTerminal(SaidaTerminal& terminal) : terminal_(terminal) {}

  void DefineLogLido(const std::string& dia, const std::string& log) override;
  void Posiciona(int posicao) override;
  void Habilita(bool) override {}

 private:
  void Mostra();

  SaidaTerminal& terminal_;
  int posicao_ = 0;
  std::string dia_;
  std::string log_;
};

}  // namespace quiramo
