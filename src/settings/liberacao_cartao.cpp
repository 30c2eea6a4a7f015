/*
 * Reads a per-installation switch from an INI file and answers yes only when the stored value is
 * exactly "1"; a missing file or key means no.
 */
#include "settings/liberacao_cartao.h"

#include <string>

#include "estado/referencias.h"
#include "platform/arquivo_ini.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"

namespace quiramo {

bool LiberaMascaraClubCard(const Referencias& ref) {
  const std::string caminho = ref.caminhos.DirConfig + CaminhoNativo("\\KavorLiberacao.ini");
  if (!ArquivoExiste(caminho)) return false;
  return LeTextoIni(caminho, "ConsultaCartao", "23", "") == "1";
}

}  // namespace quiramo
