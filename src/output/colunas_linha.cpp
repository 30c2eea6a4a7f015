#include "output/colunas_linha.h"

#include <algorithm>

namespace quiramo {

namespace {

// O máximo que uma coluna ocupa: o valor e as aspas com o "; ", ou a largura fixa (um valor sem
// largura sai inteiro).
std::size_t EspacoDaColuna(const Coluna& coluna, bool separadores) {
  if (separadores) return coluna.valor.size() + 4;
  return std::max(coluna.valor.size(), coluna.largura);
}

char* Copia(char* destino, std::string_view texto) {
  return std::copy(texto.begin(), texto.end(), destino);
}

// Como CompletaComZeros e CompletaComBrancos, mas direto na linha.
char* EscreveDeLarguraFixa(char* destino, const Coluna& coluna) {
  const std::string_view valor = coluna.valor;
  const std::size_t falta = valor.size() < coluna.largura ? coluna.largura - valor.size() : 0;
  switch (coluna.preenchimento) {
    case Preenchimento::ZerosEsquerda:
      destino = std::fill_n(destino, falta, '0');
      return Copia(destino, valor.substr(0, coluna.largura));
    case Preenchimento::BrancosDireita:
      destino = Copia(destino, valor.substr(0, coluna.largura));
      return std::fill_n(destino, falta, ' ');
    case Preenchimento::Nenhum:
      break;
  }
  return Copia(destino, valor);
}

char* EscreveColuna(char* destino, const Coluna& coluna, bool separadores) {
  if (!separadores) return EscreveDeLarguraFixa(destino, coluna);
  const bool aspas = coluna.envoltorio == Envoltorio::Aspas;
  if (aspas) *destino++ = '"';
  destino = Copia(destino, coluna.valor);
  if (aspas) *destino++ = '"';
  return Copia(destino, "; ");
}

}  // namespace

void JuntaColunas(std::string& linha, std::span<const Coluna> colunas, bool separadores) {
  // Um só ajuste de tamanho para a linha inteira: as colunas são escritas direto no buffer,
  // sem a conferência de capacidade de um append por pedaço.
  std::size_t espaco = 0;
  for (const Coluna& coluna : colunas) espaco += EspacoDaColuna(coluna, separadores);
  linha.resize(espaco);
  char* fim = linha.data();
  for (const Coluna& coluna : colunas) fim = EscreveColuna(fim, coluna, separadores);
  linha.resize(static_cast<std::size_t>(fim - linha.data()));
}

void AcrescentaTextoAdicional(std::string& linha, std::string_view valor, bool separadores,
                              std::string_view fim_separado) {
  if (!separadores) {
    linha.append(valor);
    return;
  }
  linha += '"';
  linha.append(valor);
  linha += '"';
  linha.append(fim_separado);
}

}  // namespace quiramo
