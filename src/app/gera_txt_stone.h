#pragma once

namespace quiramo {

struct Contexto;

// A execução Stone sobre um log.

bool Gera_txt_Stone(Contexto& ctx);

// O que a execução lê da instalação antes do primeiro registro (AumentaTamNomeProduto).
void PreparaExecucaoStone(Contexto& ctx);
// Um registro Stone já lido em ctx.reg_stone, do cartão à linha.
void ConverteRegistroStone(Contexto& ctx);

}  // namespace quiramo
