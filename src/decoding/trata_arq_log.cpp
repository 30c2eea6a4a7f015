#include "decoding/trata_arq_log.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
void TrataArqLog(Contexto& ctx) {}

}  // namespace quiramo
