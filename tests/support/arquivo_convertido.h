#pragma once

#include <string>
#include <vector>

#include "app/programa.h"

namespace quiramo::teste {

// As linhas do arquivo convertido, sem o CRLF. O que sobrar depois do último CRLF (uma linha
// sem fim de linha) vai para `resto`.
std::vector<std::string> LinhasCrlf(const std::string& texto, std::string& resto);

// As colunas de uma linha com separadores (sem o CRLF): os valores entre aspas ou nus, sem o
// "; " (ou ";") que os segue.
std::vector<std::string> SeparaColunas(const std::string& corpo);

// Fecha o arquivo convertido do contexto (como o condutor no fim) e devolve o seu conteúdo.
std::string FechaELeConvertido(Programa& ctx);

// A execução fechou o log corrente: não há handle e o arquivo abre exclusivo de novo.
bool LogFechado(const Programa& ctx);

}  // namespace quiramo::teste
