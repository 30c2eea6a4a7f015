/*
 * Sorts the arguments after the mode into search field, reading options and positionals in one
 * loop and checks them only afterwards, so the day and the options may come in any order; a
 * refusal is a text ending with the usage line.
 */
#include "app/procura_parametros.h"

#include "app/leitura_instalacao.h"
#include "app/linha_comando.h"
#include "platform/validadores.h"

namespace quiramo {

namespace {

constexpr const char* kUsoProcura =
    " Uso: quiramo --procura <MMDD> --nsu <n> | --documento <n> [-e<empresa>] [-n].";

}  // namespace

std::variant<ParametrosProcura, std::string> LeParametrosProcura(
    const std::vector<std::string>& parametros) {
  ParametrosProcura lidos;
  std::vector<std::string> posicionais;
  int campos = 0;
  for (std::size_t i = 2; i < parametros.size(); ++i) {
    const std::string& parametro = parametros[i];
    if (parametro == "--nsu" || parametro == "--documento") {
      if (i + 1 >= parametros.size() || parametros[i + 1].empty()) {
        return "Falta o valor de " + parametro + "." + kUsoProcura;
      }
      lidos.campo = parametro == "--nsu" ? ParametrosProcura::Campo::Nsu
                                         : ParametrosProcura::Campo::Documento;
      lidos.valor = parametros[++i];
      // Counts occurrences, not distinct fields: `--nsu 1 --nsu 2` gives 2 and is refused below,
      // just like `--nsu 1 --documento 2`.
      ++campos;
    } else if (!LeOpcaoDeLeitura(parametro, lidos.empresa, lidos.sem_configuracao)) {
      // An option that LeOpcaoDeLeitura does not take lands here too, so a mistyped one beside the
      // day makes two positionals and is refused.
      posicionais.push_back(parametro);
    }
  }
  if (posicionais.size() != 1 || campos != 1) {
    return std::string("A procura precisa do dia e de um NSU ou de um documento.") + kUsoProcura;
  }
  if (!DiaSemAnoExiste(posicionais[0])) {
    return TextoDiaInvalido(posicionais[0]) + kUsoProcura;
  }
  if (lidos.campo == ParametrosProcura::Campo::Nsu && !SoDigitos(lidos.valor)) {
    return "NSU inv\xe1lido: [" + lidos.valor + "]; um NSU s\xf3 tem d\xedgitos." + kUsoProcura;
  }
  lidos.mmdd = posicionais[0];
  return lidos;
}

}  // namespace quiramo
