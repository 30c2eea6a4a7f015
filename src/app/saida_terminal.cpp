#include "app/saida_terminal.h"

#include "platform/texto_cp1252.h"

namespace quiramo {

void SaidaTerminal::Mostra(IconeMensagem, const std::string& texto) {
  // O motor guarda os textos em Windows-1252; o terminal espera UTF-8.
  const std::string linha = std::string(kTituloMensagens) + ": " + Cp1252ParaUtf8(texto) + "\n";
  std::fputs(linha.c_str(), destino_);
  std::fflush(destino_);
}

}  // namespace quiramo
