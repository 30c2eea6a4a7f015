#include "output/colunas_linha.h"

namespace quiramo {

namespace {

// Como CompletaComZeros e CompletaComBrancos, mas direto no fim da linha.
void AcrescentaDeLarguraFixa(std::string& linha, const Coluna& coluna) {
  const std::string_view valor = coluna.valor;
  switch (coluna.preenchimento) {
    case Preenchimento::ZerosEsquerda:
      if (valor.size() < coluna.largura) linha.append(coluna.largura - valor.size(), '0');
      linha.append(valor.substr(0, coluna.largura));
      return;
    case Preenchimento::BrancosDireita:
      linha.append(valor.substr(0, coluna.largura));
      if (valor.size() < coluna.largura) linha.append(coluna.largura - valor.size(), ' ');
      return;
    case Preenchimento::Nenhum:
      break;
  }
  linha.append(valor);
}

}  // namespace

void AcrescentaColuna(std::string& linha, const Coluna& coluna, bool separadores) {
  if (!separadores) {
    AcrescentaDeLarguraFixa(linha, coluna);
    return;
  }
  const bool aspas = coluna.envoltorio == Envoltorio::Aspas;
  if (aspas) linha += '"';
  linha.append(coluna.valor);
  if (aspas) linha += '"';
  linha.append("; ");
}

void JuntaColunas(std::string& linha, std::span<const Coluna> colunas, bool separadores) {
  linha.clear();
  for (const Coluna& coluna : colunas) AcrescentaColuna(linha, coluna, separadores);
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
