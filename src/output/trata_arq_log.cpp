#include "output/trata_arq_log.h"

#include "decoding/extratores.h"
#include "decoding/formatacao.h"
#include "estado/estado_execucao.h"
#include "estado/opcoes_pedido.h"
#include "estado/referencias.h"
#include "estado/registro_corrente.h"
#include "extensoes/cardse.h"
#include "tables/modo_entrada.h"
#include "tables/redes.h"
#include "tables/status.h"
#include "tables/transacao.h"

namespace quiramo {

namespace {

// O NSU do autorizador da rede 21 vem do arquivo de extensão, no passo do nome da rede.
constexpr int kRedeNsuNaExtensao = 21;

// O que um passo pode ler e escrever; cada passo usa só uma parte disso.
struct Partes {
  const Referencias& ref;
  const OpcoesPedido& opcoes;
  EstadoExecucao& exec;
  RegistroCorrente& atual;
};

struct PassoDecodificacao {
  const char* nome;  // o que o passo decide, como o rastro o mostra
  void (*executa)(const Partes&);
};

// A ordem importa: o nome da transação lê o indicador e o modo de entrada gravados antes dele;
// o nome da rede pode trocar nsu_autorizador, autorizacao e produtos_compra; o documento
// cancelado é lido por último e prevalece sobre o que o leitor CardSE guardou.
constexpr PassoDecodificacao kPassos[] = {
    {"documento", [](const Partes& c) { ExtraiDocumento(c.opcoes, c.atual); }},
    {"NSU", [](const Partes& c) { ExtraiNsu(c.opcoes, c.atual); }},
    {"terminal", [](const Partes& c) { ExtraiTerminal(c.opcoes, c.atual); }},
    {"NSU do autorizador",
     [](const Partes& c) {
       if (c.atual.reg.Byte(padrao::cod_rede) != kRedeNsuNaExtensao) ExtraiNsuHost(c.atual);
     }},
    {"autoriza\xe7\xe3o",
     [](const Partes& c) {
       ExtraiAutorizacao(c.opcoes, c.atual);
       AutorizacaoCardSE(c.opcoes, c.exec, c.atual);
     }},
    {"status", [](const Partes& c) { TrataStatus(c.exec, c.atual); }},
    {"indicador", [](const Partes& c) { ExtraiIndicador(c.atual); }},
    {"modo de entrada",
     [](const Partes& c) { c.atual.modo_entrada = TrataModoEntrada(c.exec, c.atual); }},
    {"nome da transa\xe7\xe3o", [](const Partes& c) { TrataTransacao(c.exec, c.atual); }},
    {"hora", [](const Partes& c) { ExtraiHora(c.opcoes, c.atual); }},
    {"cart\xe3o da linha", [](const Partes& c) { ExtraiCartao(c.atual); }},
    {"valor", [](const Partes& c) { ExtraiValor(c.atual); }},
    {"rede e produto", [](const Partes& c) { TrataRede(c.ref, c.exec, c.atual); }},
    {"documento cancelado", [](const Partes& c) { ExtraiDocCancel(c.atual); }},
    {"taxa de servi\xe7o", [](const Partes& c) { ExtraiTaxaServico(c.atual); }},
};

}  // namespace

void TrataArqLog(const Referencias& ref, const OpcoesPedido& opcoes, EstadoExecucao& exec,
                 RegistroCorrente& atual) {
  const Partes partes{ref, opcoes, exec, atual};
  for (const PassoDecodificacao& passo : kPassos) {
    AnotaPasso(exec.rastro, passo.nome);
    passo.executa(partes);
  }
}

}  // namespace quiramo
