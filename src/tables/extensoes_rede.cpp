/*
 * Gives the extension readers fixed results: the text readers return an empty string,
 * EhCarneRedecard returns false and LeExtensaoSqcf returns at once. None of them opens a file,
 * looks at its arguments or changes ctx, so fields of the context keep the values they had before
 * the call, and the result is the same for every record.
 */
#include "tables/extensoes_rede.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
std::string LeExtensaoCielo(Contexto& ctx) {
  return {};
}
std::string LeExtensaoRedecard(Contexto& ctx) {
  return {};
}
bool EhCarneRedecard(Contexto& ctx) {
  return false;
}
std::string LeExtensaoGetNetLac(Contexto& ctx) {
  return {};
}
std::string LeExtensaoElavon(Contexto& ctx) {
  return {};
}
std::string LeExtensaoGlobalPayments(Contexto& ctx) {
  return {};
}
std::string LeExtensaoSysdata(Contexto& ctx) {
  return {};
}
std::string LeExtensaoSipagBin(Contexto& ctx, const std::string& rotulo) {
  return {};
}
std::string LeExtensaoMarketpay(Contexto& ctx) {
  return {};
}
std::string LeExtensaoVero(Contexto& ctx) {
  return {};
}
std::string LeExtensaoPagSeguro(Contexto& ctx) {
  return {};
}
std::string LeExtensaoSafra(Contexto& ctx) {
  return {};
}
std::string LeExtensaoRedeTicket(Contexto& ctx) {
  return {};
}
std::string LeExtensaoStarkCard(Contexto& ctx) {
  return {};
}
std::string LeExtensaoAdiq(Contexto& ctx) {
  return {};
}
std::string LeExtensaoOrgCard(Contexto& ctx) {
  return {};
}
void LeExtensaoSqcf(Contexto& ctx) {}

}  // namespace quiramo
