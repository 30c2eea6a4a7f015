#pragma once

#include <string>
#include <variant>
#include <vector>

namespace quiramo {

// quiramo --resumo <MMDD> [-e<empresa>] [--csv] [-n]
struct ParametrosResumo {
  std::string mmdd;
  std::string empresa;
  bool csv = false;
  bool sem_configuracao = false;  // -n: sem Configuracao.ini, todas as chaves desligadas
};

inline constexpr const char* kModoResumo = "--resumo";

// Lê os parâmetros depois de "--resumo" (`parametros[0]` é o programa, `[1]` o modo). Devolve o
// texto do erro quando eles não formam um pedido.
std::variant<ParametrosResumo, std::string> LeParametrosResumo(
    const std::vector<std::string>& parametros);

}  // namespace quiramo
