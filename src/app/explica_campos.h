#pragma once

#include <string>

#include "estado/registro_log.h"

namespace quiramo {

// Os campos crus de um registro, um por linha (deslocamento, tamanho, nome, valor), com os
// códigos de rede e de transação acompanhados do nome que as tabelas base lhes dão. O cartão
// aparece como a conversão o deixou no registro: mascarado.
std::string TextoCamposPadrao(const RegistroLog& registro);
std::string TextoCamposStone(const RegistroLogStone& registro);

}  // namespace quiramo
