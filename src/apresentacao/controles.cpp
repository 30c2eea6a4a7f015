/*
 * Builds Rotulo and Caixa values from texts moved in, leaving their other fields at the defaults,
 * and formats a Medidor as text.
 */
#include "apresentacao/controles.h"

#include <utility>

namespace quiramo::apresentacao {

Rotulo RotuloDe(std::string texto, std::string dica) {
  Rotulo rotulo;
  rotulo.texto = std::move(texto);
  rotulo.dica = std::move(dica);
  return rotulo;
}

Caixa CaixaDe(std::string texto) {
  Caixa caixa;
  caixa.texto = std::move(texto);
  return caixa;
}

std::string TextoDoMedidor(const Medidor& medidor) {
  const std::string porcentagem = std::to_string(medidor.posicao) + "%";
  // A legend "Log" at position 40 gives "Log  40%"; without a legend, just "40%".
  return medidor.legenda.empty() ? porcentagem : medidor.legenda + "  " + porcentagem;
}

}  // namespace quiramo::apresentacao
