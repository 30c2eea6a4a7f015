#include "logs/acesso_log.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
bool AbreArqDeLog(Contexto& ctx) {
  return false;
}
bool AbreArqDeLogStone(Contexto& ctx) {
  return false;
}
bool VerificaTamLogPadrao(Contexto& ctx, int numero) {
  return false;
}
std::optional<std::uint64_t> TamArquivo(const std::string& caminho) {
  return std::nullopt;
}
bool VerificarSeArqAberto(const std::string& caminho) {
  return false;
}

}  // namespace quiramo
