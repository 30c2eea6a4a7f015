#pragma once

#include <string>

namespace quiramo {

struct EstadoExecucao;
struct RegistroCorrente;

// Nomes de status da transação.

// Nome do status do registro padrão em atual.campos.status_trn, sempre com 9 caracteres.
void TrataStatus(const EstadoExecucao& exec, RegistroCorrente& atual);
// Nome do status do registro Stone, sem brancos acrescentados.
void TrataStatusStone(const EstadoExecucao& exec, RegistroCorrente& atual);
// O código de resposta de 3 caracteres do registro padrão; refaz antes o nome do status.
std::string ExtraiResposta(const EstadoExecucao& exec, RegistroCorrente& atual);

}  // namespace quiramo
