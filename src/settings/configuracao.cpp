#include "settings/configuracao.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
bool LeArqConfiguracao(Contexto&) {
  return false;
}
void GravaArqConfiguracao(Contexto&, const ValoresDialogoConfiguracao&) {}

}  // namespace quiramo
