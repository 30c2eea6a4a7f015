#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace quiramo {

// Cópias de textos curtos (os campos de um registro e as colunas de uma linha, quase todos com
// menos de 17 caracteres), feitas a cada campo de cada registro: até 16 bytes a cópia é feita em
// dois pedaços de tamanho fixo, que o compilador faz sem chamar memcpy, e a chamada custaria
// mais que a cópia. Os dois pedaços se sobrepõem no meio e nunca leem nem escrevem fora dos
// `n` bytes.

// O GCC, com os sanitizadores, segue caminhos de MoveCurto com um `n` que a chamada nunca passa
// (um texto constante de 7 bytes copiado em pedaços de 8, ou com mais de 16) e avisa de uma leitura
// fora do texto que não acontece; o AddressSanitizer confere as cópias de verdade.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif

namespace copia_curta {

template <typename Pedaco>
[[gnu::always_inline]] inline void MovePedacos(char* destino, const char* origem, std::size_t n) {
  // Os dois pedaços são lidos antes de escrever: a origem pode ser parte do destino.
  Pedaco inicio;
  Pedaco fim;
  std::memcpy(&inicio, origem, sizeof(Pedaco));
  std::memcpy(&fim, origem + n - sizeof(Pedaco), sizeof(Pedaco));
  std::memcpy(destino, &inicio, sizeof(Pedaco));
  std::memcpy(destino + n - sizeof(Pedaco), &fim, sizeof(Pedaco));
}

}  // namespace copia_curta

// Como memmove: `origem` e `destino` podem se sobrepor. `Maximo` é o maior `n` possível (a
// capacidade de um campo): os pedaços maiores que ele nem são compilados.
template <std::size_t Maximo = SIZE_MAX>
[[gnu::always_inline]] inline void MoveCurto(char* destino, const char* origem, std::size_t n) {
  if constexpr (Maximo > 16) {
    if (n > 16) {
      std::memmove(destino, origem, n);
      return;
    }
  }
  if constexpr (Maximo >= 8) {
    if (n >= 8) {
      copia_curta::MovePedacos<std::uint64_t>(destino, origem, n);
      return;
    }
  }
  if constexpr (Maximo >= 4) {
    if (n >= 4) {
      copia_curta::MovePedacos<std::uint32_t>(destino, origem, n);
      return;
    }
  }
  if constexpr (Maximo >= 2) {
    if (n >= 2) {
      copia_curta::MovePedacos<std::uint16_t>(destino, origem, n);
      return;
    }
  }
  if (n == 1) *destino = *origem;
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// `n` vezes o byte `c`.
[[gnu::always_inline]] inline void RepeteCurto(char* destino, std::size_t n, char c) {
  if (n > 16) {
    std::memset(destino, c, n);
    return;
  }
  const std::uint64_t oito = 0x0101010101010101ULL * static_cast<unsigned char>(c);
  char padrao[16];
  std::memcpy(padrao, &oito, 8);
  std::memcpy(padrao + 8, &oito, 8);
  MoveCurto<16>(destino, padrao, n);
}

}  // namespace quiramo
