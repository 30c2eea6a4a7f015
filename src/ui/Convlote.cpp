#include "ui/Convlote.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <string>
#include <utility>

#include "ui/Historico.h"
#include "ui/SelecionaCampos.h"
#include "ui/UConfiguracao.h"
#include "ui/aplica_visual.h"
#include "ui/desenhos.h"
#include "ui/dialogo_modelo.h"
#include "ui/mostra_controles.h"
#include "ui/painel_botao.h"
#include "ui/seletor_data.h"
#include "ui/texto_qt.h"

namespace quiramo::ui {

namespace {

using apresentacao::ControlePrincipal;
using C = ControlePrincipal;

constexpr int kLarguraCliente = 546;
constexpr int kAlturaCliente = 371;

QDateEdit* NovoSeletor(QWidget* pai, const QRect& lugar) {
  auto* seletor = new SeletorData(pai);
  seletor->setGeometry(lugar);
  return seletor;
}

void MostraSeletor(QDateEdit& seletor, const apresentacao::SeletorDeData& estado) {
  const QSignalBlocker bloqueio(seletor);
  seletor.setDate(ParaQDate(estado.data));
  seletor.setVisible(estado.visivel);
}

// A barra laranja sobre fundo cinza com o texto branco em negrito, habilitada ou não.
const char* const kEstiloMedidor =
    "QProgressBar { background-color: rgb(102,102,102); color: white; font-weight: bold;"
    " border: 1px solid rgb(102,102,102); text-align: center; }"
    "QProgressBar::chunk { background-color: rgb(255,102,0); }";

}  // namespace

TF_convlote::TF_convlote(std::vector<std::string> parametros, Relogio& relogio,
                         SaidaMensagens& mensagens, QWidget* pai)
    : QMainWindow(pai, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      modelo_(std::move(parametros), relogio, mensagens, *this) {
  CriaControles();
  CriaMenu();
  CriaLinhaStatus();
  Timer1_ = new QTimer(this);
  // O horário é comparado ao segundo: um relógio grosso (±5%) pularia segundos de vez em quando,
  // e o segundo pulado pode ser o da geração automática do dia.
  Timer1_->setTimerType(Qt::PreciseTimer);
  connect(Timer1_, &QTimer::timeout, this, &TF_convlote::ToqueDoRelogio);
  AplicaVisual(*this);
  AplicaCoresJanela();
  Aplica(modelo_.FormCreate());
  setFixedSize(sizeHint());
}

TF_convlote::~TF_convlote() {
  if (cursor_espera_) QApplication::restoreOverrideCursor();
}

void TF_convlote::LigaDialogos(TfrmCamposAdicionais& campos, TfrmConfiguracao& configuracao) {
  frmCamposAdicionais_ = &campos;
  frmConfiguracao_ = &configuracao;
}

void TF_convlote::LigaHistorico(TfrmHistorico& historico) {
  frmHistorico_ = &historico;
}

void TF_convlote::CriaControles() {
  const apresentacao::EstadoPrincipal& e = modelo_.Estado();
  auto* cliente = new QWidget(this);
  cliente->setFixedSize(kLarguraCliente, kAlturaCliente);
  setCentralWidget(cliente);
  setFont(Arial(8));

  Image2 = new QLabel(cliente);
  Image2->setGeometry(0, 0, 546, 65);
  Image2->setPixmap(DesenhaFaixa());

  pnl_fundo = new QWidget(cliente);
  pnl_fundo->setGeometry(6, 66, 540, 305);
  pnl_fundo->setFont(Arial(9));

  GroupBox2 = new QGroupBox(Texto(e.GroupBox2.texto), pnl_fundo);
  GroupBox2->setGeometry(6, 19, 519, 185);
  GroupBox3 = new QGroupBox(Texto(e.GroupBox3.texto), GroupBox2);
  GroupBox3->setGeometry(9, 22, 501, 147);
  CriaSelecaoData();

  ok = new PainelBotao(Texto(e.ok.texto), 2, pnl_fundo);
  ok->setGeometry(312, 210, 102, 25);
  connect(ok, &PainelBotao::clicado, this, &TF_convlote::GeraArquivo);
  bt_encerra = new PainelBotao(Texto(e.bt_encerra.texto), 1, pnl_fundo);
  bt_encerra->setGeometry(420, 210, 102, 25);
  connect(bt_encerra, &PainelBotao::clicado, this, &TF_convlote::Encerra);

  Label5 = NovoRotulo(e.Label5, pnl_fundo, 3, 249);
  lbl_arquivo = new QLabel(pnl_fundo);
  lbl_arquivo->setGeometry(107, 249, 418, Label5->height());
  lbl_arquivo->setAlignment(Qt::AlignCenter);

  Gauge = new QProgressBar(pnl_fundo);
  Gauge->setGeometry(6, 274, 519, 25);
  Gauge->setRange(0, 100);
  Gauge->setTextVisible(true);
  Gauge->setAlignment(Qt::AlignCenter);
  Gauge->setStyleSheet(QString::fromLatin1(kEstiloMedidor));

  setTabOrder(rb_por_dia, rb_por_periodo);
  setTabOrder(rb_por_periodo, cb_nome_arq);
  setTabOrder(cb_nome_arq, cb_nome_arq_ini);
  setTabOrder(cb_nome_arq_ini, cb_nome_arq_fim);
  setTabOrder(cb_nome_arq_fim, ok);
  setTabOrder(ok, bt_encerra);
}

void TF_convlote::CriaSelecaoData() {
  const apresentacao::EstadoPrincipal& e = modelo_.Estado();
  rb_por_dia = new QRadioButton(Texto(e.rb_por_dia.texto), GroupBox3);
  rb_por_dia->setGeometry(9, 29, 77, 17);
  connect(rb_por_dia, &QRadioButton::clicked, this, &TF_convlote::EscolhePorDia);
  rb_por_periodo = new QRadioButton(Texto(e.rb_por_periodo.texto), GroupBox3);
  rb_por_periodo->setGeometry(92, 29, 91, 17);
  connect(rb_por_periodo, &QRadioButton::clicked, this, &TF_convlote::EscolhePorPeriodo);

  group_opcao = new QGroupBox(Texto(e.group_opcao.texto), GroupBox3);
  group_opcao->setGeometry(12, 58, 477, 71);
  lbl_dt_mov = NovoRotulo(e.lbl_dt_mov, group_opcao, 12, 20);
  cb_nome_arq = NovoSeletor(group_opcao, QRect(12, 37, 97, 23));
  lbl_dt_ini = NovoRotulo(e.lbl_dt_ini, group_opcao, 12, 20);
  cb_nome_arq_ini = NovoSeletor(group_opcao, QRect(12, 37, 97, 22));
  lbl_dt_fim = NovoRotulo(e.lbl_dt_fim, group_opcao, 156, 20);
  cb_nome_arq_fim = NovoSeletor(group_opcao, QRect(156, 37, 97, 23));
  // No período o primeiro seletor mostra o dia seguinte ao que está sendo convertido e tem de
  // chegar ao dia seguinte ao último, que ele não mostraria parado no maior dia que guarda.
  cb_nome_arq_fim->setMaximumDate(cb_nome_arq_ini->maximumDate().addDays(-1));

  for (const auto& [seletor, controle] :
       {std::pair{cb_nome_arq, C::cb_nome_arq}, std::pair{cb_nome_arq_ini, C::cb_nome_arq_ini},
        std::pair{cb_nome_arq_fim, C::cb_nome_arq_fim}}) {
    connect(seletor, &QDateEdit::dateChanged, this, [this, controle = controle](QDate dia) {
      Aplica(modelo_.DataMudou(controle, ParaData(dia)));
    });
  }
}

void TF_convlote::CriaMenu() {
  const apresentacao::EstadoPrincipal& e = modelo_.Estado();
  auto* barra = menuBar();
  AdicionarCampos1 = barra->addAction(Texto(e.AdicionarCampos1.texto));
  connect(AdicionarCampos1, &QAction::triggered, this, &TF_convlote::AbreCamposAdicionais);
  ConfiguraCampos1 = barra->addAction(Texto(e.ConfiguraCampos1.texto));
  connect(ConfiguraCampos1, &QAction::triggered, this, &TF_convlote::AbreConfiguracao);
  // Antes de "&Encerra", que fica no fim, como o fechar de toda barra de menu.
  Historico1 = barra->addAction(Texto(e.Historico1.texto));
  connect(Historico1, &QAction::triggered, this, &TF_convlote::AbreHistorico);
  Encerra1 = barra->addAction(Texto(e.Encerra1.texto));
  connect(Encerra1, &QAction::triggered, this, &TF_convlote::EncerraPeloMenu);
}

// Abaixo da área do desenho: a geração automática e o modo Stone armados, e o rastro da última
// geração automática, que não abre caixa no sucesso. O rastro quebra em linhas em vez de ser
// cortado: os dois arquivos de uma geração padrão e Stone aparecem inteiros.
void TF_convlote::CriaLinhaStatus() {
  StatusBar1 = statusBar();
  StatusBar1->setSizeGripEnabled(false);
  lbl_geracao_automatica = new QLabel(StatusBar1);
  lbl_geracao_automatica->setWordWrap(true);
  lbl_geracao_automatica->installEventFilter(this);
  StatusBar1->addWidget(lbl_geracao_automatica, 1);
  lbl_armado = new QLabel(StatusBar1);
  StatusBar1->addPermanentWidget(lbl_armado);
}

void TF_convlote::AplicaCoresJanela() {
  PintaTexto(*this);
  PintaTexto(*pnl_fundo);
}

void TF_convlote::Aplica(const apresentacao::ReacaoPrincipal& reacao) {
  MostraReacao(
      reacao, modelo_.Ctx().servicos.mensagens, [this](C controle) { Mostra(controle); },
      [this](C controle) { return Controle(controle); });
  if (reacao.abre) AbreDialogo(*reacao.abre);
  if (reacao.fecha) close();
}

void TF_convlote::AbreDialogo(apresentacao::Dialogo dialogo) {
  QDialog* janela = nullptr;
  if (dialogo == apresentacao::Dialogo::CamposAdicionais) janela = frmCamposAdicionais_;
  if (dialogo == apresentacao::Dialogo::Configuracao) janela = frmConfiguracao_;
  if (dialogo == apresentacao::Dialogo::Historico) janela = frmHistorico_;
  Aplica(modelo_.DialogoFechou(
      dialogo, janela != nullptr ? ExecutaModal(*janela) : apresentacao::Resultado::Recusado));
}

QWidget* TF_convlote::Controle(ControlePrincipal controle) const {
  switch (controle) {
    case C::rb_por_dia:
      return rb_por_dia;
    case C::rb_por_periodo:
      return rb_por_periodo;
    case C::cb_nome_arq:
      return cb_nome_arq;
    case C::cb_nome_arq_ini:
      return cb_nome_arq_ini;
    case C::cb_nome_arq_fim:
      return cb_nome_arq_fim;
    case C::ok:
      return ok;
    case C::bt_encerra:
      return bt_encerra;
    case C::group_opcao:
      return group_opcao;
    case C::lbl_dt_mov:
      return lbl_dt_mov;
    case C::lbl_dt_ini:
      return lbl_dt_ini;
    case C::lbl_dt_fim:
      return lbl_dt_fim;
    case C::Label5:
      return Label5;
    case C::lbl_arquivo:
      return lbl_arquivo;
    case C::Gauge:
      return Gauge;
    case C::lbl_geracao_automatica:
      return lbl_geracao_automatica;
    case C::lbl_armado:
      return lbl_armado;
    case C::GroupBox2:
      return GroupBox2;
    case C::GroupBox3:
      return GroupBox3;
    default:
      return nullptr;
  }
}

void TF_convlote::Mostra(ControlePrincipal controle) {
  const apresentacao::EstadoPrincipal& e = modelo_.Estado();
  switch (controle) {
    case C::F_convlote:
      setWindowTitle(Texto(e.F_convlote.texto));
      break;
    case C::Screen:
      MostraCursor();
      break;
    case C::GroupBox2:
      MostraGrupo(*GroupBox2, e.GroupBox2);
      break;
    case C::GroupBox3:
      MostraGrupo(*GroupBox3, e.GroupBox3);
      break;
    case C::rb_por_dia:
      MostraOpcao(*rb_por_dia, e.rb_por_dia);
      break;
    case C::rb_por_periodo:
      MostraOpcao(*rb_por_periodo, e.rb_por_periodo);
      break;
    case C::group_opcao:
      MostraGrupo(*group_opcao, e.group_opcao);
      break;
    case C::lbl_dt_mov:
      MostraRotulo(*lbl_dt_mov, e.lbl_dt_mov);
      break;
    case C::cb_nome_arq:
      MostraSeletor(*cb_nome_arq, e.cb_nome_arq);
      break;
    case C::lbl_dt_ini:
      MostraRotulo(*lbl_dt_ini, e.lbl_dt_ini);
      break;
    case C::cb_nome_arq_ini:
      MostraSeletor(*cb_nome_arq_ini, e.cb_nome_arq_ini);
      break;
    case C::lbl_dt_fim:
      MostraRotulo(*lbl_dt_fim, e.lbl_dt_fim);
      break;
    case C::cb_nome_arq_fim:
      MostraSeletor(*cb_nome_arq_fim, e.cb_nome_arq_fim);
      break;
    case C::ok:
    case C::bt_encerra:
      break;  // os painéis só têm a legenda com que nasceram
    case C::Label5:
      MostraRotulo(*Label5, e.Label5);
      break;
    case C::lbl_arquivo:
      MostraArquivo();
      break;
    case C::Gauge:
      MostraMedidor();
      break;
    case C::AdicionarCampos1:
      AdicionarCampos1->setText(Texto(e.AdicionarCampos1.texto));
      break;
    case C::ConfiguraCampos1:
      ConfiguraCampos1->setText(Texto(e.ConfiguraCampos1.texto));
      break;
    case C::Encerra1:
      Encerra1->setText(Texto(e.Encerra1.texto));
      break;
    case C::Historico1:
      Historico1->setText(Texto(e.Historico1.texto));
      break;
    case C::Timer1:
      Timer1_->setInterval(e.Timer1.intervalo_ms);
      if (!e.Timer1.ativo) {
        Timer1_->stop();
      } else if (!Timer1_->isActive()) {
        Timer1_->start();
      }
      break;
    case C::lbl_geracao_automatica:
      MostraLinhaDeStatus();
      break;
    case C::lbl_armado:
      MostraRotulo(*lbl_armado, e.lbl_armado);
      break;
    case C::lbl_historico:
      break;  // no Linux a falha do histórico vai ao terminal de onde a janela abriu (janelas.cpp)
  }
}

// Um caminho comprido perde o meio, não o nome do arquivo; a dica guarda o caminho inteiro.
void TF_convlote::MostraArquivo() {
  const apresentacao::Rotulo& estado = modelo_.Estado().lbl_arquivo;
  lbl_arquivo->setText(lbl_arquivo->fontMetrics().elidedText(Texto(estado.texto), Qt::ElideMiddle,
                                                             lbl_arquivo->width()));
  lbl_arquivo->setToolTip(Texto(estado.dica));
  lbl_arquivo->setVisible(estado.visivel);
}

void TF_convlote::MostraLinhaDeStatus() {
  MostraRotulo(*lbl_geracao_automatica, modelo_.Estado().lbl_geracao_automatica);
  AjustaAlturaDaLinhaDeStatus();
}

// A janela tem tamanho fixo: ela cresce para baixo o que o rastro quebrado em linhas precisa na
// largura que a linha de status lhe dá, e volta quando ele cabe numa linha. A largura só se sabe
// depois que a barra se arruma: a altura é refeita a cada vez que ela muda.
void TF_convlote::AjustaAlturaDaLinhaDeStatus() {
  QLabel& rotulo = *lbl_geracao_automatica;
  // A altura para a largura conta os limites que já estão lá: sem eles, é a do texto. Fixa, porque
  // a altura que um rótulo quebrado pede sozinho é a de um bloco estreito, de várias linhas.
  const int antes = rotulo.minimumHeight();
  rotulo.setMinimumHeight(0);
  rotulo.setMaximumHeight(QWIDGETSIZE_MAX);
  const int altura = std::max(rotulo.heightForWidth(rotulo.width()), 0);
  rotulo.setFixedHeight(altura);
  if (altura == antes) return;
  // O tamanho que a janela pede só conta a altura nova depois que a barra e a janela refazem o
  // arranjo, na volta ao laço de mensagens.
  QTimer::singleShot(0, this, [this] { setFixedSize(sizeHint()); });
}

bool TF_convlote::eventFilter(QObject* alvo, QEvent* evento) {
  // Depois do arranjo que mudou a largura, não no meio dele.
  if (alvo == lbl_geracao_automatica && evento->type() == QEvent::Resize) {
    QTimer::singleShot(0, this, &TF_convlote::AjustaAlturaDaLinhaDeStatus);
  }
  return QMainWindow::eventFilter(alvo, evento);
}

void TF_convlote::MostraMedidor() {
  const apresentacao::Medidor& estado = modelo_.Estado().Gauge;
  Gauge->setValue(estado.posicao);
  Gauge->setEnabled(estado.habilitado);
  Gauge->setFormat(Texto(apresentacao::TextoDoMedidor(estado)));
  Gauge->setToolTip(Texto(estado.dica));
}

void TF_convlote::MostraCursor() {
  const bool espera = modelo_.Estado().Screen.espera;
  if (espera == cursor_espera_) return;
  cursor_espera_ = espera;
  if (espera) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

// A conversão roda na linha da janela sem deixar o laço de mensagens trabalhar: o que tem de
// aparecer durante ela é pintado na hora.
void TF_convlote::Pinta(ControlePrincipal controle) {
  Mostra(controle);
  QWidget* widget = Controle(controle);
  if (widget && widget->isVisible()) widget->repaint();
}

void TF_convlote::GeraArquivo() {
  Aplica(modelo_.okClick());
}

void TF_convlote::ToqueDoRelogio() {
  Aplica(modelo_.Timer1Timer());
}

void TF_convlote::FormActivate() {
  Aplica(modelo_.FormActivate());
}

void TF_convlote::EscolhePorDia() {
  Aplica(modelo_.rb_por_diaClick());
}

void TF_convlote::EscolhePorPeriodo() {
  Aplica(modelo_.rb_por_periodoClick());
}

void TF_convlote::Encerra() {
  Aplica(modelo_.bt_encerraClick());
}

void TF_convlote::EncerraPeloMenu() {
  Aplica(modelo_.Encerra1Click());
}

void TF_convlote::AbreCamposAdicionais() {
  Aplica(modelo_.AdicionarCampos1Click());
}

void TF_convlote::AbreConfiguracao() {
  Aplica(modelo_.ConfiguraCampos1Click());
}

void TF_convlote::AbreHistorico() {
  Aplica(modelo_.Historico1Click());
}

bool TF_convlote::event(QEvent* evento) {
  if (evento->type() == QEvent::WindowActivate) FormActivate();
  return QMainWindow::event(evento);
}

void TF_convlote::showEvent(QShowEvent* evento) {
  if (!centralizada_) {
    centralizada_ = true;
    if (const QScreen* tela = screen()) {
      move(tela->availableGeometry().center() - frameGeometry().center() + pos());
    }
  }
  QMainWindow::showEvent(evento);
  // Depois que a janela aparece, para que uma caixa fique sobre ela.
  QTimer::singleShot(0, this, [this] { Aplica(modelo_.FormShow()); });
}

}  // namespace quiramo::ui
