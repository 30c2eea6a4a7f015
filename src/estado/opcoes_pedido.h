#pragma once

#include <string>
#include <vector>

#include "estado/configuracao.h"

namespace quiramo {

// O que o usuário pediu: a configuração e os parâmetros da linha de comando. Fixo durante uma
// conversão.
struct OpcoesPedido {
  Configuracao config;

  // Os parâmetros da linha de comando; a posição 0 é o próprio programa.
  std::vector<std::string> parametros;
  int ParamCount() const {
    return parametros.empty() ? 0 : static_cast<int>(parametros.size()) - 1;
  }
  std::string ParamStr(int posicao) const {
    return posicao >= 0 && posicao < static_cast<int>(parametros.size()) ? parametros[posicao]
                                                                         : std::string();
  }
};

}  // namespace quiramo
