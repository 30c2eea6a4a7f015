#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quiramo {

// Um log que um pedido achou: os registros lidos dele e as linhas que deram. Um log numerado que
// ficou de fora (o tamanho não dá registros inteiros) tem o tamanho em `bytes_fora`, e nada lido.
struct LogDoPedido {
  std::string caminho;
  long long lidos = 0;
  long long gravados = 0;
  std::optional<std::uint64_t> bytes_fora;

  bool operator==(const LogDoPedido&) const = default;
};

}  // namespace quiramo
