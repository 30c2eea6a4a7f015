#pragma once

#include "estado/registro_corrente.h"
#include "estado/registro_log.h"

namespace quiramo {

// Os códigos do registro padrão corrente pelos quais as regras de rede e de transação decidem.

inline int CodRede(const RegistroCorrente& atual) {
  return atual.reg.Byte(padrao::cod_rede);
}
// Com sinal, como o servidor grava; as redes estendidas conhecidas são todas positivas.
inline int CodRedeExt(const RegistroCorrente& atual) {
  return atual.reg.I16(padrao::cod_rede_ext);
}
inline int CodTrn(const RegistroCorrente& atual) {
  return atual.reg.Byte(padrao::cod_trn);
}

}  // namespace quiramo
