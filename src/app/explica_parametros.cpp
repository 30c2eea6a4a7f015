/*
 * Turns the argument list into a log path, an inclusive range of record numbers and the options,
 * or into an error text ending with the usage line. Options may stand anywhere after the mode;
 * whatever is not recognised as one counts as positional, and exactly two positionals must remain.
 */
#include "app/explica_parametros.h"

#include "app/leitura_instalacao.h"
#include "platform/validadores.h"

namespace quiramo {

namespace {

// Mais dígitos que isso não cabe em nenhum log que um disco guarde.
constexpr std::size_t kMaxDigitosNumero = 15;

constexpr const char* kUsoExplica =
    " Uso: quiramo --explica <log> <n\xfamero do registro>[-<\xfaltimo>] [-e<empresa>] [-x] [-n].";

}  // namespace

// The length limit is tested before std::stoull, so the conversion cannot overflow and throw. "0"
// is refused, although `numero` has been written by then.
bool LeNumeroRegistro(const std::string& texto, std::uint64_t& numero) {
  if (texto.empty() || texto.size() > kMaxDigitosNumero || !SoDigitos(texto)) return false;
  numero = std::stoull(texto);
  return numero >= 1;
}

std::variant<ParametrosExplica, std::string> LeParametrosExplica(
    const std::vector<std::string>& parametros) {
  ParametrosExplica lidos;
  std::vector<std::string> posicionais;
  for (std::size_t i = 2; i < parametros.size(); ++i) {
    const std::string& parametro = parametros[i];
    if (parametro == "-x") {
      lidos.ambas_formas = true;
    } else if (!LeOpcaoDeLeitura(parametro, lidos.empresa, lidos.sem_configuracao)) {
      posicionais.push_back(parametro);
    }
  }
  if (posicionais.size() != 2) {
    return std::string("O inspetor precisa do log e do n\xfamero do registro.") + kUsoExplica;
  }
  lidos.log = posicionais[0];
  const std::string& numeros = posicionais[1];
  const std::size_t traco = numeros.find('-');
  const bool faixa = traco != std::string::npos;
  // "5" gives 5 and 5, "5-9" gives 5 and 9; "5-", "9-5" and "5-7-9" are refused.
  if (!LeNumeroRegistro(numeros.substr(0, traco), lidos.primeiro) ||
      !LeNumeroRegistro(faixa ? numeros.substr(traco + 1) : numeros, lidos.ultimo) ||
      lidos.ultimo < lidos.primeiro) {
    return "N\xfamero de registro inv\xe1lido: [" + numeros + "] no log [" + lidos.log +
           "]; os registros contam de 1, depois do cabe\xe7"
           "alho." +
           kUsoExplica;
  }
  return lidos;
}

}  // namespace quiramo
