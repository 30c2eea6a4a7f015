#include "decoding/trata_arq_log.h"

#include "app/contexto.h"
#include "decoding/extratores.h"
#include "decoding/formatacao.h"
#include "tables/modo_entrada.h"
#include "tables/redes.h"
#include "tables/status.h"
#include "tables/transacao.h"

namespace quiramo {

namespace {

// O NSU do autorizador da rede 21 vem do arquivo de extensão, no passo do nome da rede.
constexpr int kRedeNsuNaExtensao = 21;

}  // namespace

// A ordem importa: o nome da transação lê o indicador e o modo de entrada gravados antes dele;
// o nome da rede pode trocar nsu_autorizador, autorizacao e produtos_compra; o documento
// cancelado é lido por último e prevalece sobre o que o leitor CardSE guardou.
void TrataArqLog(Contexto& ctx) {
  ExtraiDocumento(ctx);
  ExtraiNsu(ctx);
  ExtraiTerminal(ctx);
  if (ctx.reg.Byte(padrao::cod_rede) != kRedeNsuNaExtensao) ExtraiNsuHost(ctx);
  ExtraiAutorizacao(ctx);
  TrataStatus(ctx);
  ExtraiIndicador(ctx);
  TrataModoEntrada(ctx);
  TrataTransacao(ctx);
  ExtraiHora(ctx);
  ExtraiCartao(ctx);
  ExtraiValor(ctx);
  TrataRede(ctx);
  ExtraiDocCancel(ctx);
  ExtraiTaxaServico(ctx);
}

}  // namespace quiramo
