#pragma once

#include <optional>
#include <string>

#include "app/desfecho_conversao.h"
#include "platform/datas.h"

namespace quiramo {

struct EstadoExecucao;
struct OpcoesPedido;
struct Referencias;
struct Servicos;

// A leitura dos parâmetros de uma execução pela linha de comando.
//
//   posição 1   dois caracteres livres + MMDD (um dia) ou MMDDMMDD (período)
//   posição 2   dois caracteres livres + pasta de saída, ou "-CONFIG" (modo configuração)
//   3, 5-8, 10, 12   chaves de três caracteres (o terceiro decide)
//   9           terceiro caractere "s": pedido de período
//   11          dois caracteres livres + nome do arquivo convertido
//   "-e" + código da empresa, em qualquer posição

// A posição 2, sem brancos e em maiúsculas, é "-CONFIG": a configuração vem do arquivo.
bool ModoConfiguracao(const OpcoesPedido& opcoes);

// Prepara o pedido a partir dos parâmetros. Devolve o código de saída quando a linha de comando
// não permite converter (nada é criado nesse caso); vazio quando a conversão pode seguir.
std::optional<int> LeLinhaComando(const Referencias& ref, OpcoesPedido& opcoes,
                                  EstadoExecucao& exec, const Servicos& servicos);

struct PeriodoPedido {
  Data primeiro;
  Data ultimo;
};

// Os dias do período da linha de comando (DataInicial e DataFinal como "log_MMDD.*") no ano de
// hoje. Um período que atravessa o ano novo (1220 a 0105) começa no ano anterior. Vazio quando
// um dos dias não é uma data.
std::optional<PeriodoPedido> PeriodoLinhaComando(const EstadoExecucao& exec,
                                                 const Servicos& servicos);

// O código de saída do processo (codigos_saida.h) para o desfecho de um pedido.
int CodigoSaidaDe(DesfechoConversao desfecho);

}  // namespace quiramo
