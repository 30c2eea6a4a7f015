#pragma once

#include <string>
#include <vector>

#include "support/registros.h"
#include "support/servicos_falsos.h"

namespace quiramo::teste {

// Uma instalação com o arquivo convertido criado e aberto, como o condutor o deixa antes da
// primeira linha, e a configuração do exemplo de referência: separadores, ano, rede autorizadora
// e CNPJ ligados, data local, todas as empresas, sem parâmetros nem campos adicionais,
// DataMovimento 15/03/2021 e o dia 0315 em conversão.
struct SaidaConvertida {
  SaidaConvertida();

  // Fecha o arquivo convertido (FechaArquivoConvertido) e devolve o que ficou nele.
  std::string Conteudo();
  // Converte o registro padrão dado e devolve a linha gravada.
  std::string LinhaPadrao(const RegistroLog& reg);
  std::string LinhaStone(const RegistroLogStone& reg);

  InstalacaoTeste inst;
  ContextoTeste teste;
  Contexto& ctx;
  std::string caminho;
};

// O registro do exemplo de referência: empresa 00000001, documento 123456, NSU 004321,
// terminal PDV00001, NSU do autorizador 000987654, status 4 com resposta 00, código 32, data
// 0315, hora 143005, cartão já mascarado 123456******7890, valor 12345, autorização A1B2C3,
// rede 3. O CNPJ da empresa (11111111000100) fica no arquivo da empresa da instalação.
RegistroPadrao RegistroExemplo();

// As colunas de uma linha com separadores: os valores entre aspas ou nus, sem o "; " (ou ";")
// que os segue; o CRLF final é conferido e tirado.
std::vector<std::string> ColunasSeparadas(const std::string& linha);

}  // namespace quiramo::teste
