#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/desfecho_conversao.h"
#include "estado/opcoes_linha_comando.h"
#include "estado/pedido_conversao.h"
#include "platform/datas.h"

namespace quiramo {

struct OpcoesPedido;
struct Referencias;
struct Servicos;

// A leitura dos parâmetros de uma execução pela linha de comando.
//
//   posição 1   dois caracteres livres + MMDD (um dia) ou MMDDMMDD (período)
//   posição 2   dois caracteres livres + pasta de saída, ou "-CONFIG" (modo configuração)
//   3, 5-8, 10, 12   chaves de três caracteres (o terceiro decide)
//   4           "s" no terceiro de três caracteres: a coluna de cancelamento
//   9           terceiro caractere "s": pedido de período
//   11          dois caracteres livres + nome do arquivo convertido
//   13          a largura do NSU do autorizador ("n": 9 dígitos)
//   "-e" + código da empresa, em qualquer posição

// Lê os parâmetros (com o programa na posição 0) nas opções de cada posição. Não recusa nada:
// um pedido que não permite converter é recusado por LeLinhaComando.
OpcoesLinhaComando LeParametros(std::vector<std::string> parametros);

// O parâmetro de uma posição como veio (vazio quando não veio), para citá-lo numa mensagem.
std::string ParametroCitado(const OpcoesLinhaComando& linha, int posicao);

// O valor do primeiro parâmetro (posições 0 a 100, a busca parando no primeiro vazio) mais
// longo que `prefixo` e que começa exatamente por ele, sem o prefixo; vazio quando não há.
std::string ParametroComPrefixo(const std::vector<std::string>& parametros,
                                const std::string& prefixo);

// Confere o pedido de opcoes.linha e o prepara: as chaves do modo explícito na configuração (ou
// a configuração do arquivo no modo configuração), a empresa do "-e" no lugar de Empresa, os dias
// (o período em pedido.DiasLinhaComando) e, com o ano de lançamento, pedido.DataLancamento.
// Devolve o código de saída quando a linha de comando não permite converter (nada é criado nesse
// caso); vazio quando a conversão pode seguir.
std::optional<int> LeLinhaComando(const Referencias& ref, OpcoesPedido& opcoes,
                                  PedidoConversao& pedido, const Servicos& servicos);

// Um dia sem ano (MMDD) que existe em algum ano: 0229 vale.
bool DiaSemAnoExiste(const std::string& mmdd);

// Os dias do período da posição 1 (MMDDMMDD) no ano de hoje. Um período que atravessa o ano novo
// (1220 a 0105) começa no ano anterior. Vazio quando um dos dias não é uma data.
std::optional<PeriodoPedido> PeriodoLinhaComando(const OpcoesLinhaComando& linha,
                                                 const Servicos& servicos);

// O código de saída do processo (codigos_saida.h) para o desfecho de um pedido.
int CodigoSaidaDe(DesfechoConversao desfecho);

}  // namespace quiramo
