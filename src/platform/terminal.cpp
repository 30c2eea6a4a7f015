/*
 * Forwards terminal output, terminal detection and console calls unchanged to namespace sistema,
 * keeping no state here.
 */
#include "platform/terminal.h"

#include "platform/sistema/sistema.h"

namespace quiramo {

bool EscreveNoTerminal(std::FILE* destino, std::string_view texto) {
  return sistema::EscreveTerminal(destino, texto);
}

bool EhTerminal(std::FILE* destino) {
  // Without the sistema:: qualifier this would call itself and recurse endlessly.
  return sistema::EhTerminal(destino);
}

void SoltaConsolePropria() {
  sistema::SoltaConsolePropria();
}

void LigaConsoleDoChamador() {
  sistema::LigaConsoleDoChamador();
}

}  // namespace quiramo
