#include "app/gera_txt_stone.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
bool Gera_txt_Stone(Contexto& ctx) {
  return false;
}

}  // namespace quiramo
