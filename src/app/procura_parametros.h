#pragma once

#include <string>
#include <variant>
#include <vector>

namespace quiramo {

// quiramo --procura <MMDD> --nsu <n> | --documento <n> [-e<empresa>] [-n]
struct ParametrosProcura {
  std::string mmdd;
  enum class Campo { Nsu, Documento } campo = Campo::Nsu;
  std::string valor;
  std::string empresa;
  bool sem_configuracao = false;  // -n: sem Configuracao.ini, todas as chaves desligadas
};

inline constexpr const char* kModoProcura = "--procura";

// Lê os parâmetros depois de "--procura" (`parametros[0]` é o programa, `[1]` o modo). Devolve o
// texto do erro quando eles não formam um pedido.
std::variant<ParametrosProcura, std::string> LeParametrosProcura(
    const std::vector<std::string>& parametros);

}  // namespace quiramo
