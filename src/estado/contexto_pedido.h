#pragma once

#include "estado/andamento_pedido.h"
#include "estado/contexto_registro.h"
#include "estado/log_corrente.h"
#include "estado/opcoes_pedido.h"
#include "estado/pedido_conversao.h"
#include "estado/rastro_conversao.h"
#include "estado/referencias.h"
#include "estado/saida_linhas.h"
#include "estado/servicos.h"

namespace quiramo {

// Um pedido em curso, parte por parte, como o condutor o passa às execuções sobre cada log e aos
// montadores de linha: as referências e as opções (fixas enquanto ele dura: a passada Stone da
// geração automática combinada tem as suas), o que foi pedido, o que ele acumula, o log corrente,
// por onde as linhas saem e o rastro de quem só lê.
struct ContextoPedido {
  const Referencias& ref;
  const OpcoesPedido& opcoes;
  const Servicos& servicos;
  const PedidoConversao& pedido;
  AndamentoPedido& andamento;
  LogCorrente& log;
  // O arquivo convertido; nenhum quando há rastro (as linhas vão para ele).
  SaidaLinhas* saida = nullptr;
  RastroConversao* rastro = nullptr;

  ContextoRegistro Registro() const { return {log, rastro}; }
};

}  // namespace quiramo
