#pragma once

#include "regras/escolhas.h"

namespace quiramo::instalador {

// A janela da instalação com interface: a pasta da instalação do servidor TEF (com o botão que
// abre o seletor de pastas), o atalho na área de trabalho e a tarefa diária, preenchidos com
// `inicial`. Só fecha com escolhas que ConfereEscolhas aceita (o motivo da recusa aparece nela);
// false quando o técnico cancela.
bool PerguntaEscolhas(const Pedido& inicial, Escolhas& escolhas);

}  // namespace quiramo::instalador
