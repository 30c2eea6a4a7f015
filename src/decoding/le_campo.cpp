/*
 * Copies one text field from raw record bytes into a string of its own.
 */
#include "decoding/le_campo.h"

namespace quiramo {

std::string LeCampo(std::span<const std::uint8_t> registro, std::size_t deslocamento,
                    std::size_t max_caracteres) {
  std::string texto;
  // An offset at or past the record's end skips the loop and yields empty text.
  for (std::size_t i = deslocamento; i < registro.size() && texto.size() < max_caracteres; ++i) {
    if (registro[i] == 0) break;
    texto.push_back(static_cast<char>(registro[i]));
  }
  return texto;
}

}  // namespace quiramo
