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

struct PassoDecodificacao {
  const char* nome;  // o que o passo decide, como o rastro o mostra
  void (*executa)(Contexto&);
};

// A ordem importa: o nome da transação lê o indicador e o modo de entrada gravados antes dele;
// o nome da rede pode trocar nsu_autorizador, autorizacao e produtos_compra; o documento
// cancelado é lido por último e prevalece sobre o que o leitor CardSE guardou.
constexpr PassoDecodificacao kPassos[] = {
    {"documento", [](Contexto& c) { ExtraiDocumento(c); }},
    {"NSU", [](Contexto& c) { ExtraiNsu(c); }},
    {"terminal", [](Contexto& c) { ExtraiTerminal(c); }},
    {"NSU do autorizador",
     [](Contexto& c) {
       if (c.reg.Byte(padrao::cod_rede) != kRedeNsuNaExtensao) ExtraiNsuHost(c);
     }},
    {"autoriza\xe7\xe3o", [](Contexto& c) { ExtraiAutorizacao(c); }},
    {"status", TrataStatus},
    {"indicador", [](Contexto& c) { ExtraiIndicador(c); }},
    {"modo de entrada", TrataModoEntrada},
    {"nome da transa\xe7\xe3o", TrataTransacao},
    {"hora", [](Contexto& c) { ExtraiHora(c); }},
    {"cart\xe3o da linha", [](Contexto& c) { ExtraiCartao(c); }},
    {"valor", [](Contexto& c) { ExtraiValor(c); }},
    {"rede e produto", TrataRede},
    {"documento cancelado", [](Contexto& c) { ExtraiDocCancel(c); }},
    {"taxa de servi\xe7o", [](Contexto& c) { ExtraiTaxaServico(c); }},
};

}  // namespace

void TrataArqLog(Contexto& ctx) {
  for (const PassoDecodificacao& passo : kPassos) {
    AnotaPasso(ctx.rastro, passo.nome);
    passo.executa(ctx);
  }
}

}  // namespace quiramo
