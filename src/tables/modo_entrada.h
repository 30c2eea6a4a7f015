#pragma once

namespace quiramo {

struct EstadoExecucao;
struct RegistroCorrente;

// Abreviação do modo de entrada.

// atual.valores.sufixo_modo_entrada a partir do modo de entrada do registro.
void TrataModoEntrada(const EstadoExecucao& exec, RegistroCorrente& atual);

}  // namespace quiramo
