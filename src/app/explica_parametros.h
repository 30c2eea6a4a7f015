#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quiramo {

// quiramo --explica <log> <número do registro>[-<último>] [-e<empresa>] [-x] [-n]
struct ParametrosExplica {
  std::string log;
  // Contados de 1, depois do cabeçalho; um registro só tem os dois iguais.
  std::uint64_t primeiro = 0;
  std::uint64_t ultimo = 0;
  std::string empresa;
  bool ambas_formas = false;      // -x: a linha com separadores e a de largura fixa
  bool sem_configuracao = false;  // -n: sem Configuracao.ini, todas as chaves desligadas
};

inline constexpr const char* kModoExplica = "--explica";

// Lê os parâmetros depois de "--explica" (`parametros[0]` é o programa, `[1]` o modo). Devolve
// o texto do erro quando eles não formam um pedido.
std::variant<ParametrosExplica, std::string> LeParametrosExplica(
    const std::vector<std::string>& parametros);

// O número do registro: só dígitos, de 1 em diante.
bool LeNumeroRegistro(const std::string& texto, std::uint64_t& numero);

}  // namespace quiramo
