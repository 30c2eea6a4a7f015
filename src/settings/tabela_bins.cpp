#include "settings/tabela_bins.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
void LeCodRedeIni(Contexto&) {}

}  // namespace quiramo
