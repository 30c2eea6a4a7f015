#include "output/linha_stone.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
void MontaLinhaStone(Contexto& ctx) {}
void TrataNomeProduto(Contexto& ctx) {}

}  // namespace quiramo
