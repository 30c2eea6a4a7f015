/*
 * Cuts a text field out of a record without copying it.
 */
#include "platform/le_campo.h"

#include <algorithm>
#include <cstring>

namespace quiramo {

std::string_view LeCampo(std::span<const std::uint8_t> registro, std::size_t deslocamento,
                         std::size_t max_caracteres) {
  // Must come before the subtraction below, which is unsigned and would wrap. With 10 bytes,
  // offset 8 and a maximum of 5, the limit is 2.
  if (deslocamento >= registro.size()) return {};
  const std::size_t limite = std::min(max_caracteres, registro.size() - deslocamento);
  const std::uint8_t* inicio = registro.data() + deslocamento;
  const void* nul = std::memchr(inicio, 0, limite);
  const std::size_t tamanho =
      nul == nullptr ? limite
                     : static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - inicio);
  return {reinterpret_cast<const char*>(inicio), tamanho};
}

}  // namespace quiramo
