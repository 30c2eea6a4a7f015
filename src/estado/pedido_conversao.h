#pragma once

#include <optional>
#include <string>

#include "platform/datas.h"

namespace quiramo {

// O primeiro e o último dia de um período.
struct PeriodoPedido {
  Data primeiro;
  Data ultimo;
  bool operator==(const PeriodoPedido&) const = default;
};

// O que foi pedido, além das opções (OpcoesPedido): os dias e o filtro de empresa. Escrito por
// quem recebe o pedido (okClick, a leitura da linha de comando) antes de o condutor começar e só
// lido depois; os dias da linha de comando ficam em OpcoesLinhaComando::dias, como vieram.
struct PedidoConversao {
  // O dia de um pedido da janela por dia (hoje na geração automática). Um pedido de período não o
  // apaga: o ano de lançamento de um período pedido depois o lê, como sempre leu.
  std::optional<Data> DataMovimento;
  // O período de um pedido da janela.
  std::optional<Data> DataInicial;
  std::optional<Data> DataFinal;
  // O período da linha de comando, no ano de hoje (um que atravessa o ano novo começa no ano
  // anterior); vazio num dia ou numa posição 1 que não dá datas.
  std::optional<PeriodoPedido> DiasLinhaComando;
  // Na linha de comando com o ano de lançamento: a data, entre as dos logs da instalação, que
  // tem o dia pedido.
  std::optional<Data> DataLancamento;
  // Empresa com 1 a 7 caracteres completada com zeros à esquerda até 8: o filtro da saída.
  std::string EmpresaFiltro;
};

}  // namespace quiramo
