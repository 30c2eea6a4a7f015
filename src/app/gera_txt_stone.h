#pragma once

namespace quiramo {

struct OpcoesPedido;
struct Programa;
struct Referencias;

// A execução Stone sobre um log.

bool Gera_txt_Stone(Programa& ctx);

// O que a execução lê da instalação antes do primeiro registro (AumentaTamNomeProduto).
void PreparaExecucaoStone(const Referencias& ref, OpcoesPedido& opcoes);
// Um registro Stone já lido em ctx.reg_stone, do cartão à linha; false quando a gravação da
// linha falhou.
bool ConverteRegistroStone(Programa& ctx);

}  // namespace quiramo
