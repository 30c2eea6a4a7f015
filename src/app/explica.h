#pragma once

#include <cstdio>

namespace quiramo {

struct Programa;

// quiramo --explica <log> <número do registro> [-e<empresa>] [-x] [-n]
//
// Mostra em `saida` como a conversão lê um registro: os campos crus, cada passo na ordem em que
// roda, com o que deu e por quê, se a linha é gravada (ou o motivo de não ser) e a linha exata.
// É a conversão de `quiramo -dMMDD -CONFIG [-e<empresa>]` (com -n, a do modo explícito com todas
// as chaves desligadas) aplicada só a esse registro: os mesmos passos, nada gravado. Espera os
// parâmetros em ctx.opcoes.linha e a pasta atual na pasta conv; devolve o código de saída.
int ExecutaExplica(Programa& ctx, std::FILE* saida);

}  // namespace quiramo
