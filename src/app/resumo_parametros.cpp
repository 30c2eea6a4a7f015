/*
 * Reads the day, `--csv` and the shared reading options in any order, then accepts the request
 * only with exactly one positional that passes the day check; otherwise it returns an error text
 * with the usage line.
 */
#include "app/resumo_parametros.h"

#include "app/leitura_instalacao.h"
#include "app/linha_comando.h"

namespace quiramo {

namespace {

constexpr const char* kUsoResumo = " Uso: quiramo --resumo <MMDD> [-e<empresa>] [--csv] [-n].";

}  // namespace

std::variant<ParametrosResumo, std::string> LeParametrosResumo(
    const std::vector<std::string>& parametros) {
  ParametrosResumo lidos;
  std::vector<std::string> posicionais;
  for (std::size_t i = 2; i < parametros.size(); ++i) {
    const std::string& parametro = parametros[i];
    if (parametro == "--csv") {
      lidos.csv = true;
    } else if (!LeOpcaoDeLeitura(parametro, lidos.empresa, lidos.sem_configuracao)) {
      // Unknown options land here as well and, beside the day, fail the count below.
      posicionais.push_back(parametro);
    }
  }
  if (posicionais.size() != 1) return std::string("O resumo precisa do dia.") + kUsoResumo;
  if (!DiaSemAnoExiste(posicionais[0])) {
    return TextoDiaInvalido(posicionais[0]) + kUsoResumo;
  }
  lidos.mmdd = posicionais[0];
  return lidos;
}

}  // namespace quiramo
