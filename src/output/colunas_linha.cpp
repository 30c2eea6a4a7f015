#include "output/colunas_linha.h"

#include "output/texto_linha.h"

namespace quiramo {

namespace {

std::string ValorDeLarguraFixa(const Coluna& coluna) {
  switch (coluna.preenchimento) {
    case Preenchimento::ZerosEsquerda:
      return CompletaComZeros(coluna.valor, coluna.largura);
    case Preenchimento::BrancosDireita:
      return CompletaComBrancos(coluna.valor, coluna.largura);
    case Preenchimento::Nenhum:
      break;
  }
  return coluna.valor;
}

}  // namespace

std::string TextoColuna(const Coluna& coluna, bool separadores) {
  if (!separadores) return ValorDeLarguraFixa(coluna);
  if (coluna.envoltorio == Envoltorio::Nua) return coluna.valor + "; ";
  return "\"" + coluna.valor + "\"; ";
}

std::string JuntaLinha(const std::vector<Coluna>& colunas, bool separadores,
                       std::string_view adicionais) {
  std::string linha;
  for (const Coluna& coluna : colunas) linha += TextoColuna(coluna, separadores);
  linha += adicionais;
  linha += "\r\n";
  return linha;
}

std::string TextoAdicional(std::string_view valor, bool separadores,
                           std::string_view fim_separado) {
  if (!separadores) return std::string(valor);
  return "\"" + std::string(valor) + "\"" + std::string(fim_separado);
}

}  // namespace quiramo
