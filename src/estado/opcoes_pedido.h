#pragma once

#include "estado/configuracao.h"
#include "estado/opcoes_linha_comando.h"

namespace quiramo {

// O que o usuário pediu: a configuração e a linha de comando. Fixo durante uma
// conversão.
struct OpcoesPedido {
  Configuracao config;

  OpcoesLinhaComando linha;
};

}  // namespace quiramo
