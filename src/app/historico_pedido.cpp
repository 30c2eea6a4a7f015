/*
 * Follows one conversion request from start to end and turns it into a history record. While the
 * object listens, it stands in for the listener of the services, keeps the error texts and
 * forwards every message to the previous listener. Concluding restores that listener, gathers the
 * request's state from the program context and hands the record to the history.
 */
#include "app/historico_pedido.h"

#include <optional>

#include "app/linha_comando.h"
#include "app/programa.h"
#include "platform/ajustes_texto.h"
#include "platform/datas.h"

namespace quiramo {

namespace {

// Entre duas mensagens de erro do mesmo pedido, no campo de uma linha só do histórico.
constexpr const char* kEntreMensagens = " | ";

// The command line is tested first, so it wins whatever the automatic flag says; the flag only
// separates clock from window.
OrigemConversao OrigemDe(const Programa& ctx, const OpcoesPedido& opcoes) {
  if (opcoes.linha.converte_sem_janela) return OrigemConversao::LinhaComando;
  return ctx.sessao.ExecucaoAutomatica ? OrigemConversao::Relogio : OrigemConversao::Janela;
}

// Um dia da linha de comando é só MMDD, e o ano fica como o pedido o deu: sem ano.
std::string DiasDaLinhaComando(const Programa& ctx, const OpcoesPedido& opcoes) {
  // For a single day, 0914 becomes 14/09, and a text shorter than four characters is kept as
  // typed. In period mode the typed text is used only when no parsed period is available.
  const std::string& dias = opcoes.linha.dias;
  if (ctx.servicos.painel.PorPeriodo()) {
    const std::optional<PeriodoPedido>& periodo = ctx.pedido.DiasLinhaComando;
    if (periodo) return FormataData(periodo->primeiro) + " a " + FormataData(periodo->ultimo);
    return dias;
  }
  if (dias.size() < 4) return dias;
  return Trecho(dias, 3, 2) + "/" + Trecho(dias, 1, 2);
}

std::string TextoData(const std::optional<Data>& data) {
  return data ? FormataData(*data) : std::string();
}

std::string DiasDaJanela(const Programa& ctx) {
  const PedidoConversao& pedido = ctx.pedido;
  if (ctx.servicos.painel.PorPeriodo()) {
    return TextoData(pedido.DataInicial) + " a " + TextoData(pedido.DataFinal);
  }
  return TextoData(pedido.DataMovimento);
}

std::string ModoDe(const OpcoesPedido& opcoes) {
  const std::string layout = opcoes.config.ModoStone ? "Stone" : "padr\xe3o";
  const bool do_arquivo = opcoes.linha.converte_sem_janela && opcoes.linha.modo_configuracao;
  return do_arquivo ? layout + " -CONFIG" : layout;
}

// Skipped numbered logs come after the ones that were read, with zeros in the two middle fields
// and their size in the last.
std::vector<LogDoPedido> LogsDe(const AndamentoPedido& andamento) {
  std::vector<LogDoPedido> logs = andamento.LogsLidos;
  for (const auto& [caminho, tamanho] : andamento.LogsNumeradosPulados) {
    logs.push_back(LogDoPedido{caminho, 0, 0, tamanho});
  }
  return logs;
}

}  // namespace

void RegistroDoPedido::MensagensDeErro::Mostra(IconeMensagem icone, const std::string& mensagem) {
  // Only errors are kept, but every icon is forwarded. Two errors A and B are stored as "A | B".
  if (icone == IconeMensagem::Erro) {
    if (!texto.empty()) texto += kEntreMensagens;
    texto += mensagem;
  }
  if (adiante_ != nullptr) adiante_->Mostra(icone, mensagem);
}

RegistroDoPedido::RegistroDoPedido(Programa& ctx, const OpcoesPedido& opcoes)
    : ctx_(ctx),
      opcoes_(opcoes),
      inicio_(ctx.servicos.relogio.AgoraComData()),
      ouvinte_anterior_(ctx.servicos.ouvinte),
      erros_(ctx.servicos.ouvinte) {
  // The swap has to come after erros_ has taken the old listener; otherwise erros_ would forward
  // to itself without end.
  ctx_.servicos.ouvinte = &erros_;
}

RegistroDoPedido::~RegistroDoPedido() {
  // A request left without a conclusion is not recorded, but the services must not keep a pointer
  // to erros_, which dies with this object.
  Solta();
}

void RegistroDoPedido::Solta() {
  // Once released, a later call must not put the old listener back over one installed in the
  // meantime.
  if (!ouvindo_) return;
  ouvindo_ = false;
  ctx_.servicos.ouvinte = ouvinte_anterior_;
}

void RegistroDoPedido::Conclui(int codigo) {
  if (!ouvindo_) return;
  // Releasing first marks the request as concluded and keeps messages shown during the recording
  // out of its error text.
  Solta();
  if (ctx_.servicos.historico == nullptr) return;
  ctx_.servicos.historico->Registra(
      DescrevePedido(ctx_, opcoes_, inicio_, ctx_.servicos.relogio.AgoraComData(), codigo,
                     erros_.texto),
      ctx_.ref.caminhos);
}

ExecucaoConcluida DescrevePedido(const Programa& ctx, const OpcoesPedido& opcoes,
                                 const Instante& inicio, const Instante& fim, int codigo,
                                 const std::string& mensagem) {
  ExecucaoConcluida e;
  e.inicio = inicio;
  e.fim = fim;
  e.origem = OrigemDe(ctx, opcoes);
  // The delay is filled in only for clock requests; other origins keep the field's initial value.
  if (e.origem == OrigemConversao::Relogio) e.atraso = ctx.sessao.AtrasoAutomatico;
  e.dias = e.origem == OrigemConversao::LinhaComando ? DiasDaLinhaComando(ctx, opcoes)
                                                     : DiasDaJanela(ctx);
  e.modo = ModoDe(opcoes);
  e.empresa = opcoes.config.Empresa;
  e.arquivo = ctx.andamento.ArqConvertido;
  e.linhas = ctx.andamento.LinhasGravadas;
  e.logs = LogsDe(ctx.andamento);
  e.codigo = codigo;
  e.mensagem = mensagem;
  return e;
}

}  // namespace quiramo
