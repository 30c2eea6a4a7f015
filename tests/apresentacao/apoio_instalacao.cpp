/*
 * Writes the settings, builds the log records and reads back the INI values that the window tests
 * share.
 */
#include "apoio_instalacao.h"

#include "platform/arquivo_ini.h"
#include "support/registros.h"

namespace quiramo::teste {

void GravaConfiguracao(const InstalacaoTeste& inst, const std::string& extras) {
  inst.CriaPasta("lst");
  // `extras` continues the [Configuracao] section, so its keys need a line each and a section
  // header in it would end that section.
  inst.GravaIni("config/Configuracao.ini", "[Configuracao]\nPathArqDestino=" + inst.Caminho("lst") +
                                               "\nIncluirSeparadores=1\n" + extras);
}

std::vector<RegistroLog> TresCompras() {
  return {RegistroPadrao().nsu_tef("000001"), RegistroPadrao().nsu_tef("000002"),
          RegistroPadrao().nsu_tef("000003")};
}

std::string ValorIni(const std::string& caminho, const std::string& secao,
                     const std::string& chave) {
  return ArquivoIni::Carrega(caminho).Le(secao, chave).value_or("<ausente>");
}

}  // namespace quiramo::teste
