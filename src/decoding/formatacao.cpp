#include "decoding/formatacao.h"

#include "app/contexto.h"

namespace quiramo {

// A implementar.
std::string FormataValor(std::string_view centavos) {
  return {};
}
std::string RetiraPontuacao(std::string_view texto) {
  return {};
}
std::string ExtraiResposta(Contexto& ctx) {
  return {};
}
void ExtraiCnpj(Contexto& ctx) {}
bool ExtraiCartao(Contexto& ctx) {
  return false;
}
bool LiberaMascaraClubCard(Contexto& ctx) {
  return false;
}

}  // namespace quiramo
