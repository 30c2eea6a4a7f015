#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

namespace quiramo {

inline constexpr int kMaxRedesBins = 200;
inline constexpr int kMaxEntradasBins = 200;
inline constexpr int kMaxFaixasBin = 21;
inline constexpr int kTamFaixaBin = 30;
inline constexpr int kTamNomeBin = 20;

struct RedeBins {
  std::string codigo = "   ";  // três dígitos; brancos enquanto a entrada está vazia
  std::int32_t qtde_entradas = 0;
  std::int32_t primeira_entrada = 0;  // contada a partir de 1
};

inline constexpr std::uint8_t kFaixaSemTraco = 0xFF;

constexpr std::array<std::uint8_t, kMaxFaixasBin> TracosVazios() {
  std::array<std::uint8_t, kMaxFaixasBin> tracos{};
  tracos.fill(kFaixaSemTraco);
  return tracos;
}

struct EntradaBin {
  char tipo = ' ';
  std::string nome = std::string(kTamNomeBin, ' ');  // completado com brancos
  std::int32_t qtde_faixas = 0;
  std::array<std::string, kMaxFaixasBin> faixas{};
  // Onde cada faixa se divide nos seus dois lados (o último "-"), achado uma vez ao carregar
  // para que a procura não percorra o texto da faixa a cada registro; kFaixaSemTraco quando a
  // faixa é um prefixo.
  std::array<std::uint8_t, kMaxFaixasBin> tracos = TracosVazios();
  // Os primeiros caracteres de cartão que alguma faixa da entrada aceita, montados por
  // IncluiDadosTabBins: a procura pula de uma consulta a entrada que não pode casar, sem comparar
  // as suas 21 faixas. Uma entrada montada de outro jeito aceita todos, e nada é pulado.
  std::bitset<256> primeiros = std::bitset<256>().set();
};

// As faixas de BIN por rede, carregadas de RELKAVOR.INI uma vez no início.
struct TabelaBins {
  std::array<RedeBins, kMaxRedesBins> redes{};
  std::array<EntradaBin, kMaxEntradasBins> entradas{};
  int proxima_rede = 1;  // contadores a partir de 1
  int proxima_entrada = 1;
  // As posições em `redes` das entradas de cada cod_rede, na ordem da tabela e só até a primeira
  // entrada em branco, como a procura as percorreria: montado por IndexaRedesBins ao carregar,
  // para que uma rede sem BINs custe uma consulta, sem percorrer a tabela a cada registro.
  std::array<std::vector<std::uint8_t>, 256> redes_do_codigo{};
  // A união dos primeiros caracteres aceitos pelas entradas de cada cod_rede, montada junto:
  // um cartão que nenhuma entrada da rede aceita custa uma consulta, sem percorrer as entradas.
  std::array<std::bitset<256>, 256> primeiros_do_codigo{};

  void Limpa() { *this = TabelaBins{}; }
};

}  // namespace quiramo
