#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quiramo {

struct Contexto;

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

struct EntradaBin {
  char tipo = ' ';
  std::string nome = std::string(kTamNomeBin, ' ');  // completado com brancos
  std::int32_t qtde_faixas = 0;
  std::array<std::string, kMaxFaixasBin> faixas{};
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

  void Limpa() { *this = TabelaBins{}; }
};

// O código de rede como a tabela o guarda e a procura o compara: três dígitos, zeros à esquerda.
std::string CodigoRedeBins(int cod_rede);

// Carrega ctx.tabela_bins de RELKAVOR.INI. A tabela é limpa antes; sem o arquivo fica vazia.
// O que passa da capacidade da tabela é deixado de fora: seções de rede além da 200ª, entradas
// de BIN além da 200ª, faixas além da 21ª; nomes ficam com 20 caracteres e o tipo com 1.
void LeCodRedeIni(Contexto& ctx);
// Monta tabela.redes_do_codigo a partir de tabela.redes; LeCodRedeIni já o chama.
void IndexaRedesBins(TabelaBins& tabela);
// Acrescenta uma entrada de BIN na próxima posição livre; false quando a tabela está cheia.
bool IncluiDadosTabBins(Contexto& ctx, const std::string& tipo, const std::string& nome,
                        const std::string& bins);
// Divide `bins` pelos ";" nas faixas de `entrada` e devolve quantas gravou.
int VerificaQtdeBins(EntradaBin& entrada, const std::string& bins);

}  // namespace quiramo
