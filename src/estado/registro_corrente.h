#pragma once

#include <string>

#include "estado/campo_texto.h"
#include "estado/campos_transacao.h"
#include "estado/extensoes_lidas.h"
#include "estado/registro_log.h"

namespace quiramo {

// O que o passo do modo de entrada decidiu para o registro: o sufixo que o nome da transação
// leva e, na rede 125, o modo que ele leu da extensão Cielo.
struct ModoEntradaDecidido {
  CampoTexto<3> sufixo;
  CampoTexto<3> cielo;
};

// O registro sendo convertido: as imagens lidas do log (uma por layout), os campos decodificados
// dele, o modo de entrada decidido, os registros de extensão já lidos para ele e a linha
// montada dele.
struct RegistroCorrente {
  RegistroLog reg;
  RegistroLogStone reg_stone;
  CamposTransacao campos;
  ModoEntradaDecidido modo_entrada;
  mutable ExtensoesLidas extensoes_lidas;
  // Reaproveitada de um registro para o outro, para que montar uma linha não aloque.
  std::string linha;
};

}  // namespace quiramo
