#pragma once

#include <cstddef>
#include <string>

namespace quiramo::teste {

// Bytes que mudam a cada posição, para que um deslocamento errado apareça na comparação.
inline std::string BytesPadrao(std::size_t tamanho) {
  std::string bytes(tamanho, '\0');
  for (std::size_t i = 0; i < tamanho; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
  return bytes;
}

}  // namespace quiramo::teste
