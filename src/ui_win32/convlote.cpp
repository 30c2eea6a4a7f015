#include "ui_win32/convlote.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "app/driver.h"
#include "app/inicio.h"
#include "app/linha_comando.h"
#include "app/versao.h"
#include "platform/caminhos.h"

namespace quiramo::ui_win32 {

using namespace principal;

namespace {

// No período o primeiro seletor mostra o dia seguinte ao que está sendo convertido e tem de
// chegar ao dia seguinte ao último, que ele não mostraria parado no maior dia que guarda.
constexpr Data kUltimoDiaFinal{9999, 12, 30};

}  // namespace

TF_convlote::TF_convlote(std::vector<std::string> parametros, Relogio& relogio,
                         SaidaMensagens& mensagens)
    : contexto_(Servicos{mensagens, static_cast<SaidaProgresso&>(*this), relogio,
                         static_cast<PainelConversao&>(*this)}) {
  contexto_.opcoes.linha = LeParametros(std::move(parametros));
  vista_.DefineAoEvento([this](int controle, Evento evento) { AoEvento(controle, evento); });
  EventosVistaPrincipal eventos;
  eventos.relogio = [this] { Timer1Timer(); };
  eventos.ativada = [this] { FormActivate(); };
  eventos.fechar = [this] { Encerra(); };
  eventos.mostrada = [this] { AvisaForaDaInstalacao(); };
  criada_ = vista_.Cria(std::move(eventos));
  if (criada_) {
    const Data hoje = relogio.Hoje();
    for (int seletor : {cb_nome_arq, cb_nome_arq_ini, cb_nome_arq_fim}) {
      vista_.DefineData(seletor, hoje);
    }
    vista_.DefineDataMaxima(cb_nome_arq_fim, kUltimoDiaFinal);
  }
  FormCreate();
  // O botão "..." da configuração abre o seletor de pastas.
  frmConfiguracao_.DefineAoEvento([this](int controle, Evento evento) {
    if (controle == configuracao::SpeedButton1 && evento == Evento::Clique) {
      frmDiretorios_.Executa(frmConfiguracao_.Janela());
    }
  });
}

void TF_convlote::FormCreate() {
  // Dois brancos antes da versão: é como a janela sempre se apresentou.
  vista_.DefineTitulo(std::string("Quiramo  ") + kVersaoPrograma);
  vista_.DefineTexto(lbl_arquivo, "");
  Posiciona(0);
  Habilita(false);

  quiramo::FormCreate(contexto_);

  // O dia de hoje no seletor e a escolha por dia, mesmo que o motor já o tenha feito: a janela
  // tem de abrir assim.
  if (const auto abertura = contexto_.sessao.DataAbertura) DefineDataDia(*abertura);
  SelecionaPorDia();
  vista_.LigaRelogio(true);
}

void TF_convlote::AoEvento(int controle, Evento evento) {
  if (evento != Evento::Clique) return;
  switch (controle) {
    case ok:
      okClick();
      break;
    case bt_encerra:
    case Encerra1:
      Encerra();
      break;
    case rb_por_dia:
      rb_por_diaClick();
      break;
    case rb_por_periodo:
      rb_por_periodoClick();
      break;
    case AdicionarCampos1:
      AdicionarCampos1Click();
      break;
    case ConfiguraCampos1:
      ConfiguraCampos1Click();
      break;
    default:
      break;
  }
}

// Um tratador que entra no motor: marca a janela como ocupada, para que um toque do relógio
// (que continua tocando enquanto uma caixa de mensagem espera o usuário) ou a ativação da
// janela quando a caixa fecha não mexam no pedido em andamento. Um erro que escape do motor não
// pode derrubar o laço de mensagens: o usuário é avisado e a janela segue.
template <typename Rotina>
void TF_convlote::ExecutaNoMotor(Rotina rotina) {
  em_tratamento_ = true;
  try {
    rotina();
  } catch (const std::exception& erro) {
    CursorEspera(false);
    contexto_.servicos.Mostra(IconeMensagem::Erro,
                              std::string("Convers\xe3o interrompida: ") + erro.what());
  }
  em_tratamento_ = false;
  CursorEspera(false);
}

void TF_convlote::okClick() {
  if (em_tratamento_ || contexto_.sessao.ConversaoEmAndamento) return;
  ExecutaNoMotor([this] { quiramo::okClick(contexto_); });
  // Com o foco parado em "Gera Arquivo", o Enter a mais de quem fecha a caixa do resultado
  // começaria outra conversão e substituiria o arquivo: o foco vai para a data, que é o que o
  // usuário escolhe antes de pedir de novo.
  if (vista_.TemFoco(ok)) vista_.Foca(PorPeriodo() ? cb_nome_arq_ini : cb_nome_arq);
}

void TF_convlote::Timer1Timer() {
  if (em_tratamento_ || contexto_.sessao.ConversaoEmAndamento) return;
  ExecutaNoMotor([this] { quiramo::Timer1Timer(contexto_); });
}

void TF_convlote::FormActivate() {
  if (em_tratamento_) return;
  quiramo::FormActivate(contexto_.exec);
}

void TF_convlote::rb_por_diaClick() {
  vista_.DefineTexto(group_opcao, "Por Dia");
  vista_.DefineVisivel(lbl_dt_mov, true);
  vista_.DefineVisivel(cb_nome_arq, true);
  for (int controle : {lbl_dt_ini, cb_nome_arq_ini, lbl_dt_fim, cb_nome_arq_fim}) {
    vista_.DefineVisivel(controle, false);
  }
}

void TF_convlote::rb_por_periodoClick() {
  vista_.DefineTexto(group_opcao, "Por Per\xedodo");
  vista_.DefineVisivel(lbl_dt_mov, false);
  vista_.DefineVisivel(cb_nome_arq, false);
  for (int controle : {lbl_dt_ini, cb_nome_arq_ini, lbl_dt_fim, cb_nome_arq_fim}) {
    vista_.DefineVisivel(controle, true);
  }
  if (const auto abertura = contexto_.sessao.DataAbertura) {
    DefineDataInicial(*abertura);
    DefineDataFinal(*abertura);
  }
}

void TF_convlote::Encerra() {
  vista_.Fecha();
}

void TF_convlote::AdicionarCampos1Click() {
  frmCamposAdicionais_.Executa(vista_.Janela());
}

void TF_convlote::ConfiguraCampos1Click() {
  vista_.Foca(rb_por_dia);
  SelecionaPorDia();
  frmConfiguracao_.Executa(vista_.Janela());
  SelecionaPorDia();
}

void TF_convlote::AvisaForaDaInstalacao() {
  const std::string aviso = quiramo::AvisoForaDaInstalacao(contexto_.ref.caminhos);
  if (!aviso.empty()) contexto_.servicos.Mostra(IconeMensagem::Erro, aviso);
}

bool TF_convlote::PorPeriodo() const {
  return vista_.Marcado(rb_por_periodo);
}

// Selecionar por código tem o efeito de um clique, mas só quando a escolha muda.
void TF_convlote::SelecionaPorDia() {
  if (vista_.Marcado(rb_por_dia)) return;
  vista_.DefineMarcado(rb_por_periodo, false);
  vista_.DefineMarcado(rb_por_dia, true);
  rb_por_diaClick();
}

void TF_convlote::SelecionaPorPeriodo() {
  if (vista_.Marcado(rb_por_periodo)) return;
  vista_.DefineMarcado(rb_por_dia, false);
  vista_.DefineMarcado(rb_por_periodo, true);
  rb_por_periodoClick();
}

Data TF_convlote::DataDia() const {
  return vista_.DataDe(cb_nome_arq);
}

void TF_convlote::DefineDataDia(const Data& dia) {
  vista_.DefineData(cb_nome_arq, dia);
}

Data TF_convlote::DataInicial() const {
  return vista_.DataDe(cb_nome_arq_ini);
}

void TF_convlote::DefineDataInicial(const Data& dia) {
  vista_.DefineData(cb_nome_arq_ini, dia);
}

Data TF_convlote::DataFinal() const {
  return vista_.DataDe(cb_nome_arq_fim);
}

void TF_convlote::DefineDataFinal(const Data& dia) {
  vista_.DefineData(cb_nome_arq_fim, dia);
}

// A conversão roda na linha da janela sem deixar o laço de mensagens trabalhar: o que tem de
// aparecer durante ela é pintado na hora.
void TF_convlote::MostraGeracao(bool visivel) {
  vista_.DefineVisivel(Label5, visivel);
  vista_.DefineVisivel(lbl_arquivo, visivel);
  if (visivel) {
    vista_.Repinta(Label5);
    vista_.Repinta(lbl_arquivo);
  }
}

void TF_convlote::DefineArquivo(const std::string& caminho) {
  vista_.DefineTexto(lbl_arquivo, caminho);
  if (vista_.Visivel(lbl_arquivo)) vista_.Repinta(lbl_arquivo);
}

// O medidor diz também o que está sendo lido: num período com várias pastas, o dia e o log.
void TF_convlote::DefineLogLido(const std::string& dia, const std::string& log) {
  vista_.DefineTexto(Gauge, dia + "  " + NomeDe(log) + "  ");
  vista_.Repinta(Gauge);
}

void TF_convlote::CursorEspera(bool espera) {
  if (espera == cursor_espera_) return;
  cursor_espera_ = espera;
  vista_.CursorEspera(espera);
}

void TF_convlote::Posiciona(int posicao) {
  posicao = std::clamp(posicao, 0, 100);
  if (vista_.Medidor(Gauge) == posicao) return;
  vista_.DefineMedidor(Gauge, posicao);
  vista_.Repinta(Gauge);
}

void TF_convlote::Habilita(bool habilitado) {
  vista_.DefineHabilitado(Gauge, habilitado);
  // Parado, o medidor mostra só a porcentagem, sem o log do último pedido.
  if (!habilitado) vista_.DefineTexto(Gauge, "");
}

}  // namespace quiramo::ui_win32
