#include "ui/Convlote.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "app/driver.h"
#include "app/inicio.h"
#include "app/linha_comando.h"
#include "app/versao.h"
#include "apresentacao/linha_status.h"
#include "platform/caminhos.h"
#include "ui/SelecionaCampos.h"
#include "ui/UConfiguracao.h"
#include "ui/aplica_visual.h"
#include "ui/cores.h"
#include "ui/desenhos.h"
#include "ui/painel_botao.h"
#include "ui/seletor_data.h"
#include "ui/texto_qt.h"

namespace quiramo::ui {

namespace {

constexpr int kLarguraCliente = 546;
constexpr int kAlturaCliente = 371;
constexpr int kIntervaloTimer1 = 1000;

QFont Arial(int pontos) {
  return QFont(QStringLiteral("Arial"), pontos);
}

void PintaTexto(QWidget& controle, const QColor& cor) {
  QPalette paleta = controle.palette();
  paleta.setColor(QPalette::WindowText, cor);
  paleta.setColor(QPalette::Text, cor);
  paleta.setColor(QPalette::ButtonText, cor);
  controle.setPalette(paleta);
}

QLabel* Rotulo(const char* legenda, QWidget* pai, int esquerda, int topo) {
  auto* rotulo = new QLabel(Texto(legenda), pai);
  rotulo->move(esquerda, topo);
  rotulo->adjustSize();
  return rotulo;
}

QDateEdit* NovoSeletor(QWidget* pai, const QRect& lugar) {
  auto* seletor = new SeletorData(pai);
  seletor->setGeometry(lugar);
  return seletor;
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
      contexto_(Servicos{mensagens, static_cast<SaidaProgresso&>(*this), relogio,
                         static_cast<PainelConversao&>(*this)}) {
  contexto_.opcoes.linha = LeParametros(std::move(parametros));
  CriaControles();
  CriaMenu();
  CriaLinhaStatus();
  Timer1_ = new QTimer(this);
  Timer1_->setInterval(kIntervaloTimer1);
  // O horário é comparado ao segundo: um relógio grosso (±5%) pularia segundos de vez em quando,
  // e o segundo pulado pode ser o da geração automática do dia.
  Timer1_->setTimerType(Qt::PreciseTimer);
  connect(Timer1_, &QTimer::timeout, this, &TF_convlote::Timer1Timer);
  FormCreate();
}

TF_convlote::~TF_convlote() {
  CursorEspera(false);
}

void TF_convlote::LigaDialogos(TfrmCamposAdicionais& campos, TfrmConfiguracao& configuracao) {
  frmCamposAdicionais_ = &campos;
  frmConfiguracao_ = &configuracao;
}

void TF_convlote::CriaControles() {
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

  GroupBox2 = new QGroupBox(Texto("Dados do arquivo a ser convertido"), pnl_fundo);
  GroupBox2->setGeometry(6, 19, 519, 185);
  GroupBox3 = new QGroupBox(Texto("Selecione a op\xe7\xe3o"), GroupBox2);
  GroupBox3->setGeometry(9, 22, 501, 147);
  CriaSelecaoData();

  ok = new PainelBotao(Texto("Gera Arquivo"), 2, pnl_fundo);
  ok->setGeometry(312, 210, 102, 25);
  connect(ok, &PainelBotao::clicado, this, &TF_convlote::okClick);
  bt_encerra = new PainelBotao(Texto("Encerra"), 1, pnl_fundo);
  bt_encerra->setGeometry(420, 210, 102, 25);
  connect(bt_encerra, &PainelBotao::clicado, this, &TF_convlote::bt_encerraClick);

  Label5 = Rotulo("Gerando arquivo :", pnl_fundo, 3, 249);
  Label5->hide();
  lbl_arquivo = new QLabel(pnl_fundo);
  lbl_arquivo->setGeometry(107, 249, 418, Label5->height());
  lbl_arquivo->setAlignment(Qt::AlignCenter);
  lbl_arquivo->hide();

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
  rb_por_dia = new QRadioButton(Texto("Por Dia"), GroupBox3);
  rb_por_dia->setGeometry(9, 29, 77, 17);
  connect(rb_por_dia, &QRadioButton::clicked, this, &TF_convlote::rb_por_diaClick);
  rb_por_periodo = new QRadioButton(Texto("Por Per\xedodo"), GroupBox3);
  rb_por_periodo->setGeometry(92, 29, 91, 17);
  connect(rb_por_periodo, &QRadioButton::clicked, this, &TF_convlote::rb_por_periodoClick);

  group_opcao = new QGroupBox(Texto("Por Dia"), GroupBox3);
  group_opcao->setGeometry(12, 58, 477, 71);
  lbl_dt_mov = Rotulo("Data do Movimento ", group_opcao, 12, 20);
  cb_nome_arq = NovoSeletor(group_opcao, QRect(12, 37, 97, 23));
  lbl_dt_ini = Rotulo("Data do Mov. Inicial", group_opcao, 12, 20);
  cb_nome_arq_ini = NovoSeletor(group_opcao, QRect(12, 37, 97, 22));
  lbl_dt_fim = Rotulo("Data do Mov. Final", group_opcao, 156, 20);
  cb_nome_arq_fim = NovoSeletor(group_opcao, QRect(156, 37, 97, 23));
  // No período o primeiro seletor mostra o dia seguinte ao que está sendo convertido e tem de
  // chegar ao dia seguinte ao último, que ele não mostraria parado no maior dia que guarda.
  cb_nome_arq_fim->setMaximumDate(cb_nome_arq_ini->maximumDate().addDays(-1));

  const QDate hoje = ParaQDate(contexto_.servicos.relogio.Hoje());
  for (auto* seletor : {cb_nome_arq, cb_nome_arq_ini, cb_nome_arq_fim}) seletor->setDate(hoje);
}

void TF_convlote::CriaMenu() {
  auto* barra = menuBar();
  AdicionarCampos1 = barra->addAction(Texto("Adicionar Campos"));
  connect(AdicionarCampos1, &QAction::triggered, this, &TF_convlote::AdicionarCampos1Click);
  ConfiguraCampos1 = barra->addAction(Texto("&Configurar Campos"));
  connect(ConfiguraCampos1, &QAction::triggered, this, &TF_convlote::ConfiguraCampos1Click);
  Encerra1 = barra->addAction(Texto("&Encerra"));
  connect(Encerra1, &QAction::triggered, this, &TF_convlote::Encerra1Click);
}

// Abaixo da área do desenho: a geração automática e o modo Stone armados, que antes não se viam
// em lugar nenhum, e o rastro da última geração automática, que não abre caixa no sucesso.
void TF_convlote::CriaLinhaStatus() {
  StatusBar1 = statusBar();
  StatusBar1->setSizeGripEnabled(false);
  lbl_geracao_automatica = new QLabel(StatusBar1);
  StatusBar1->addWidget(lbl_geracao_automatica, 1);
  lbl_armado = new QLabel(StatusBar1);
  StatusBar1->addPermanentWidget(lbl_armado);
}

void TF_convlote::AtualizaStatus() {
  lbl_armado->setText(Texto(apresentacao::TextoArmado(contexto_.opcoes.config)));
}

void TF_convlote::MostraGeracaoAutomatica(const Data& dia, const HoraDoDia& hora,
                                          const std::vector<PedidoConcluido>& pedidos) {
  const QString texto = Texto(apresentacao::TextoGeracaoAutomatica(dia, hora, pedidos));
  lbl_geracao_automatica->setText(texto);
  QStringList caminhos;
  for (const PedidoConcluido& pedido : pedidos) caminhos << Texto(pedido.arquivo);
  lbl_geracao_automatica->setToolTip(caminhos.join(u'\n'));
}

void TF_convlote::FormCreate() {
  AplicaVisual(*this);
  AplicaCoresJanela();
  // Dois brancos antes da versão: é como a janela sempre se apresentou.
  setWindowTitle(Texto(std::string("Quiramo  ") + kVersaoPrograma));
  lbl_arquivo->clear();
  Posiciona(0);
  Habilita(false);

  quiramo::FormCreate(contexto_);

  // O dia de hoje no seletor e a escolha por dia, mesmo que o motor já o tenha feito: a janela
  // tem de abrir assim.
  if (const auto abertura = LeData(contexto_.exec.DataAbertura)) DefineDataDia(*abertura);
  SelecionaPorDia();
  AtualizaStatus();
  Timer1_->start();
  setFixedSize(sizeHint());
}

void TF_convlote::AplicaCoresJanela() {
  PintaTexto(*this, kCinzaEscuro);
  PintaTexto(*pnl_fundo, kCinzaEscuro);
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
  if (em_tratamento_ || contexto_.exec.ConversaoEmAndamento) return;
  ExecutaNoMotor([this] { quiramo::okClick(contexto_); });
  AtualizaStatus();
  // Com o foco parado em "Gera Arquivo", o Enter a mais de quem fecha a caixa do resultado
  // começaria outra conversão e substituiria o arquivo: o foco vai para a data, que é o que o
  // usuário escolhe antes de pedir de novo.
  if (ok->hasFocus()) (PorPeriodo() ? cb_nome_arq_ini : cb_nome_arq)->setFocus();
}

void TF_convlote::Timer1Timer() {
  if (em_tratamento_ || contexto_.exec.ConversaoEmAndamento) return;
  const Relogio& relogio = contexto_.servicos.relogio;
  const Data dia = relogio.Hoje();
  const HoraDoDia hora = relogio.Agora();
  std::vector<PedidoConcluido> pedidos;
  ExecutaNoMotor([&] { pedidos = quiramo::Timer1Timer(contexto_); });
  if (pedidos.empty()) return;
  MostraGeracaoAutomatica(dia, hora, pedidos);
  AtualizaStatus();
}

void TF_convlote::FormActivate() {
  if (em_tratamento_) return;
  quiramo::FormActivate(contexto_.exec);
}

void TF_convlote::rb_por_diaClick() {
  group_opcao->setTitle(Texto("Por Dia"));
  lbl_dt_mov->show();
  cb_nome_arq->show();
  for (QWidget* controle :
       {static_cast<QWidget*>(lbl_dt_ini), static_cast<QWidget*>(cb_nome_arq_ini),
        static_cast<QWidget*>(lbl_dt_fim), static_cast<QWidget*>(cb_nome_arq_fim)}) {
    controle->hide();
  }
}

void TF_convlote::rb_por_periodoClick() {
  group_opcao->setTitle(Texto("Por Per\xedodo"));
  lbl_dt_mov->hide();
  cb_nome_arq->hide();
  for (QWidget* controle :
       {static_cast<QWidget*>(lbl_dt_ini), static_cast<QWidget*>(cb_nome_arq_ini),
        static_cast<QWidget*>(lbl_dt_fim), static_cast<QWidget*>(cb_nome_arq_fim)}) {
    controle->show();
  }
  if (const auto abertura = LeData(contexto_.exec.DataAbertura)) {
    DefineDataInicial(*abertura);
    DefineDataFinal(*abertura);
  }
}

void TF_convlote::bt_encerraClick() {
  close();
}

void TF_convlote::Encerra1Click() {
  close();
}

void TF_convlote::AdicionarCampos1Click() {
  if (frmCamposAdicionais_) frmCamposAdicionais_->exec();
}

void TF_convlote::ConfiguraCampos1Click() {
  rb_por_dia->setFocus();
  SelecionaPorDia();
  if (frmConfiguracao_) frmConfiguracao_->exec();
  SelecionaPorDia();
  AtualizaStatus();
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
    // Depois que a janela aparece, para que a caixa fique sobre ela.
    QTimer::singleShot(0, this, &TF_convlote::AvisaForaDaInstalacao);
  }
  QMainWindow::showEvent(evento);
}

void TF_convlote::AvisaForaDaInstalacao() {
  const std::string aviso = quiramo::AvisoForaDaInstalacao(contexto_.ref.caminhos);
  if (!aviso.empty()) contexto_.servicos.Mostra(IconeMensagem::Erro, aviso);
}

bool TF_convlote::PorPeriodo() const {
  return rb_por_periodo->isChecked();
}

// Selecionar por código tem o efeito de um clique, mas só quando a escolha muda.
void TF_convlote::SelecionaPorDia() {
  if (rb_por_dia->isChecked()) return;
  rb_por_dia->setChecked(true);
  rb_por_diaClick();
}

void TF_convlote::SelecionaPorPeriodo() {
  if (rb_por_periodo->isChecked()) return;
  rb_por_periodo->setChecked(true);
  rb_por_periodoClick();
}

Data TF_convlote::DataDia() const {
  return ParaData(cb_nome_arq->date());
}

void TF_convlote::DefineDataDia(const Data& dia) {
  cb_nome_arq->setDate(ParaQDate(dia));
}

Data TF_convlote::DataInicial() const {
  return ParaData(cb_nome_arq_ini->date());
}

void TF_convlote::DefineDataInicial(const Data& dia) {
  cb_nome_arq_ini->setDate(ParaQDate(dia));
}

Data TF_convlote::DataFinal() const {
  return ParaData(cb_nome_arq_fim->date());
}

void TF_convlote::DefineDataFinal(const Data& dia) {
  cb_nome_arq_fim->setDate(ParaQDate(dia));
}

// A conversão roda na linha da janela sem deixar o laço de mensagens trabalhar: o que tem de
// aparecer durante ela é pintado na hora.
void TF_convlote::MostraGeracao(bool visivel) {
  Label5->setVisible(visivel);
  lbl_arquivo->setVisible(visivel);
  if (visivel) {
    Label5->repaint();
    lbl_arquivo->repaint();
  }
}

// Um caminho comprido perde o meio, não o nome do arquivo; a dica guarda o caminho inteiro.
void TF_convlote::DefineArquivo(const std::string& caminho) {
  const QString completo = Texto(caminho);
  lbl_arquivo->setText(
      lbl_arquivo->fontMetrics().elidedText(completo, Qt::ElideMiddle, lbl_arquivo->width()));
  lbl_arquivo->setToolTip(completo);
  if (lbl_arquivo->isVisible()) lbl_arquivo->repaint();
}

// O medidor diz também o que está sendo lido: num período com várias pastas, o dia e o log.
void TF_convlote::DefineLogLido(const std::string& dia, const std::string& log) {
  Gauge->setFormat(Texto(dia + "  " + NomeDe(log)) + QStringLiteral("  %p%"));
  Gauge->setToolTip(Texto(log));
  Gauge->repaint();
}

void TF_convlote::CursorEspera(bool espera) {
  if (espera == cursor_espera_) return;
  cursor_espera_ = espera;
  if (espera) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void TF_convlote::Posiciona(int posicao) {
  posicao = std::clamp(posicao, Gauge->minimum(), Gauge->maximum());
  if (Gauge->value() == posicao) return;
  Gauge->setValue(posicao);
  Gauge->repaint();
}

void TF_convlote::Habilita(bool habilitado) {
  Gauge->setEnabled(habilitado);
  // Parado, o medidor mostra só a porcentagem, sem o log do último pedido.
  if (!habilitado) {
    Gauge->setFormat(QStringLiteral("%p%"));
    Gauge->setToolTip(QString());
  }
}

}  // namespace quiramo::ui
