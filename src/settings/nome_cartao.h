#pragma once

#include <optional>
#include <string>

namespace quiramo {

struct Referencias;

// Os nomes de cartão de rede própria que a instalação do servidor TEF define.

// ref.NomeCartaoClubCard de DirRaiz + "config\CLUBCARD.INI", [NomeCartao] nome; "Club Card"
// quando o arquivo ou a chave faltam. Lido uma vez, no início.
void LeNomeCartaoClubCard(Referencias& ref);

// O nome do cartão da rede CSU (58): [NomeCartao] Nome de DirConfig + "\CSU.INI" (padrão
// "CSU") em maiúsculas; vazio (nullopt) quando não há CSU.INI. Lido de novo a cada chamada.
std::optional<std::string> LeNomeCartaoCsu(const Referencias& ref);

}  // namespace quiramo
