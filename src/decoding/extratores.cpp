#include "decoding/extratores.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
bool ExtraiEmpresa(Contexto& ctx) {
  return false;
}
bool ExtraiHora(Contexto& ctx) {
  return false;
}
bool ExtraiNsu(Contexto& ctx) {
  return false;
}
bool ExtraiTerminal(Contexto& ctx) {
  return false;
}
bool ExtraiAutorizacao(Contexto& ctx) {
  return false;
}
bool ExtraiTaxaServico(Contexto& ctx) {
  return false;
}
bool ExtraiDocCancel(Contexto& ctx) {
  return false;
}
bool ExtraiDocumento(Contexto& ctx) {
  return false;
}
bool ExtraiNsuHost(Contexto& ctx) {
  return false;
}
bool ExtraiIndicador(Contexto& ctx) {
  return false;
}
bool ExtraiValor(Contexto& ctx) {
  return false;
}
bool ExtraiParcelas(Contexto& ctx) {
  return false;
}
void ExtraiNomeTrnStone(Contexto& ctx) {}
void ExtraiNsuHostStone(Contexto& ctx) {}
void ExtraiCartaoStone(Contexto& ctx) {}
void ExtraiValorStone(Contexto& ctx) {}
std::string RetiraEspacos(std::string_view texto) {
  return {};
}

}  // namespace quiramo
