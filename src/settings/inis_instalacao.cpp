#include "settings/inis_instalacao.h"

#include "estado/caminhos_instalacao.h"
#include "platform/arquivo_ini.h"
#include "platform/caminhos.h"
#include "settings/configuracao.h"

namespace quiramo {

namespace {

// Os que o início, a linha padrão e as regras de nome leem, além de Configuracao.ini.
constexpr const char* kInisDaConfig[] = {"Converte.ini", "Quiramo.ini",  "CLUBCARD.INI",
                                         "CSU.INI",      "RELKAVOR.INI", "KavorLiberacao.ini"};

}  // namespace

std::vector<std::string> InisDaInstalacao(const CaminhosInstalacao& caminhos,
                                          bool com_configuracao) {
  std::vector<std::string> inis;
  if (com_configuracao) inis.push_back(CaminhoConfiguracao(caminhos));
  for (const char* nome : kInisDaConfig) inis.push_back(JuntaCaminho(caminhos.DirConfig, nome));
  return inis;
}

std::optional<std::string> AvisoIniIlegivel(const std::string& caminho) {
  const ArquivoIni ini = ArquivoIni::Carrega(caminho);
  if (ini.Utf16()) {
    return "O arquivo [" + ini.Caminho() +
           "] est\xe1 gravado em UTF-16 (Unicode) e n\xe3o foi lido: abra-o no Bloco de Notas e "
           "salve-o de novo com a codifica\xe7\xe3o ANSI.";
  }
  if (ini.Legivel()) return std::nullopt;
  return "O arquivo [" + ini.Caminho() +
         "] n\xe3o p\xf4"
         "de ser lido: n\xe3o \xe9 um arquivo comum, ou est\xe1 travado ou sem permiss\xe3o de "
         "leitura.";
}

}  // namespace quiramo
