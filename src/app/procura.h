#pragma once

#include <cstdio>

namespace quiramo {

struct Programa;

// quiramo --procura <MMDD> --nsu <n> | --documento <n> [-e<empresa>] [-n]
//
// Lê os logs que o resumo do dia leria (os de `quiramo -dMMDD -CONFIG [-e<empresa>]`; com -n, os do
// modo explícito com as chaves desligadas), com a própria conversão e sem gravar nada, e lista em
// `saida` cada registro com esse NSU (o do TEF no registro, ou o do autorizador na linha) ou esse
// documento: o log, o número do registro, se ele vira linha, e o `quiramo --explica` que o explica.
// Um número só de dígitos casa também com zeros à esquerda ("3" acha "000003"). Devolve o código
// de saída: o de "nada convertido" quando o dia não tem log ou nenhum registro casa.
int ExecutaProcura(Programa& ctx, std::FILE* saida);

}  // namespace quiramo
