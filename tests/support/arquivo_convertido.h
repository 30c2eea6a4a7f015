#pragma once

#include <string>
#include <vector>

#include "app/programa.h"
#include "support/servicos_falsos.h"

namespace quiramo::teste {

// As linhas do arquivo convertido, sem o CRLF. O que sobrar depois do último CRLF (uma linha
// sem fim de linha) vai para `resto`.
std::vector<std::string> LinhasCrlf(const std::string& texto, std::string& resto);

// As colunas de uma linha com separadores (sem o CRLF): os valores entre aspas ou nus, sem o
// "; " (ou ";") que os segue.
std::vector<std::string> SeparaColunas(const std::string& corpo);

// Conclui o arquivo convertido que t.AbreConvertido abriu (como a etapa final do condutor) e
// devolve o que ficou no nome final: vazio quando nada ficou (um arquivo sem linhas não troca o
// nome final).
std::string FechaELeConvertido(ProgramaTeste& t);

// A execução fechou o log corrente: não há handle e o arquivo abre exclusivo de novo.
bool LogFechado(const Programa& ctx);

}  // namespace quiramo::teste
