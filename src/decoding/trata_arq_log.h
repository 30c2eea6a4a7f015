#pragma once

namespace quiramo {

struct Contexto;

// A sequência de decodificação de um registro padrão.

void TrataArqLog(Contexto& ctx);

}  // namespace quiramo
