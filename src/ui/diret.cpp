/*
 * Lets the user reach a folder through a drop-down of mounted volumes and a folder list that steer
 * each other: choosing a volume opens its root in the list, and the list's pastaAberta signal
 * selects the matching volume. The constructor creates and connects the controls, styles them,
 * fills the volumes and only then opens the current directory. The buttons just end the dialog
 * with accept or reject; the chosen folder is read afterwards through PastaAberta().
 */
#include "ui/diret.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <algorithm>

#include "ui/aplica_visual.h"
#include "ui/centraliza.h"
#include "ui/cores.h"
#include "ui/lista_pastas.h"
#include "ui/painel_botao.h"
#include "ui/texto_qt.h"

namespace quiramo::ui {

namespace {

constexpr int kLarguraCliente = 287;
constexpr int kAlturaCliente = 255;

void PintaTexto(QWidget& controle) {
  QPalette paleta = controle.palette();
  // Labels, lists and combo boxes take their text colour from different palette roles, so all
  // three are set and one function serves every control.
  paleta.setColor(QPalette::WindowText, kCinzaEscuro);
  paleta.setColor(QPalette::Text, kCinzaEscuro);
  paleta.setColor(QPalette::ButtonText, kCinzaEscuro);
  controle.setPalette(paleta);
}

// Sem unidades de disco, cada volume montado faz o papel de uma: a lista vem ordenada pela
// raiz, sem repetições.
QStringList RaizesDosVolumes() {
  QStringList raizes;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (volume.isValid() && volume.isReady()) raizes << volume.rootPath();
  }
  raizes.removeDuplicates();
  std::sort(raizes.begin(), raizes.end());
  return raizes;
}

}  // namespace

TfrmDiretorios::TfrmDiretorios(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint) {
  // Sem legenda. Um título vazio o Qt troca pelo nome do programa na barra da janela; um branco
  // fica branco.
  setWindowTitle(QStringLiteral(" "));
  // Set before the controls exist, because the labels' adjustSize measures their text with the
  // font inherited from the dialog.
  setFont(QFont(QStringLiteral("Arial"), 8));
  setFixedSize(kLarguraCliente, kAlturaCliente);
  CriaControles();
  FormCreate();
  PreencheUnidades();
  // Comes last so that, when pastaAberta arrives, the signal is already connected and the
  // drop-down already holds the volumes to match against.
  diret->AbrePasta(QDir::currentPath());
}

void TfrmDiretorios::CriaControles() {
  Panel1 = new QWidget(this);
  Panel1->setGeometry(0, 0, kLarguraCliente, kAlturaCliente);

  // Cada rótulo fica sobre o controle que nomeia: "Unidades:" sobre as unidades e "Pastas:"
  // sobre a lista de pastas.
  Label2 = new QLabel(Texto("Unidades:"), Panel1);
  Label2->move(20, 7);
  Label2->adjustSize();
  drive = new QComboBox(Panel1);
  drive->setGeometry(18, 25, 153, 20);
  Label1 = new QLabel(Texto("Pastas:"), Panel1);
  Label1->move(20, 51);
  Label1->adjustSize();
  diret = new ListaPastas(Panel1);
  diret->setGeometry(18, 67, 153, 182);

  bt_ok = new PainelBotao(Texto("Ok"), 2, Panel1);
  bt_ok->setGeometry(188, 185, 75, 25);
  bt_cancelar = new PainelBotao(Texto("Cancelar"), 1, Panel1);
  bt_cancelar->setGeometry(188, 224, 75, 25);

  connect(bt_ok, &PainelBotao::clicado, this, &TfrmDiretorios::bt_okClick);
  connect(bt_cancelar, &PainelBotao::clicado, this, &TfrmDiretorios::bt_cancelarClick);
  // activated fires only when the user picks an entry, not on setCurrentIndex, so MarcaUnidadeDe
  // cannot send the list back to the volume's root.
  connect(drive, &QComboBox::activated, this, &TfrmDiretorios::driveChange);
  connect(diret, &ListaPastas::pastaAberta, this, &TfrmDiretorios::MarcaUnidadeDe);

  setTabOrder(drive, diret);
  setTabOrder(diret, bt_ok);
  setTabOrder(bt_ok, bt_cancelar);
}

void TfrmDiretorios::FormCreate() {
  // Needs the buttons already created, since AplicaVisual looks for them among the window's
  // children.
  AplicaVisual(*this);
  for (QWidget* controle : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                            static_cast<QWidget*>(drive), static_cast<QWidget*>(diret)}) {
    PintaTexto(*controle);
  }
}

void TfrmDiretorios::PreencheUnidades() {
  const QSignalBlocker bloqueio(drive);
  drive->clear();
  for (const QString& raiz : RaizesDosVolumes()) {
    // The entry shows the root with native separators but keeps Qt's own form as data; findData
    // and AbrePasta work with the latter.
    drive->addItem(QDir::toNativeSeparators(raiz), raiz);
  }
}

// A unidade mostrada é a do volume que guarda a pasta aberta.
void TfrmDiretorios::MarcaUnidadeDe(const QString& pasta) {
  const QString raiz = QStorageInfo(pasta).rootPath();
  const int indice = drive->findData(raiz);
  // The drop-down is filled once, in the constructor, so a volume mounted later is not found and
  // the previous selection stays.
  if (indice < 0) return;
  const QSignalBlocker bloqueio(drive);
  drive->setCurrentIndex(indice);
}

void TfrmDiretorios::driveChange(int indice) {
  const QString raiz = drive->itemData(indice).toString();
  if (!raiz.isEmpty()) diret->AbrePasta(raiz);
}

void TfrmDiretorios::showEvent(QShowEvent* evento) {
  // A spontaneous show comes from the window system, such as restoring a minimised window;
  // skipping it keeps the window where the user put it.
  if (!evento->spontaneous()) CentralizaNaTela(*this);
  QDialog::showEvent(evento);
}

QString TfrmDiretorios::PastaAberta() const {
  return diret->PastaAberta();
}

void TfrmDiretorios::bt_okClick() {
  accept();
}

void TfrmDiretorios::bt_cancelarClick() {
  reject();
}

}  // namespace quiramo::ui
