#pragma once

namespace quiramo {

struct Contexto;

// Abreviação do modo de entrada.

// ctx.valores.sufixo_modo_entrada a partir do modo de entrada do registro.
void TrataModoEntrada(Contexto& ctx);

}  // namespace quiramo
