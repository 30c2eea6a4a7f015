#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/programa.h"

namespace quiramo::teste {

// O embaralhamento do servidor TEF: o inverso exato de DesembaralhaCartao. `digitos` (no máximo
// `campo.size()` caracteres) é completado com NUL até o tamanho do campo e gravado embaralhado.
void EmbaralhaCartao(std::string_view digitos, std::span<std::uint8_t> campo,
                     const ConfigEmbaralhamento& cfg = {});

}  // namespace quiramo::teste
