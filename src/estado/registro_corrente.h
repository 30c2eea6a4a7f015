#pragma once

#include <string>

#include "estado/campos_transacao.h"
#include "estado/extensoes_lidas.h"
#include "estado/registro_log.h"
#include "estado/valores_trabalho.h"

namespace quiramo {

// O registro sendo convertido: as imagens lidas do log (uma por layout), os campos decodificados
// dele, os valores que os leitores de extensão tiraram para ele, os registros de extensão já
// lidos para ele e a linha montada dele.
struct RegistroCorrente {
  RegistroLog reg;
  RegistroLogStone reg_stone;
  CamposTransacao campos;
  ValoresTrabalho valores;
  mutable ExtensoesLidas extensoes_lidas;
  // Reaproveitada de um registro para o outro, para que montar uma linha não aloque.
  std::string linha;
};

}  // namespace quiramo
