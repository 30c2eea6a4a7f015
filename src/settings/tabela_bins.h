#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "estado/tabela_bins.h"

namespace quiramo {

struct Referencias;

// O código de rede como a tabela o guarda e a procura o compara: três dígitos, zeros à esquerda.
std::string CodigoRedeBins(int cod_rede);

// Carrega ref.tabela_bins de RELKAVOR.INI. A tabela é limpa antes; sem o arquivo fica vazia.
// O que passa da capacidade da tabela é deixado de fora: seções de rede além da 200ª, entradas
// de BIN além da 200ª, faixas além da 21ª; nomes ficam com 20 caracteres e o tipo com 1.
void LeCodRedeIni(Referencias& ref);
// Monta tabela.redes_do_codigo e tabela.primeiros_do_codigo a partir de tabela.redes e das
// entradas; LeCodRedeIni já o chama.
void IndexaRedesBins(TabelaBins& tabela);
// Acrescenta uma entrada de BIN na próxima posição livre; false quando a tabela está cheia.
bool IncluiDadosTabBins(Referencias& ref, const std::string& tipo, const std::string& nome,
                        const std::string& bins);
// Divide `bins` pelos ";" nas faixas de `entrada` (e cada faixa nos seus dois lados) e devolve
// quantas gravou.
int VerificaQtdeBins(EntradaBin& entrada, const std::string& bins);

// Os dois lados de uma faixa, divididos no último "-". Sem "-" a faixa é um prefixo, e os dois
// lados são ela mesma: o começo do cartão entre os dois é o próprio prefixo.
struct LadosFaixa {
  std::string_view baixo;
  std::string_view cima;
};
inline LadosFaixa LadosDaFaixa(std::string_view faixa) {
  const std::size_t traco = faixa.rfind('-');
  if (traco == std::string_view::npos) return {faixa, faixa};
  return {faixa.substr(0, traco), faixa.substr(traco + 1)};
}
// Os mesmos lados da faixa `i` da entrada, pela divisão que VerificaQtdeBins guardou.
inline LadosFaixa LadosDaFaixa(const EntradaBin& entrada, std::size_t i) {
  const std::string_view faixa = entrada.faixas[i];
  const std::size_t traco = entrada.tracos[i];
  if (traco == kFaixaSemTraco || traco >= faixa.size()) return {faixa, faixa};
  return {faixa.substr(0, traco), faixa.substr(traco + 1)};
}

}  // namespace quiramo
