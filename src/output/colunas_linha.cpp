#include "output/colunas_linha.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quiramo {

namespace {

// O máximo que uma coluna ocupa: o valor e as aspas com o fim, ou a largura fixa (um valor sem
// largura sai inteiro).
std::size_t EspacoDaColuna(const Coluna& coluna, bool separadores, std::size_t fim_separado) {
  if (separadores) return coluna.valor.size() + 2 + fim_separado;
  return std::max(coluna.valor.size(), coluna.largura);
}

// Quase toda coluna tem menos de 17 caracteres, e a chamada de memcpy custaria mais que a
// cópia: até 16 bytes a cópia é feita em dois pedaços de tamanho fixo, que se sobrepõem no meio
// e nunca leem nem escrevem fora do texto.
char* Copia(char* destino, std::string_view texto) {
  const std::size_t n = texto.size();
  const char* origem = texto.data();
  if (n > 16) {
    std::memcpy(destino, origem, n);
  } else if (n >= 8) {
    std::memcpy(destino, origem, 8);
    std::memcpy(destino + n - 8, origem + n - 8, 8);
  } else if (n >= 4) {
    std::memcpy(destino, origem, 4);
    std::memcpy(destino + n - 4, origem + n - 4, 4);
  } else if (n >= 2) {
    std::memcpy(destino, origem, 2);
    std::memcpy(destino + n - 2, origem + n - 2, 2);
  } else if (n == 1) {
    *destino = *origem;
  }
  return destino + n;
}

// `quantidade` vezes `c`, do mesmo jeito que Copia.
char* Repete(char* destino, std::size_t quantidade, char c) {
  if (quantidade > 16) return std::fill_n(destino, quantidade, c);
  const std::uint64_t oito = 0x0101010101010101ULL * static_cast<unsigned char>(c);
  const auto* padrao = reinterpret_cast<const char*>(&oito);
  if (quantidade >= 8) {
    std::memcpy(destino, padrao, 8);
    std::memcpy(destino + quantidade - 8, padrao, 8);
  } else if (quantidade >= 4) {
    std::memcpy(destino, padrao, 4);
    std::memcpy(destino + quantidade - 4, padrao, 4);
  } else if (quantidade >= 2) {
    std::memcpy(destino, padrao, 2);
    std::memcpy(destino + quantidade - 2, padrao, 2);
  } else if (quantidade == 1) {
    *destino = c;
  }
  return destino + quantidade;
}

// Como CompletaComZeros e CompletaComBrancos, mas direto na linha.
char* EscreveDeLarguraFixa(char* destino, const Coluna& coluna) {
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

char* EscreveColuna(char* destino, const Coluna& coluna, bool separadores,
                    std::string_view fim_separado) {
  if (!separadores) return EscreveDeLarguraFixa(destino, coluna);
  const bool aspas = coluna.envoltorio == Envoltorio::Aspas;
  if (aspas) *destino++ = '"';
  destino = Copia(destino, coluna.valor);
  if (aspas) *destino++ = '"';
  return Copia(destino, fim_separado);
}

}  // namespace

void AcrescentaColunas(std::string& linha, std::span<const Coluna> colunas, bool separadores,
                       std::string_view fim_separado) {
  // Um só ajuste de tamanho para todas as colunas: elas são escritas direto no buffer, sem a
  // conferência de capacidade de um append por pedaço.
  const std::size_t antes = linha.size();
  std::size_t espaco = 0;
  for (const Coluna& coluna : colunas)
    espaco += EspacoDaColuna(coluna, separadores, fim_separado.size());
  linha.resize(antes + espaco);
  char* fim = linha.data() + antes;
  for (const Coluna& coluna : colunas) fim = EscreveColuna(fim, coluna, separadores, fim_separado);
  linha.resize(static_cast<std::size_t>(fim - linha.data()));
}

void JuntaColunas(std::string& linha, std::span<const Coluna> colunas, bool separadores) {
  linha.clear();
  AcrescentaColunas(linha, colunas, separadores, "; ");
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
