/*
 * Builds a new ConfigEmbaralhamento from Quiramo.ini and replaces ref.embaralhamento with it, so
 * an absent key falls back to the struct's default, not to the previous setting.
 */
#include "settings/embaralhamento.h"

#include <string>

#include "estado/referencias.h"
#include "platform/arquivo_ini.h"
#include "platform/caminhos.h"

namespace quiramo {

void LeConfigEmbaralhamento(Referencias& ref) {
  const ArquivoIni ini =
      ArquivoIni::Carrega(ref.caminhos.DirConfig + CaminhoNativo("\\Quiramo.ini"));
  const std::string secao = "CartaoEmbaralhado";
  ConfigEmbaralhamento cfg;
  const std::string letra = ini.LeTexto(secao, "PrimeiraLetra", std::string(1, cfg.PrimeiraLetra));
  if (letra.size() == 1) cfg.PrimeiraLetra = letra[0];
  // Keeps the low eight bits instead of rejecting the number: 256 becomes 0 and -1 becomes 255.
  cfg.Deslocamento = ini.LeInteiro(secao, "Deslocamento", cfg.Deslocamento) & 0xFF;
  cfg.Mascara = ini.LeInteiro(secao, "Mascara", cfg.Mascara) & 0xFF;
  ref.embaralhamento = cfg;
}

}  // namespace quiramo
