#include "app/gera_txt.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
bool Gera_txt(Contexto& ctx) {
  return false;
}

}  // namespace quiramo
