#include "apresentacao/controles.h"

namespace quiramo::apresentacao {

std::string TextoDoMedidor(const Medidor& medidor) {
  const std::string porcentagem = std::to_string(medidor.posicao) + "%";
  return medidor.legenda.empty() ? porcentagem : medidor.legenda + "  " + porcentagem;
}

}  // namespace quiramo::apresentacao
