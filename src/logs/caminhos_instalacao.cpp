#include "logs/caminhos_instalacao.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
std::string ExtraiDirRaiz(const std::string& caminho) {
  return caminho;
}
void DefineCaminhos(Contexto&, const std::string&) {}
bool LeComunicCnf(Contexto&) {
  return false;
}

}  // namespace quiramo
