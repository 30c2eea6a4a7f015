#pragma once

#include <cstdint>
#include <string_view>

namespace quiramo {

// Um código de até três caracteres como um número, para que comparar com cada linha de uma
// tabela seja uma instrução; o tamanho entra no número, e "01" não casa com "010". O que passa
// de três caracteres conta só pelos três primeiros e pelo tamanho.
constexpr std::uint32_t ChaveCodigo(std::string_view codigo) {
  std::uint32_t chave = static_cast<std::uint32_t>(codigo.size() & 0xFF);
  for (std::size_t i = 0; i < 3; ++i) {
    const auto c = i < codigo.size() ? static_cast<unsigned char>(codigo[i]) : 0u;
    chave = (chave << 8) | c;
  }
  return chave;
}

}  // namespace quiramo
