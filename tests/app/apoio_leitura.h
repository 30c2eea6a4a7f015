#pragma once

#include <map>
#include <optional>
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

// A saída do inspetor numa faixa de registros, um bloco por registro, na ordem.
std::vector<std::string> BlocosDoInspetor(const std::string& saida);
// A linha que um bloco diz gravada, em Windows-1252, na forma pedida ou, sem forma, na primeira
// que ele mostra; vazio quando o registro não vira linha.
std::string LinhaDoBloco(const std::string& bloco, std::optional<bool> separadores = {});

}  // namespace quiramo::teste
