#pragma once

#include <optional>
#include <string>

namespace quiramo {

struct Programa;

// O começo comum do inspetor de registros e do resumo do dia: o estado de uma conversão pela
// linha de comando do dia `mmdd`, sem criar arquivo nenhum.
struct PedidoLeitura {
  std::string mmdd;
  std::string empresa;            // o -e, como na conversão; vazio para todas
  bool sem_configuracao = false;  // o modo explícito com todas as chaves desligadas
};

// Prepara ctx como `quiramo -dMMDD -CONFIG [-e<empresa>]` o prepararia (ou, sem configuração,
// `quiramo -dMMDD -d<pasta> [-e<empresa>]`), da pasta atual do processo. Devolve o código de
// saída quando a conversão equivalente também pararia (sem Configuracao.ini, por exemplo); a
// mensagem já foi mostrada.
std::optional<int> PreparaLeitura(Programa& ctx, const PedidoLeitura& pedido);

// Um parâmetro "-e" + código do inspetor e do resumo.
bool ParametroEmpresa(const std::string& parametro);

// Um dia sem ano (MMDD) que existe em algum ano: 0229 vale.
bool DiaSemAnoExiste(const std::string& mmdd);

}  // namespace quiramo
