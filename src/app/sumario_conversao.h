#pragma once

#include <string>

#include "app/desfecho_conversao.h"

namespace quiramo {

struct AndamentoPedido;

// A linha que a linha de comando escreve no fim de cada conversão, também no sucesso: o arquivo,
// as linhas gravadas, os logs lidos e os registros descartados. É o que o diário do systemd e o
// histórico do Agendador de Tarefas guardam de um dia bom.
std::string SumarioDaConversao(const AndamentoPedido& andamento, DesfechoConversao desfecho,
                               int codigo);

}  // namespace quiramo
