#pragma once

#include "estado/andamento_pedido.h"
#include "estado/contexto_pedido.h"
#include "estado/log_corrente.h"
#include "estado/opcoes_pedido.h"
#include "estado/pedido_conversao.h"
#include "estado/referencias.h"
#include "estado/registro_corrente.h"
#include "estado/servicos.h"
#include "estado/sessao.h"

namespace quiramo {

// O que o processo guarda, separado pelo tempo de vida e pelo dono: os serviços, a instalação e
// as referências (do início ao fim), as opções lidas da configuração e da linha de comando, a
// sessão (do início ao fim, entre um pedido e outro), o pedido e o que ele acumula (um pedido), o
// log corrente (uma execução) e o registro corrente. Só o início, o condutor e as janelas o veem
// inteiro; o condutor passa a cada execução e a cada linha as partes de um pedido
// (ContextoPedido), e cada passo abaixo dela recebe as partes que lê e a que escreve.
struct Programa {
  explicit Programa(Servicos s) : servicos(s) {}

  Servicos servicos;
  Referencias ref;
  OpcoesPedido opcoes;
  Sessao sessao;
  PedidoConversao pedido;
  AndamentoPedido andamento;
  LogCorrente log;
  RegistroCorrente atual;
};

// As partes de `ctx` que um pedido usa, com as opções fixas dele (`opcoes`: as de ctx, ou a cópia
// de uma passada da geração automática combinada) e as linhas indo para `saida` ou, quando há,
// para `rastro`.
inline ContextoPedido ContextoDe(Programa& ctx, const OpcoesPedido& opcoes, SaidaLinhas* saida,
                                 RastroConversao* rastro = nullptr) {
  return ContextoPedido{ctx.ref,       opcoes,  ctx.servicos, ctx.pedido,
                        ctx.andamento, ctx.log, saida,        rastro};
}

}  // namespace quiramo
