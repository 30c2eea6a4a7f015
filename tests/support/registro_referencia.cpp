/*
 * Starts from the RegistroPadrao defaults and overrides what the reference case fixes; fields not
 * named here, such as cod_processamento "002000" and modo_entrada "021", keep the constructor's
 * values.
 */
#include "support/registro_referencia.h"

namespace quiramo::teste {

RegistroPadrao RegistroExemplo() {
  RegistroPadrao r;
  r.cod_empresa("00000001")
      .cod_documento("123456")
      .nsu_tef("004321")
      .cod_terminal("PDV00001")
      .nsu_host("000987654")
      .cod_status(4)
      .cod_resposta("00")
      .cod_trn(32)
      .data_local("0315")
      .hora_local("143005")
      .num_cartao_bruto("123456******7890")
      .valor("12345")
      .num_parcelas("")
      .cod_autorizacao("A1B2C3")
      .cod_rede(3);
  return r;
}

}  // namespace quiramo::teste
