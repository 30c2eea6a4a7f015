#pragma once

#include <string>

#include "estado/caminhos_instalacao.h"

namespace quiramo {

struct Referencias;

// `caminho` até o último separador, inclusive.
std::string ExtraiDirRaiz(const std::string& caminho);
// Preenche ref.caminhos a partir da pasta `pasta_atual`.
void DefineCaminhos(Referencias& ref, const std::string& pasta_atual);
// Lê COMUNIC.cnf em ref.id_comunic; true quando o arquivo existe e foi lido sem erro.
bool LeComunicCnf(Referencias& ref);

}  // namespace quiramo
