#pragma once

#include "app/resultado_execucao.h"

namespace quiramo {

struct ContextoPedido;
struct LogCorrente;
struct Referencias;
struct RegistroCorrente;

// A execução Stone sobre o log corrente (c.log.ArqLogAtual), registro a registro em `atual`.

// Como Gera_txt, no layout Stone.
ResultadoExecucao Gera_txt_Stone(const ContextoPedido& c, RegistroCorrente& atual);

// O que a execução lê da instalação antes do primeiro registro (AumentaTamNomeProduto, em log).
void PreparaExecucaoStone(const Referencias& ref, LogCorrente& log);
// Um registro Stone já lido em atual.reg_stone, do cartão à linha; false quando a gravação da
// linha falhou.
bool ConverteRegistroStone(const ContextoPedido& c, RegistroCorrente& atual);

}  // namespace quiramo
