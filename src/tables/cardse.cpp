#include "tables/cardse.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
std::string LeExtensaoCardSE(Contexto& ctx) {
  return {};
}

}  // namespace quiramo
