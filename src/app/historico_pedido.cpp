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

OrigemConversao OrigemDe(const Programa& ctx) {
  if (ctx.opcoes.linha.converte_sem_janela) return OrigemConversao::LinhaComando;
  return ctx.exec.ExecucaoAutomatica ? OrigemConversao::Relogio : OrigemConversao::Janela;
}

// Um dia da linha de comando é só MMDD, e o ano fica como o pedido o deu: sem ano.
std::string DiasDaLinhaComando(const Programa& ctx) {
  const std::string& dias = ctx.opcoes.linha.dias;
  if (ctx.servicos.painel.PorPeriodo()) {
    const std::optional<PeriodoPedido> periodo = PeriodoLinhaComando(ctx.exec, ctx.servicos);
    if (periodo) return FormataData(periodo->primeiro) + " a " + FormataData(periodo->ultimo);
    return dias;
  }
  if (dias.size() < 4) return dias;
  return Trecho(dias, 3, 2) + "/" + Trecho(dias, 1, 2);
}

std::string DiasDaJanela(const Programa& ctx) {
  if (ctx.servicos.painel.PorPeriodo()) return ctx.exec.DataInicial + " a " + ctx.exec.DataFinal;
  return ctx.exec.DataMovimento;
}

std::string ModoDe(const Programa& ctx) {
  const std::string layout = ctx.opcoes.config.ModoStone ? "Stone" : "padr\xe3o";
  const bool do_arquivo =
      ctx.opcoes.linha.converte_sem_janela && ctx.opcoes.linha.modo_configuracao;
  return do_arquivo ? layout + " -CONFIG" : layout;
}

std::vector<LogDoPedido> LogsDe(const EstadoExecucao& exec) {
  std::vector<LogDoPedido> logs = exec.LogsLidos;
  for (const auto& [caminho, tamanho] : exec.LogsNumeradosPulados) {
    logs.push_back(LogDoPedido{caminho, 0, 0, tamanho});
  }
  return logs;
}

}  // namespace

void RegistroDoPedido::MensagensDeErro::Mostra(IconeMensagem icone, const std::string& mensagem) {
  if (icone == IconeMensagem::Erro) {
    if (!texto.empty()) texto += kEntreMensagens;
    texto += mensagem;
  }
  if (adiante_ != nullptr) adiante_->Mostra(icone, mensagem);
}

RegistroDoPedido::RegistroDoPedido(Programa& ctx)
    : ctx_(ctx),
      inicio_(ctx.servicos.relogio.AgoraComData()),
      ouvinte_anterior_(ctx.servicos.ouvinte),
      erros_(ctx.servicos.ouvinte) {
  ctx_.servicos.ouvinte = &erros_;
}

RegistroDoPedido::~RegistroDoPedido() {
  Solta();
}

void RegistroDoPedido::Solta() {
  if (!ouvindo_) return;
  ouvindo_ = false;
  ctx_.servicos.ouvinte = ouvinte_anterior_;
}

void RegistroDoPedido::Conclui(int codigo) {
  if (!ouvindo_) return;
  Solta();
  if (ctx_.servicos.historico == nullptr) return;
  ctx_.servicos.historico->Registra(
      DescrevePedido(ctx_, inicio_, ctx_.servicos.relogio.AgoraComData(), codigo, erros_.texto),
      ctx_.ref.caminhos);
}

ExecucaoConcluida DescrevePedido(const Programa& ctx, const Instante& inicio, const Instante& fim,
                                 int codigo, const std::string& mensagem) {
  ExecucaoConcluida e;
  e.inicio = inicio;
  e.fim = fim;
  e.origem = OrigemDe(ctx);
  if (e.origem == OrigemConversao::Relogio) e.atraso = ctx.exec.AtrasoAutomatico;
  e.dias = e.origem == OrigemConversao::LinhaComando ? DiasDaLinhaComando(ctx) : DiasDaJanela(ctx);
  e.modo = ModoDe(ctx);
  e.empresa = ctx.opcoes.config.Empresa;
  e.arquivo = ctx.exec.ArqConvertido;
  e.linhas = ctx.exec.LinhasGravadas;
  e.logs = LogsDe(ctx.exec);
  e.codigo = codigo;
  e.mensagem = mensagem;
  return e;
}

}  // namespace quiramo
