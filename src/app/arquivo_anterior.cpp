#include "app/arquivo_anterior.h"

#include "platform/arquivos.h"

namespace quiramo {

std::string ComArquivoAnterior(std::string texto, const std::string& convertido) {
  // Um dispositivo recebe as linhas direto: não há arquivo anterior de que falar.
  if (EntradaEspecial(convertido)) return texto;
  if (ArquivoExiste(convertido)) {
    return texto + " O arquivo anterior [" + convertido + "] ficou como estava.";
  }
  return texto + " O arquivo [" + convertido + "] n\xe3o foi gravado.";
}

}  // namespace quiramo
