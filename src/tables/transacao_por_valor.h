#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quiramo::regras_trn {

// Os grupos "por valor" das regras de nome de transação: linhas { valor, nome } percorridas em
// ordem. Os valores de um grupo são distintos, então no máximo uma linha casa.
struct TextoNome {
  std::string_view valor;
  std::string_view nome;
};

struct NumeroNome {
  int valor;
  std::string_view nome;
};

// Troca `nome` pelo da linha cujo valor é `valor`; devolve se alguma linha casou. Sem linha,
// o nome fica como estava.
inline bool PorTexto(std::string& nome, std::string_view valor, std::span<const TextoNome> tabela) {
  for (const TextoNome& linha : tabela) {
    if (linha.valor == valor) {
      nome = linha.nome;
      return true;
    }
  }
  return false;
}

inline bool PorNumero(std::string& nome, int valor, std::span<const NumeroNome> tabela) {
  for (const NumeroNome& linha : tabela) {
    if (linha.valor == valor) {
      nome = linha.nome;
      return true;
    }
  }
  return false;
}

}  // namespace quiramo::regras_trn
