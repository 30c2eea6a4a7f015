#pragma once

#include <string>
#include <vector>

#include "platform/datas.h"

namespace quiramo::apresentacao {

// O estado de cada tipo de controle das janelas, como valores que se comparam. Um front-end
// mostra estes valores e nada mais; textos em Windows-1252, como o motor os guarda. Posições e
// tamanhos são do front-end, a não ser onde uma regra os muda (o grupo do automático da
// configuração).

// Um rótulo, a legenda de uma janela ou de um grupo, um painel que faz papel de botão, um item do
// menu. `texto` é a legenda; um "&" marca a letra do atalho, como nos menus.
struct Rotulo {
  std::string texto;
  std::string dica;  // o texto da dica; vazio quando o controle não tem dica
  bool visivel = true;
  bool habilitado = true;
  bool operator==(const Rotulo&) const = default;
};
Rotulo RotuloDe(std::string texto, std::string dica = {});

// Uma caixa de marcar ou um botão de opção, com a sua legenda.
struct Caixa {
  std::string texto;
  bool marcada = false;
  bool visivel = true;
  bool habilitado = true;
  bool operator==(const Caixa&) const = default;
};
Caixa CaixaDe(std::string texto);

// Um campo de texto de uma linha. `maximo` 0: sem limite de caracteres.
struct Edicao {
  std::string texto;
  std::string dica;
  int maximo = 0;
  bool operator==(const Edicao&) const = default;
};

// Um seletor de data, mostrada "dd/MM/yyyy".
struct SeletorDeData {
  Data data;
  bool visivel = true;
  bool operator==(const SeletorDeData&) const = default;
};

// Um texto de várias linhas, separadas por "\n", que o usuário lê, rola, seleciona e copia, mas
// não edita. A tela mostra o começo dele.
struct TextoSoLeitura {
  std::string texto;
  bool operator==(const TextoSoLeitura&) const = default;
};

// Uma lista de linhas, com no máximo uma marcada (-1: nenhuma).
struct Lista {
  std::vector<std::string> itens;
  int marcada = -1;
  bool operator==(const Lista&) const = default;
};

// Um grupo de botões de opção com legenda (-1: nenhum marcado).
struct GrupoDeOpcoes {
  std::string texto;
  std::vector<std::string> itens;
  int marcado = -1;
  bool operator==(const GrupoDeOpcoes&) const = default;
};

// O medidor de progresso, de 0 a 100. Mostra a legenda seguida de dois brancos e da
// porcentagem ("14/09  log_0914.dat  40%"), ou só a porcentagem quando não há legenda
// (TextoDoMedidor).
struct Medidor {
  int posicao = 0;
  bool habilitado = false;
  std::string legenda;
  std::string dica;
  bool operator==(const Medidor&) const = default;
};
std::string TextoDoMedidor(const Medidor& medidor);

// O relógio de uma janela: toca a cada `intervalo_ms` enquanto está ativo.
struct Temporizador {
  bool ativo = false;
  int intervalo_ms = 1000;
  bool operator==(const Temporizador&) const = default;
};

// O cursor do programa inteiro: o de espera durante uma conversão.
struct Cursor {
  bool espera = false;
  bool operator==(const Cursor&) const = default;
};

}  // namespace quiramo::apresentacao
