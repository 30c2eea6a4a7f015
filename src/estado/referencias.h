#pragma once

#include <string>

#include "estado/caminhos_instalacao.h"
#include "estado/campo_texto.h"
#include "estado/dados_adicionais.h"
#include "estado/tabela_bins.h"

namespace quiramo {

// As constantes do embaralhamento do número do cartão, que o arquivo opcional
// DirConfig + "\Quiramo.ini", seção [CartaoEmbaralhado], pode trocar.
struct ConfigEmbaralhamento {
  char PrimeiraLetra = 'K';
  int Deslocamento = 43;
  int Mascara = 85;
};

// A instalação e os dados de referência: lidos no início, nunca mudados por uma conversão. A lista
// de campos adicionais é relida também no começo de cada pedido da janela (okClick), para que o
// que o diálogo gravou valha no pedido seguinte.
struct Referencias {
  CaminhosInstalacao caminhos;
  DadosAdicionais dados_adicionais;
  TabelaBins tabela_bins;
  std::string NomeCartaoClubCard;
  ConfigEmbaralhamento embaralhamento;
  // O código de COMUNIC.cnf (LeComunicCnf), a coluna de comunicação de toda linha.
  CampoTexto<5> id_comunic;
};

}  // namespace quiramo
