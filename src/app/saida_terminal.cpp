#include "app/saida_terminal.h"

#include "platform/texto_cp1252.h"

namespace quiramo {

// As mensagens do motor são Windows-1252 do começo ao fim (os parâmetros e os nomes do sistema
// de arquivos já entraram convertidos); o terminal fala UTF-8.
void SaidaTerminal::Mostra(IconeMensagem, const std::string& texto) {
  const std::string linha = std::string(kTituloMensagens) + ": " + Cp1252ParaUtf8(texto) + "\n";
  std::fputs(linha.c_str(), destino_);
  std::fflush(destino_);
}

}  // namespace quiramo
