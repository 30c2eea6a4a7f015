#pragma once

#include <string>

#include "estado/gravador_saida.h"
#include "estado/historico_execucoes.h"
#include "estado/painel_conversao.h"
#include "platform/mensagens.h"
#include "platform/progresso.h"
#include "platform/relogio.h"

namespace quiramo {

// Os serviços da plataforma pelos quais o motor fala com o mundo.
struct Servicos {
  SaidaMensagens& mensagens;
  SaidaProgresso& progresso;
  Relogio& relogio;
  PainelConversao& painel;
  // Sem escolha, as linhas vão ao arquivo convertido pelo gravador dele; um teste põe aqui quem
  // o envolve (uma falha depois de N bytes, uma cópia na memória).
  EscolhaGravador* gravadores = nullptr;
  // Onde cada pedido terminado fica registrado; sem histórico, em lugar nenhum.
  HistoricoExecucoes* historico = nullptr;
  // Quem ouve também cada mensagem, enquanto um pedido dura (o registro dele no histórico guarda
  // as de erro).
  SaidaMensagens* ouvinte = nullptr;

  void Mostra(IconeMensagem icone, const std::string& texto) const {
    mensagens.Mostra(icone, texto);
    if (ouvinte != nullptr) ouvinte->Mostra(icone, texto);
  }
};

}  // namespace quiramo
