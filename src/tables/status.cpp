#include "tables/status.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
void TrataStatus(Contexto& ctx) {}
void TrataStatusStone(Contexto& ctx) {}

}  // namespace quiramo
