#pragma once

#include <optional>
#include <string>

#include "platform/datas.h"

namespace quiramo {

// Do início ao fim do programa, entre um pedido e outro: a data em que ele abriu e as marcas que
// o relógio da janela e o condutor consultam. Dono: o condutor e a janela principal.
struct Sessao {
  // Hoje, quando o programa abriu (FormCreate): os seletores de período voltam a ela.
  std::optional<Data> DataAbertura;
  // O relógio disparou a conversão em curso; o toque seguinte e a ativação da janela a apagam.
  bool ExecucaoAutomatica = false;
  // Uma conversão está em curso: um toque do relógio nunca abre uma segunda (uma caixa de
  // mensagem da primeira deixa o relógio tocar).
  bool ConversaoEmAndamento = false;
  // Uma geração automática que roda depois do horário (uma caixa estava aberta nele): por quê,
  // para o histórico. Vazio na hora certa e fora da geração automática.
  std::string AtrasoAutomatico;
};

}  // namespace quiramo
