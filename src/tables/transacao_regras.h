#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tables/transacao_entradas.h"

namespace quiramo::regras_trn {

// As regras de um código: recebem o nome base e o refinam. Cada regra que casa substitui o
// nome que as anteriores deram; "pare" é um return.
using RegrasCodigo = void (*)(EntradasTransacao& e, std::string& nome);

struct LinhaRegras {
  std::uint8_t codigo;
  RegrasCodigo aplica;
};

// Os códigos que têm regras, em ordem crescente de código.
std::span<const LinhaRegras> TabelaRegrasTransacao();

// As regras do código, ou nullptr quando o código fica com o nome base.
RegrasCodigo ProcuraRegras(std::uint8_t codigo);

}  // namespace quiramo::regras_trn
