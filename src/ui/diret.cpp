/*
 * Shows a fixed-size folder picker whose contents come from modelo_. A click, key or unit choice
 * goes to a handler of the model, which answers with a reaction; Aplica then redraws the controls
 * it names and closes the dialog if it asks for that. The widgets keep no decision of their own,
 * so the folder handed to the caller is read from the model.
 */
#include "ui/diret.h"

#include <QComboBox>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>

#include "ui/aplica_visual.h"
#include "ui/centraliza.h"
#include "ui/dialogo_modelo.h"
#include "ui/lista_pastas.h"
#include "ui/mostra_controles.h"
#include "ui/painel_botao.h"
#include "ui/texto_qt.h"

namespace quiramo::ui {

namespace {

using apresentacao::ControlePastas;
using C = ControlePastas;

constexpr int kLarguraCliente = 287;
constexpr int kAlturaCliente = 255;

}  // namespace

TfrmDiretorios::TfrmDiretorios(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint) {
  setFont(Arial(8));
  setFixedSize(kLarguraCliente, kAlturaCliente);
  CriaControles();
  FormCreate();
  // Must come after CriaControles, since Mostra writes through the control pointers, which are
  // null until then. This first pass fills the unit and folder lists without waiting for a
  // reaction.
  for (const C controle : apresentacao::ControlesPastas()) Mostra(controle);
}

void TfrmDiretorios::CriaControles() {
  const apresentacao::EstadoPastas& e = modelo_.Estado();
  Panel1 = new QWidget(this);
  // The panel starts at 0, 0 and covers the whole client area, so positions inside it equal
  // positions in the window.
  Panel1->setGeometry(0, 0, kLarguraCliente, kAlturaCliente);

  // Cada rótulo fica sobre o controle que nomeia: "Unidades:" sobre as unidades e "Pastas:"
  // sobre a lista de pastas.
  Label2 = NovoRotulo(e.Label2, Panel1, 20, 7);
  drive = new QComboBox(Panel1);
  drive->setGeometry(18, 25, 153, 20);
  Label1 = NovoRotulo(e.Label1, Panel1, 20, 51);
  diret = new ListaPastas(Panel1);
  diret->setGeometry(18, 67, 153, 182);

  bt_ok = new PainelBotao(Texto(e.bt_ok.texto), 2, Panel1);
  bt_ok->setGeometry(188, 185, 75, 25);
  bt_cancelar = new PainelBotao(Texto(e.bt_cancelar.texto), 1, Panel1);
  bt_cancelar->setGeometry(188, 224, 75, 25);

  connect(bt_ok, &PainelBotao::clicado, this, &TfrmDiretorios::AbreAPasta);
  connect(bt_cancelar, &PainelBotao::clicado, this, &TfrmDiretorios::Cancela);
  // Qt emits activated for a choice by the user, not for setCurrentIndex, so redrawing the units
  // does not come back here as a change.
  connect(drive, &QComboBox::activated, this, &TfrmDiretorios::TrocaUnidade);
  // An emptied selection reaches the model as -1. The redraw that may follow rebuilds the list
  // with its signals blocked, so it cannot re-enter this handler.
  connect(diret, &QListWidget::itemSelectionChanged, this,
          [this] { Aplica(modelo_.diretClick(LinhaMarcada(*diret))); });
  connect(diret, &ListaPastas::abreLinha, this,
          [this](int linha) { Aplica(modelo_.diretDblClick(linha)); });

  setTabOrder(drive, diret);
  setTabOrder(diret, bt_ok);
  setTabOrder(bt_ok, bt_cancelar);
}

void TfrmDiretorios::FormCreate() {
  AplicaVisual(*this);
  for (QWidget* controle : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                            static_cast<QWidget*>(drive), static_cast<QWidget*>(diret)}) {
    PintaTexto(*controle);
  }
}

// Refills the box when the number of units differs from the model's. The index is set after that,
// because clear() discards the current one; an index of -1 leaves no unit chosen.
void TfrmDiretorios::MostraUnidades() {
  const apresentacao::ListaDeUnidades& estado = modelo_.Estado().drive;
  const QSignalBlocker bloqueio(drive);
  if (drive->count() != static_cast<int>(estado.unidades.size())) {
    drive->clear();
    for (const Unidade& unidade : estado.unidades) drive->addItem(Texto(unidade.raiz));
  }
  drive->setCurrentIndex(estado.marcada);
}

void TfrmDiretorios::Mostra(ControlePastas controle) {
  const apresentacao::EstadoPastas& e = modelo_.Estado();
  switch (controle) {
    case C::frmDiretorios:
      // Sem legenda. Um título vazio o Qt troca pelo nome do programa na barra da janela; um
      // branco fica branco.
      setWindowTitle(e.frmDiretorios.texto.empty() ? QStringLiteral(" ")
                                                   : Texto(e.frmDiretorios.texto));
      break;
    case C::drive:
      MostraUnidades();
      break;
    case C::diret:
      diret->Mostra(e.diret);
      break;
    default:
      break;  // os rótulos e os painéis só têm a legenda com que nasceram
  }
}

// Redraws before closing, so the controls already match the model when accept or reject ends the
// dialog.
void TfrmDiretorios::Aplica(const apresentacao::ReacaoPastas& reacao) {
  for (const C controle : reacao.atualiza) Mostra(controle);
  FechaComo(*this, reacao.fecha);
}

void TfrmDiretorios::AbrePasta(const std::string& pasta) {
  Aplica(modelo_.AbrePasta(pasta));
}

void TfrmDiretorios::showEvent(QShowEvent* evento) {
  // Spontaneous show events come from the window system, as when a minimized window is restored;
  // skipping them keeps the window where the user left it.
  if (!evento->spontaneous()) CentralizaNaTela(*this);
  QDialog::showEvent(evento);
}

QString TfrmDiretorios::PastaAberta() const {
  return Texto(modelo_.PastaAberta());
}

void TfrmDiretorios::AbreAPasta() {
  Aplica(modelo_.bt_okClick());
}

void TfrmDiretorios::Cancela() {
  Aplica(modelo_.bt_cancelarClick());
}

void TfrmDiretorios::TrocaUnidade(int indice) {
  Aplica(modelo_.driveChange(indice));
}

}  // namespace quiramo::ui
