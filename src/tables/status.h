#pragma once

namespace quiramo {

struct Contexto;

// Nomes de status da transação.

// Nome do status do registro padrão em ctx.campos.status_trn, sempre com 9 caracteres.
void TrataStatus(Contexto& ctx);
// Nome do status do registro Stone, sem brancos acrescentados.
void TrataStatusStone(Contexto& ctx);

}  // namespace quiramo
