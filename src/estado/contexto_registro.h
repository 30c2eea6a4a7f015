#pragma once

#include "estado/log_corrente.h"
#include "estado/rastro_conversao.h"

namespace quiramo {

// O que um passo da decodificação de um registro lê fora dele: o log corrente (o dia e os arquivos
// de extensão dele) e o rastro, a quem o passo diz o porquê do que decidiu (nullptr na conversão,
// que só paga o teste do ponteiro).
struct ContextoRegistro {
  const LogCorrente& log;
  RastroConversao* rastro = nullptr;
};

}  // namespace quiramo
