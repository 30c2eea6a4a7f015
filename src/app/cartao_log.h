#pragma once

#include <cstdint>
#include <span>
#include "app/contexto.h"

namespace quiramo {

// O campo do cartão como o servidor TEF o embaralha.

// Reescreve no lugar o campo embaralhado em dígitos claros; um campo já claro fica como está.
void DesembaralhaCartao(std::span<std::uint8_t> campo, const ConfigEmbaralhamento& cfg);
// Desembaralha e deixa claros só os 6 primeiros e os 4 últimos caracteres.
void MascaraCartaoLog(std::span<std::uint8_t> campo, const ConfigEmbaralhamento& cfg);
// ctx.embaralhamento de DirConfig + "\Quiramo.ini", [CartaoEmbaralhado].
void LeConfigEmbaralhamento(Contexto& ctx);

}  // namespace quiramo
