#pragma once

#include <string>
#include <vector>

#include "support/instalacao.h"

namespace quiramo::teste {

// O que os testes das janelas, do modelo e do Qt, gravam e leem numa instalação de teste.

// Configuracao.ini com a pasta de saída lst da instalação, separadores e as linhas extras dadas.
void GravaConfiguracao(const InstalacaoTeste& inst, const std::string& extras = "");

// Três compras no layout padrão, de NSU 000001 a 000003.
std::vector<RegistroLog> TresCompras();

// O valor de [secao] chave de um INI em disco, ou "<ausente>".
std::string ValorIni(const std::string& caminho, const std::string& secao,
                     const std::string& chave);

}  // namespace quiramo::teste
