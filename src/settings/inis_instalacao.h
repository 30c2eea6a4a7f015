#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quiramo {

struct CaminhosInstalacao;

// Os INIs da pasta config que o programa lê. Um que existe mas não se deixa ler (em UTF-16,
// travado, sem permissão, uma fila ou uma pasta com o nome) vale como ausente para quem o lê; o
// início diz qual é, em vez de o programa seguir calado com as chaves de fábrica.

// Configuracao.ini só entra com `com_configuracao` (o modo explícito da linha de comando não o
// lê).
std::vector<std::string> InisDaInstalacao(const CaminhosInstalacao& caminhos,
                                          bool com_configuracao);
// O aviso sobre `caminho`; vazio quando ele não existe ou foi lido.
std::optional<std::string> AvisoIniIlegivel(const std::string& caminho);

}  // namespace quiramo
