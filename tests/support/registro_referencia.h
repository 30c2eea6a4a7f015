#pragma once

#include "support/registros.h"

namespace quiramo::teste {

// O registro do exemplo de referência: empresa 00000001, documento 123456, NSU 004321,
// terminal PDV00001, NSU do autorizador 000987654, status 4 com resposta 00, código 32, data
// 0315, hora 143005, cartão já mascarado 123456******7890, valor 12345, autorização A1B2C3,
// rede 3. O CNPJ da empresa (11111111000100) fica no arquivo da empresa da instalação.
RegistroPadrao RegistroExemplo();

}  // namespace quiramo::teste
