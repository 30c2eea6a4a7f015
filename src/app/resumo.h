#pragma once

#include <cstdio>

namespace quiramo {

struct Programa;

// quiramo --resumo <MMDD> [-e<empresa>] [--csv] [-n]
//
// Lê os logs que `quiramo -dMMDD -CONFIG [-e<empresa>]` leria (com -n, os do modo explícito com
// as chaves desligadas), com a própria conversão e sem gravar nada, e mostra em `saida`, por
// empresa e por rede, os registros lidos, os gravados, os descartados por motivo e a soma dos
// valores gravados por status; depois os totais. Texto alinhado, ou CSV com --csv. Devolve o
// código de saída: o de "nada convertido" quando o dia não tem log.
int ExecutaResumo(Programa& ctx, std::FILE* saida);

}  // namespace quiramo
