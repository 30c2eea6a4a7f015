#pragma once

#include <cstdint>

#include "estado/campo_texto.h"

namespace quiramo {

// Os valores que as regras de nome de transação tiram dos arquivos de extensão de algumas redes.
// Vivem uma chamada das regras (EntradasTransacao), que os pede aos leitores e guarda o que
// eles devolvem; nunca passam de um registro a outro. Os de partida são os de um registro sem
// extensão.
struct ValoresTrabalho {
  CampoTexto<3> cielo_modo_entrada;
  int cielo_indicador = 0;
  std::uint8_t cielo_operacao = 0;  // o byte de operação do registro Cielo
  std::uint16_t tipo_operacao_ext = 0;
  std::uint8_t getnet_ajuste = 0;
  CampoTexto<1> elavon_carne;
  std::uint8_t vero_estado_preaut = 32;
  CampoTexto<2> sqcf_tipo;
};

}  // namespace quiramo
