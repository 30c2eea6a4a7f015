/*
 * Takes local time and waits from the sistema layer, with a fresh clock reading on each call.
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

// Replaces the inherited version, which would make two readings through Hoje and Agora.
Instante RelogioSistema::AgoraComData() const {
  const sistema::Momento agora = sistema::AgoraLocal();
  return Instante{agora.data, agora.hora};
}

void RelogioSistema::Espera(int milissegundos) {
  sistema::Espera(milissegundos);
}

}  // namespace quiramo
