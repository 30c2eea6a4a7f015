#include "output/trata_arq_log.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "decoding/extratores.h"
#include "decoding/formatacao.h"
#include "estado/contexto_registro.h"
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
  const ContextoRegistro& contexto;
  RegistroCorrente& atual;
};

struct PassoDecodificacao {
  // O que o passo decide, como o rastro o mostra; com o tamanho já contado, para que anunciar o
  // passo sem rastro não meça o texto a cada registro.
  std::string_view nome;
  void (*executa)(const Partes&);
};

// Os passos que TrataArqLog repete do que a execução decidiu antes da linha. O registro é o
// mesmo (o cartão foi reescrito antes dos dois), as opções do pedido também, e o terminal e o
// status só leem os bytes do registro; o modo de entrada também, fora o que vem da extensão
// Cielo; o nome também, quando nenhuma regra leu arquivo de extensão ou gravou outro campo, e
// desde que o indicador e o sufixo que ele leu sejam os de agora. O que não cumpre isso roda de
// novo.
void TerminalDaLinha(const Partes& c) {
  const DecididoAntesDaLinha& d = c.atual.decidido;
  if (!d.vale) {
    ExtraiTerminal(c.opcoes, c.atual);
    return;
  }
  c.atual.campos.terminal = d.terminal;
  Anota(c.contexto.rastro, [] { return std::string("o mesmo lido antes da linha"); });
}

void StatusDaLinha(const Partes& c) {
  const DecididoAntesDaLinha& d = c.atual.decidido;
  if (!d.vale) {
    TrataStatus(c.contexto.rastro, c.atual);
    return;
  }
  c.atual.campos.status_trn = d.status_trn;
  Anota(c.contexto.rastro, [] { return std::string("o mesmo decidido antes da linha"); });
}

void ModoDaLinha(const Partes& c) {
  const DecididoAntesDaLinha& d = c.atual.decidido;
  if (!d.vale || d.modo_entrada.leu_extensao) {
    c.atual.modo_entrada = TrataModoEntrada(c.contexto, c.atual);
    return;
  }
  c.atual.modo_entrada = d.modo_entrada;
  Anota(c.contexto.rastro, [] { return std::string("o mesmo decidido antes da linha"); });
}

// Textos de até três caracteres comparados aqui mesmo, sem chamada de comparação de memória.
template <std::size_t N>
bool MesmoTexto(const CampoTexto<N>& a, const CampoTexto<N>& b) {
  const std::string_view x = a.str();
  const std::string_view y = b.str();
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (x[i] != y[i]) return false;
  }
  return true;
}

void NomeDaLinha(const Partes& c) {
  const DecididoAntesDaLinha& d = c.atual.decidido;
  const bool mesmas_entradas = MesmoTexto(d.indicador, c.atual.campos.indicador) &&
                               MesmoTexto(d.sufixo, c.atual.modo_entrada.sufixo);
  if (!d.vale || !d.nome_so_do_registro || !mesmas_entradas) {
    TrataTransacao(c.contexto, c.atual);
    return;
  }
  c.atual.campos.nome_trn = d.nome_trn;
  Anota(c.contexto.rastro, [&] {
    return "o mesmo decidido antes da linha, com o mesmo indicador [" +
           std::string(d.indicador.str()) + "] e o mesmo sufixo do modo de entrada [" +
           std::string(d.sufixo.str()) + "], sem arquivo de extens\xe3o";
  });
}

// A ordem importa: o nome da transação lê o indicador e o modo de entrada gravados antes dele;
// o nome da rede pode trocar nsu_autorizador, autorizacao e produtos_compra; o documento
// cancelado é lido por último e prevalece sobre o que o leitor CardSE guardou.
constexpr PassoDecodificacao kPassos[] = {
    {"documento", [](const Partes& c) { ExtraiDocumento(c.opcoes, c.atual); }},
    {"NSU", [](const Partes& c) { ExtraiNsu(c.opcoes, c.atual); }},
    {"terminal", TerminalDaLinha},
    {"NSU do autorizador",
     [](const Partes& c) {
       if (c.atual.reg.Byte(padrao::cod_rede) != kRedeNsuNaExtensao) ExtraiNsuHost(c.atual);
     }},
    {"autoriza\xe7\xe3o",
     [](const Partes& c) {
       ExtraiAutorizacao(c.opcoes, c.atual);
       AutorizacaoCardSE(c.opcoes, c.contexto, c.atual);
     }},
    {"status", StatusDaLinha},
    {"indicador", [](const Partes& c) { ExtraiIndicador(c.atual); }},
    {"modo de entrada", ModoDaLinha},
    {"nome da transa\xe7\xe3o", NomeDaLinha},
    {"hora", [](const Partes& c) { ExtraiHora(c.opcoes, c.atual); }},
    {"cart\xe3o da linha", [](const Partes& c) { ExtraiCartao(c.atual); }},
    {"valor", [](const Partes& c) { ExtraiValor(c.atual); }},
    {"rede e produto", [](const Partes& c) { TrataRede(c.ref, c.contexto, c.atual); }},
    {"documento cancelado", [](const Partes& c) { ExtraiDocCancel(c.atual); }},
    {"taxa de servi\xe7o", [](const Partes& c) { ExtraiTaxaServico(c.atual); }},
};

}  // namespace

void DecideAntesDaLinha(const OpcoesPedido& opcoes, const ContextoRegistro& contexto,
                        RegistroCorrente& atual) {
  AnotaPasso(contexto.rastro, "terminal");
  ExtraiTerminal(opcoes, atual);
  // O indicador e o modo de entrada vêm antes do nome, como na sequência da linha: o nome
  // decidido aqui é o mesmo que ela daria. Só o nome e o terminal decidem se o registro vira
  // linha.
  AnotaPasso(contexto.rastro, "indicador");
  ExtraiIndicador(atual);
  AnotaPasso(contexto.rastro, "modo de entrada");
  atual.modo_entrada = TrataModoEntrada(contexto, atual);
  AnotaPasso(contexto.rastro, "nome da transa\xe7\xe3o");
  const bool nome_so_do_registro = TrataTransacao(contexto, atual);
  AnotaPasso(contexto.rastro, "status");
  TrataStatus(contexto.rastro, atual);

  DecididoAntesDaLinha& d = atual.decidido;
  const CamposTransacao& campos = atual.campos;
  d.terminal = campos.terminal;
  d.modo_entrada = atual.modo_entrada;
  d.nome_trn = campos.nome_trn;
  d.nome_so_do_registro = nome_so_do_registro;
  d.indicador = campos.indicador;
  d.sufixo = atual.modo_entrada.sufixo;
  d.status_trn = campos.status_trn;
  d.vale = d.guardando;
}

void TrataArqLog(const Referencias& ref, const OpcoesPedido& opcoes,
                 const ContextoRegistro& contexto, RegistroCorrente& atual) {
  const Partes partes{ref, opcoes, contexto, atual};
  for (const PassoDecodificacao& passo : kPassos) {
    AnotaPasso(contexto.rastro, passo.nome);
    passo.executa(partes);
  }
}

}  // namespace quiramo
