#pragma once

#include <string>
#include <vector>

#include "support/registro_referencia.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"

namespace quiramo::teste {

// Uma instalação com o arquivo convertido criado e aberto, como o condutor o deixa antes da
// primeira linha, e a configuração do exemplo de referência: separadores, ano, rede autorizadora
// e CNPJ ligados, data local, todas as empresas, sem parâmetros nem campos adicionais,
// DataMovimento 15/03/2021 e o dia 0315 em conversão.
struct SaidaConvertida {
  SaidaConvertida();

  // Conclui o arquivo convertido, como a etapa final, e devolve o que ficou no nome final.
  std::string Conteudo();
  // Converte o registro padrão dado e devolve a linha gravada.
  std::string LinhaPadrao(const RegistroLog& reg);
  std::string LinhaStone(const RegistroLogStone& reg);

  InstalacaoTeste inst;
  ProgramaTeste teste;
  Programa& ctx;
  std::string caminho;
};

// As colunas de uma linha com separadores: os valores entre aspas ou nus, sem o "; " (ou ";")
// que os segue; o CRLF final é conferido e tirado.
std::vector<std::string> ColunasSeparadas(const std::string& linha);

}  // namespace quiramo::teste
