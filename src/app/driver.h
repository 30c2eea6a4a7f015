#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/desfecho_conversao.h"
#include "platform/datas.h"

namespace quiramo {

class BuscaLogsDoDia;
struct ContextoPedido;
struct FimAntecipado;
struct OpcoesPedido;
struct ProximoLog;
struct Programa;
struct RegistroCorrente;
struct Servicos;

// O condutor da conversão: transforma um pedido (um dia ou um período) num arquivo convertido.
// As janelas e a linha de comando chamam estas rotinas; o que elas fazem na janela passa por
// ctx.servicos.painel e ctx.servicos.progresso.

// Um pedido que chegou ao condutor: o arquivo convertido, as linhas gravadas nele e como
// terminou. A janela mostra o de uma geração automática, que não abre caixa no sucesso.
struct PedidoConcluido {
  std::string arquivo;
  int linhas = 0;
  DesfechoConversao desfecho = DesfechoConversao::NadaGravado;
};

// O botão "Gera Arquivo" (também chamado pelo relógio). Devolve os pedidos convertidos: nenhum
// quando o clique foi recusado, dois na geração automática padrão e Stone.
std::vector<PedidoConcluido> okClick(Programa& ctx);
// O relógio de um segundo; os pedidos da geração automática que ele disparou.
std::vector<PedidoConcluido> Timer1Timer(Programa& ctx);
// O mesmo toque com a hora que quem o recebeu já leu do relógio: a janela decide o que fazer com o
// toque e a conversão compara a mesma hora, sem que o segundo vire entre as duas leituras.
std::vector<PedidoConcluido> Timer1Timer(Programa& ctx, const HoraDoDia& agora);
// A geração automática que não pôde rodar no horário (uma caixa ou um diálogo estava aberto
// nele), rodada agora, no mesmo dia: a conversão do relógio, sem conferir o horário, com
// `motivo` (por que ela atrasou) no histórico. Nada quando uma conversão está em andamento ou a
// geração automática está desligada.
std::vector<PedidoConcluido> GeracaoAutomaticaAtrasada(Programa& ctx, const std::string& motivo);
// O condutor propriamente dito: converte o pedido de ctx.pedido (ou da linha de comando) com as
// opções `opcoes`, fixas enquanto ele dura, num arquivo convertido, e diz como terminou.
DesfechoConversao providencia_conversao(Programa& ctx, const OpcoesPedido& opcoes);
// O arquivo que a busca do dia achou (`arquivo`), no layout padrão: um log diário (DAT) ou
// numerado vai a Gera_txt; um log diário que não rende dois registros encerra a pasta (`busca`).
// Vazio quando o pedido segue; senão, por que ele para.
std::optional<FimAntecipado> GeraArquivo(const ContextoPedido& c, RegistroCorrente& atual,
                                         BuscaLogsDoDia& busca, const ProximoLog& arquivo);
// O mesmo no layout Stone, por Gera_txt_Stone, sem olhar a extensão.
std::optional<FimAntecipado> GeraArquivoStone(const ContextoPedido& c, RegistroCorrente& atual,
                                              BuscaLogsDoDia& busca, const ProximoLog& arquivo);
// Zera o medidor e o desabilita.
void limpa_campos(const Servicos& servicos);

}  // namespace quiramo
