#pragma once

#include "estado/estado_execucao.h"
#include "estado/opcoes_pedido.h"
#include "estado/referencias.h"
#include "estado/registro_corrente.h"
#include "estado/servicos.h"

namespace quiramo {

// O que o processo guarda, separado pelo tempo de vida: a instalação e as referências (do
// início ao fim), as opções do pedido, o estado da execução e o registro corrente. Só o início,
// o condutor e as janelas o veem inteiro; cada rotina abaixo deles recebe as partes que lê e a
// parte que escreve.
struct Programa {
  explicit Programa(Servicos s) : servicos(s) {}

  Servicos servicos;
  Referencias ref;
  OpcoesPedido opcoes;
  EstadoExecucao exec;
  RegistroCorrente atual;
};

}  // namespace quiramo
