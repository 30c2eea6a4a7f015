/*
 * Hands the whole replacement to the system layer and passes its result back.
 */
#include "platform/gravacao_atomica.h"

#include "platform/sistema/sistema.h"

namespace quiramo {

bool GravaArquivoAtomico(const std::string& caminho, std::string_view conteudo) {
  return sistema::SubstituiConteudo(caminho, conteudo);
}

}  // namespace quiramo
