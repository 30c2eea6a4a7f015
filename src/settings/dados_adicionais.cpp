#include "settings/dados_adicionais.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
void LeArqDadosAdicionais(Contexto&) {}
DadosAdicionais LeArquivoDadosAdicionais(Contexto&) {
  return {};
}
bool CriaArquivoDadosAdicionais(Contexto&, const DadosAdicionais&) {
  return false;
}
int LeAumentaTamNomeProduto(Contexto&) {
  return 0;
}

}  // namespace quiramo
