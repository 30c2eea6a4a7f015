/*
 * Passes stop-signal setup, the stop query and broken-pipe handling straight to the sistema layer.
 */
#include "platform/parada.h"

#include "platform/sistema/sistema.h"

namespace quiramo {

void InstalaParadaPorSinal() {
  sistema::InstalaParadaPorSinal();
}

bool ParadaPedida() {
  return sistema::ParadaPedida();
}

void IgnoraPipeSemLeitor() {
  sistema::IgnoraPipeSemLeitor();
}

}  // namespace quiramo
