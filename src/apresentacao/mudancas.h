#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "apresentacao/reacao.h"

namespace quiramo::apresentacao {

// Os controles de uma janela cujo estado mudou entre duas fotos do estado dela, achados por uma
// tabela de {controle, comparação do membro do estado}: o que a janela mostra sai do que mudou, e
// nenhuma regra precisa lembrar de avisar a tela.

template <typename Controle, typename Estado>
struct LinhaDeControle {
  Controle controle;
  bool (*mudou)(const Estado& antes, const Estado& depois);
};

template <typename Membro>
struct DonoDoMembro;
template <typename Dono, typename Tipo>
struct DonoDoMembro<Tipo Dono::*> {
  using tipo = Dono;
};

// A comparação de um membro do estado, para as linhas da tabela: &Mudou<&Estado::membro>.
template <auto Membro>
bool Mudou(const typename DonoDoMembro<decltype(Membro)>::tipo& antes,
           const typename DonoDoMembro<decltype(Membro)>::tipo& depois) {
  return !(antes.*Membro == depois.*Membro);
}

template <typename Controle, typename Estado, std::size_t N>
std::vector<Controle> Mudancas(const std::array<LinhaDeControle<Controle, Estado>, N>& tabela,
                               const Estado& antes, const Estado& depois) {
  std::vector<Controle> mudados;
  for (const auto& linha : tabela) {
    if (linha.mudou(antes, depois)) mudados.push_back(linha.controle);
  }
  return mudados;
}

template <typename Controle, typename Estado, std::size_t N>
std::vector<Controle> Todos(const std::array<LinhaDeControle<Controle, Estado>, N>& tabela) {
  std::vector<Controle> todos;
  for (const auto& linha : tabela) todos.push_back(linha.controle);
  return todos;
}

// Uma ação de janela: roda `regra` sobre uma reação nova e põe nela os controles cujo estado mudou
// desde o que a tela mostra (`visto`), que passa a ser o estado.
template <typename Controle, typename Estado, std::size_t N, typename Regra>
Reacao<Controle> ReacaoDaRegra(const std::array<LinhaDeControle<Controle, Estado>, N>& tabela,
                               Estado& visto, const Estado& estado, Regra&& regra) {
  Reacao<Controle> reacao;
  regra(reacao);
  reacao.atualiza = Mudancas(tabela, visto, estado);
  visto = estado;
  return reacao;
}

}  // namespace quiramo::apresentacao
