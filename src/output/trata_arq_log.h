#pragma once

namespace quiramo {

struct EstadoExecucao;
struct OpcoesPedido;
struct Referencias;
struct RegistroCorrente;

// A sequência de decodificação de um registro padrão.

void TrataArqLog(const Referencias& ref, const OpcoesPedido& opcoes, EstadoExecucao& exec,
                 RegistroCorrente& atual);

}  // namespace quiramo
