#include "output/linha_padrao.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
void MontaLinha(Contexto& ctx) {}

}  // namespace quiramo
