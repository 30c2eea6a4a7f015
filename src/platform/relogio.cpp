/*
 * Forwards to the system layer; Hoje and Agora read the clock separately, so a pair taken around
 * midnight can mix two days.
 */
#include "platform/relogio.h"

#include "platform/sistema/sistema.h"

namespace quiramo {

Data RelogioSistema::Hoje() const {
  return sistema::AgoraLocal().data;
}

HoraDoDia RelogioSistema::Agora() const {
  return sistema::AgoraLocal().hora;
}

void RelogioSistema::Espera(int milissegundos) {
  sistema::Espera(milissegundos);
}

}  // namespace quiramo
