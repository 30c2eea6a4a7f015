#pragma once

#include "app/contexto.h"
#include "decoding/registro_log.h"

namespace quiramo {

// Os códigos do registro padrão corrente pelos quais as regras de rede e de transação decidem.

inline int CodRede(const Contexto& ctx) {
  return ctx.reg.Byte(padrao::cod_rede);
}
// Com sinal, como o servidor grava; as redes estendidas conhecidas são todas positivas.
inline int CodRedeExt(const Contexto& ctx) {
  return ctx.reg.I16(padrao::cod_rede_ext);
}
inline int CodTrn(const Contexto& ctx) {
  return ctx.reg.Byte(padrao::cod_trn);
}

}  // namespace quiramo
