#pragma once

#include <cstdint>
#include <span>
#include "estado/referencias.h"

namespace quiramo {

// O campo do cartão como o servidor TEF o embaralha.

// Reescreve no lugar o campo embaralhado em dígitos claros; um campo já claro fica como está.
void DesembaralhaCartao(std::span<std::uint8_t> campo, const ConfigEmbaralhamento& cfg);
// Desembaralha e deixa claros só os 6 primeiros e os 4 últimos caracteres.
void MascaraCartaoLog(std::span<std::uint8_t> campo, const ConfigEmbaralhamento& cfg);
// BlocoFinal de KavorLiberacao.ini só vale de 4 a 6 dígitos finais claros.
bool BlocoFinalValido(int bloco_final);
// Desembaralha; um cartão que começa por "407800" deixa claros os 6 primeiros e os
// `bloco_final` últimos (4 a 6), qualquer outro os 6 primeiros e os 4 últimos.
void MascaraCartaoBlocoFinal(std::span<std::uint8_t> campo, const ConfigEmbaralhamento& cfg,
                             int bloco_final);

}  // namespace quiramo
