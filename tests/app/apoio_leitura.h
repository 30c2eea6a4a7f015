#pragma once

#include <map>
#include <string>
#include <vector>

#include "apoio_app.h"

namespace quiramo::teste {

// Apoio dos testes do inspetor de registros e do resumo do dia, que só leem a instalação.

// Cada arquivo sob `pasta` (caminho relativo) com os seus bytes: duas fotos iguais dizem que
// nada foi criado, mudado ou apagado.
std::map<std::string, std::string> FotografaPasta(const std::string& pasta);

// As linhas de um arquivo convertido, sem o CRLF.
std::vector<std::string> LinhasConvertidas(const std::string& caminho);

// A linha que o inspetor mostra depois do título da forma (`separadores`), em Windows-1252;
// vazio quando ele não mostra essa forma.
std::string LinhaDoInspetor(const ExecucaoQuiramo& execucao, bool separadores);

}  // namespace quiramo::teste
