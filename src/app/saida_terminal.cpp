#include "app/saida_terminal.h"

#include "platform/terminal.h"

namespace quiramo {

// As mensagens do motor são Windows-1252 do começo ao fim (os parâmetros e os nomes do sistema
// de arquivos já entraram convertidos); a borda do terminal as converte.
void SaidaTerminal::Mostra(IconeMensagem, const std::string& texto) {
  EscreveNoTerminal(destino_, std::string(kTituloMensagens) + ": " + texto + "\n");
}

}  // namespace quiramo
