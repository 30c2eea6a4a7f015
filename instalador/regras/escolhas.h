#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "regras/horario_tarefa.h"

namespace quiramo::instalador {

// O que o técnico escolhe para uma instalação, pela linha de comando do msiexec ou pela janela.
struct Escolhas {
  std::wstring raiz;  // a raiz da instalação do servidor TEF, com "\" no fim
  bool atalho_area_de_trabalho = false;
  std::optional<Horario> tarefa;  // sem valor: nenhuma tarefa criada nem mudada
};

// As escolhas como vieram, em texto.
struct Pedido {
  std::wstring raiz;
  std::wstring tarefa;  // vazio: sem tarefa
  bool atalho_area_de_trabalho = false;
};

// As escolhas conferidas, ou a mensagem que diz o que corrigir: uma raiz vazia, relativa ou sem
// as pastas log e config, ou um horário que não é HH:MM.
std::variant<Escolhas, std::wstring> ConfereEscolhas(const Pedido& pedido);

// "1" sim, "0" não, vazio nada dito; outro texto, vazio no resultado e `valido` falso.
struct SimNao {
  bool valido = true;
  std::optional<bool> valor;
};
SimNao LeSimNao(std::wstring_view texto);

}  // namespace quiramo::instalador
