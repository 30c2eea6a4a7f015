#pragma once

#include <string>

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

  void Mostra(IconeMensagem icone, const std::string& texto) const {
    mensagens.Mostra(icone, texto);
  }
};

}  // namespace quiramo
