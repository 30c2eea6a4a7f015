#pragma once

#include <string>

#include "decoding/codigos_registro.h"
#include "estado/registro_corrente.h"
#include "estado/registro_log.h"
#include "platform/le_campo.h"

namespace quiramo {

// Os campos do registro padrão corrente que as regras de nome de rede consultam.

// A classe de cod_trn são seus quatro bits de cima: 2 débito, 3 crédito.
inline bool EhCodigoDebito(int cod_trn) {
  return cod_trn >= 32 && cod_trn <= 47;
}
inline bool EhCodigoCredito(int cod_trn) {
  return cod_trn >= 48 && cod_trn <= 63;
}

// O texto do cartão como a execução o deixou (desembaralhado e mascarado). A leitura segue a
// regra de LeCampo e pode passar para a área da rede quando o campo vem cheio.
inline constexpr std::size_t kMaxTextoCartao = 46;
inline std::string_view TextoCartaoRegistro(const RegistroCorrente& atual) {
  return LeCampo(atual.reg.Bytes(), padrao::num_cartao, kMaxTextoCartao);
}

}  // namespace quiramo
