#pragma once

#include <string>

#include "estado/caminhos_instalacao.h"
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

// A instalação e os dados de referência: lidos no início (e de novo só quando um diálogo grava
// o seu arquivo), nunca mudados por uma conversão.
struct Referencias {
  CaminhosInstalacao caminhos;
  DadosAdicionais dados_adicionais;
  TabelaBins tabela_bins;
  std::string NomeCartaoClubCard;
  ConfigEmbaralhamento embaralhamento;
};

}  // namespace quiramo
