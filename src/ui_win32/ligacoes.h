#pragma once

namespace quiramo::ui_win32 {

// As tabelas com que cada ligação junta a vista ao modelo: um controle do modelo, a linha dele no
// desenho e o estado dele no modelo, uma tabela por tipo de estado; e os botões com a ação de
// cada um. A ligação procura pelo controle para mostrar e focar, e pelo id para os avisos da
// vista.

template <typename Controle, typename Estado, typename Valor>
struct Ligacao {
  Controle controle;
  int id;
  Valor Estado::*estado;
};

// Um botão e a ação do modelo que o clique nele chama.
template <typename Modelo, typename Reacao>
struct BotaoLigado {
  int id;
  Reacao (Modelo::*acao)();
};

// A linha do controle na tabela; nullptr quando ele não está nela.
template <typename Tabela, typename Controle>
const auto* PeloControle(const Tabela& tabela, Controle controle) {
  for (const auto& ligacao : tabela) {
    if (ligacao.controle == controle) return &ligacao;
  }
  return static_cast<decltype(&tabela[0])>(nullptr);
}

template <typename Tabela>
const auto* PeloId(const Tabela& tabela, int id) {
  for (const auto& ligacao : tabela) {
    if (ligacao.id == id) return &ligacao;
  }
  return static_cast<decltype(&tabela[0])>(nullptr);
}

// O id do controle na primeira das tabelas que o tem; -1 quando nenhuma tem.
template <typename Controle, typename... Tabelas>
int IdNasTabelas(Controle controle, const Tabelas&... tabelas) {
  int id = -1;
  const auto procura = [&](const auto& tabela) {
    if (id >= 0) return;
    if (const auto* ligacao = PeloControle(tabela, controle)) id = ligacao->id;
  };
  (procura(tabelas), ...);
  return id;
}

}  // namespace quiramo::ui_win32
