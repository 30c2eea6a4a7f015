#pragma once

#include <cstdint>

#include "support/registros.h"

namespace quiramo::teste {

// O registro de partida dos testes de nome de transação: só o código e a rede; o resto vazio ou
// zero, para que cada caso mostre o campo que decide.
inline RegistroPadrao Trn(std::uint8_t codigo, std::uint8_t rede) {
  return RegistroPadrao()
      .cod_trn(codigo)
      .cod_rede(rede)
      .cod_status(2)
      .modo_entrada("")
      .cod_processamento("")
      .num_parcelas("");
}

}  // namespace quiramo::teste
