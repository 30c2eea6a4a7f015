#include "tables/modo_entrada.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
void TrataModoEntrada(Contexto& ctx) {}

}  // namespace quiramo
