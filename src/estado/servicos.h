#pragma once

#include <string>

#include "estado/gravador_saida.h"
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

  void Mostra(IconeMensagem icone, const std::string& texto) const {
    mensagens.Mostra(icone, texto);
  }
};

}  // namespace quiramo
