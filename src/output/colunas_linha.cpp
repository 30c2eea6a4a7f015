#include "output/colunas_linha.h"

#include <algorithm>

#include "platform/ajustes_texto.h"
#include "platform/copia_curta.h"

namespace quiramo {

namespace {

// O máximo que uma coluna ocupa: o valor com as aspas e o "; ", ou a largura fixa (um valor sem
// largura sai inteiro).
std::size_t EspacoDaColuna(const Coluna& coluna, bool separadores) {
  if (separadores) return coluna.valor.size() + 4;
  return std::max(coluna.valor.size(), coluna.largura);
}

[[gnu::always_inline]] inline char* Copia(char* destino, std::string_view texto) {
  MoveCurto(destino, texto.data(), texto.size());
  return destino + texto.size();
}

[[gnu::always_inline]] inline char* Repete(char* destino, std::size_t quantidade, char c) {
  RepeteCurto(destino, quantidade, c);
  return destino + quantidade;
}

// Como CompletaComZeros e CompletaComBrancos, mas direto na linha.
[[gnu::always_inline]] inline char* EscreveDeLarguraFixa(char* destino, const Coluna& coluna) {
  const std::string_view valor = coluna.valor;
  const std::size_t falta = valor.size() < coluna.largura ? coluna.largura - valor.size() : 0;
  switch (coluna.preenchimento) {
    case Preenchimento::ZerosEsquerda:
      destino = Repete(destino, falta, '0');
      return Copia(destino, valor.substr(0, coluna.largura));
    case Preenchimento::BrancosDireita:
      destino = Copia(destino, valor.substr(0, coluna.largura));
      return Repete(destino, falta, ' ');
    case Preenchimento::Nenhum:
      break;
  }
  return Copia(destino, valor);
}

[[gnu::always_inline]] inline char* EscreveColuna(char* destino, const Coluna& coluna,
                                                  bool separadores) {
  if (!separadores) return EscreveDeLarguraFixa(destino, coluna);
  const bool aspas = coluna.envoltorio != Envoltorio::Nua;
  if (aspas) *destino++ = '"';
  destino = Copia(destino, coluna.valor);
  if (aspas) *destino++ = '"';
  *destino++ = ';';
  if (coluna.envoltorio != Envoltorio::AspasPontoEVirgula) *destino++ = ' ';
  return destino;
}

}  // namespace

void AcrescentaColunas(std::string& linha, std::span<const Coluna> colunas, bool separadores) {
  // Um só ajuste de tamanho para todas as colunas: elas são escritas direto no buffer, sem a
  // conferência de capacidade de um append por pedaço.
  const std::size_t antes = linha.size();
  std::size_t espaco = 0;
  for (const Coluna& coluna : colunas) espaco += EspacoDaColuna(coluna, separadores);
  linha.resize(antes + espaco);
  char* fim = linha.data() + antes;
  for (const Coluna& coluna : colunas) fim = EscreveColuna(fim, coluna, separadores);
  linha.resize(static_cast<std::size_t>(fim - linha.data()));
}

void JuntaColunas(std::string& linha, std::span<const Coluna> colunas, bool separadores) {
  linha.clear();
  AcrescentaColunas(linha, colunas, separadores);
}

void TrocaControlesPorBrancos(std::string& linha) {
  // Quase nenhuma linha tem um: só a que tem é reescrita.
  if (!TemByteDeControle(linha)) return;
  for (char& c : linha) {
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  }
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
