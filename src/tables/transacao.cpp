#include "tables/transacao.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
void TrataTransacao(Contexto& ctx) {}
bool EhConsultaOnline(Contexto& ctx) {
  return false;
}

}  // namespace quiramo
