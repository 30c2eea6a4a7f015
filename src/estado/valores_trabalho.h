#pragma once

#include <cstdint>

#include "estado/campo_texto.h"

namespace quiramo {

// Valores que as tabelas de código guardam para o registro corrente, tirados dos arquivos de
// extensão da rede. Voltam ao valor inicial a cada registro (Reinicia), de modo que um valor
// nunca descreve outro registro.
struct ValoresTrabalho {
  CampoTexto<3> cielo_modo_entrada;
  int cielo_indicador = 0;
  std::uint8_t cielo_operacao = 0;  // o byte de operação do registro Cielo
  std::uint16_t tipo_operacao_ext = 0;
  std::uint8_t getnet_ajuste = 0;
  CampoTexto<1> elavon_carne;
  std::uint8_t vero_estado_preaut = 32;
  CampoTexto<2> sqcf_tipo;
  CampoTexto<3> sufixo_modo_entrada;

  void Reinicia() { *this = ValoresTrabalho{}; }
};

}  // namespace quiramo
