/*
 * Edits an ordered list of field names whose working copy lives only in the rows of
 * ListCamposSelecionados. showEvent calls FormActivate, which fills those rows from the file
 * through ctx_.ref; the small buttons and the double clicks then add, remove or move them.
 * BitBtn1Click reads the rows back through Escolhidos, writes them and closes the dialog only if
 * the write succeeds. The same object can be shown again and again, because each opening rebuilds
 * the selection.
 */
#include "ui/SelecionaCampos.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/programa.h"
#include "platform/caminhos.h"
#include "settings/dados_adicionais.h"
#include "ui/aplica_visual.h"
#include "ui/centraliza.h"
#include "ui/cores.h"
#include "ui/desenhos.h"
#include "ui/painel_botao.h"
#include "ui/texto_qt.h"

namespace quiramo::ui {

namespace {

constexpr int kLarguraCliente = 481;
constexpr int kAlturaCliente = 299;
// The lists leave a gap from 193 (32 + 161) to 288, 95 pixels wide. A 28-pixel button at 227 ends
// at 255, so it sits in the middle, 34 pixels from one list and 33 from the other.
constexpr int kEsquerdaBotoes = 227;
constexpr int kLadoBotao = 28;
const char* const kDicaOrdem = "Define a ordem de apresenta\xe7\xe3o do campo.";

QFont Arial(int pontos, bool negrito = false) {
  QFont fonte(QStringLiteral("Arial"), pontos);
  fonte.setBold(negrito);
  return fonte;
}

// A linha marcada de uma lista, ou -1: a linha corrente só conta quando está selecionada.
int LinhaMarcada(const QListWidget& lista) {
  const auto marcadas = lista.selectedItems();
  return marcadas.isEmpty() ? -1 : lista.row(marcadas.front());
}

QLabel* Titulo(const char* legenda, QWidget* pai, int esquerda, int topo) {
  auto* rotulo = new QLabel(Texto(legenda), pai);
  rotulo->setFont(Arial(9, true));
  QPalette paleta = rotulo->palette();
  paleta.setColor(QPalette::WindowText, kCinzaEscuro);
  rotulo->setPalette(paleta);
  rotulo->move(esquerda, topo);
  // Measured only after the text and the bold font are set; an earlier measure would use another
  // width and could cut the title.
  rotulo->adjustSize();
  return rotulo;
}

}  // namespace

// The window hints give a title bar without a close button, so the two panels are the visible way
// out. ctx is kept by reference and must outlive the dialog.
TfrmCamposAdicionais::TfrmCamposAdicionais(Programa& ctx, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx) {
  setWindowTitle(Texto("Configure os campos adicionais"));
  setWindowIcon(IconeCamposAdicionais());
  setFont(Arial(8));
  setFixedSize(kLarguraCliente, kAlturaCliente);
  CriaControles();
  FormCreate();
}

void TfrmCamposAdicionais::CriaControles() {
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setGeometry(0, 0, 481, 249);
  GroupBox1->setFont(Arial(9));

  Label1 = Titulo("Campos adicionais", GroupBox1, 32, 16);
  ListBox1 = new QListWidget(GroupBox1);
  ListBox1->setGeometry(32, 36, 161, 193);
  // This order is also the one bt_todosClick gives to the selection.
  for (const std::string& campo : CamposAdicionaisDisponiveis()) ListBox1->addItem(Texto(campo));

  Label2 = Titulo("Campos que ser\xe3o gerados", GroupBox1, 288, 16);
  ListCamposSelecionados = new QListWidget(GroupBox1);
  ListCamposSelecionados->setGeometry(288, 40, 161, 193);

  CriaBotoesDeOrdem();

  // O duplo clique leva o campo de uma lista para a outra, como ">" e "<".
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The click routines act on the marked row, not on the item the signal brings, so the item has
    // to be marked first.
    ListBox1->setCurrentItem(item);
    bt_selec_um_campoClick();
  });
  connect(ListCamposSelecionados, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) {
            ListCamposSelecionados->setCurrentItem(item);
            SpeedButton1Click();
          });

  BitBtn1 = new PainelBotao(Texto("Confirma"), 2, this);
  BitBtn1->setGeometry(134, 262, 75, 25);
  connect(BitBtn1, &PainelBotao::clicado, this, &TfrmCamposAdicionais::BitBtn1Click);
  BitBtn2 = new PainelBotao(Texto("Encerra"), 1, this);
  BitBtn2->setGeometry(270, 262, 75, 25);
  connect(BitBtn2, &PainelBotao::clicado, this, &TfrmCamposAdicionais::BitBtn2Click);

  QWidget* const ordem[] = {ListBox1,     ListCamposSelecionados,
                            BitBtn3,      BitBtn4,
                            SpeedButton1, bt_selec_um_campo,
                            bt_limpa,     bt_todos,
                            BitBtn1,      BitBtn2};
  // Each step links a control to the one before it, hence the start at 1. All the controls must
  // already exist here.
  for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
}

// The button is a child of GroupBox1: `topo` counts from the top of the group, and Qt deletes the
// button along with it.
QPushButton* TfrmCamposAdicionais::BotaoPequeno(const QString& legenda, int topo,
                                                const char* dica) {
  auto* botao = new QPushButton(legenda, GroupBox1);
  botao->setGeometry(kEsquerdaBotoes, topo, kLadoBotao, kLadoBotao);
  botao->setToolTip(Texto(dica));
  // O Enter fica com os painéis: um botão pequeno não vira o botão padrão do diálogo.
  botao->setAutoDefault(false);
  return botao;
}

void TfrmCamposAdicionais::CriaBotoesDeOrdem() {
  BitBtn3 = BotaoPequeno(QString(), 40, kDicaOrdem);
  BitBtn3->setIcon(QIcon(DesenhaSeta(true)));
  BitBtn4 = BotaoPequeno(QString(), 70, kDicaOrdem);
  BitBtn4->setIcon(QIcon(DesenhaSeta(false)));
  SpeedButton1 = BotaoPequeno(QStringLiteral("<"), 100, "Remove campo da sele\xe7\xe3o");
  bt_selec_um_campo = BotaoPequeno(QStringLiteral(">"), 132, "Seleciona o campo");
  bt_limpa = BotaoPequeno(QStringLiteral("<<"), 164, "Remove todos os campos selecionados");
  bt_todos = BotaoPequeno(QStringLiteral(">>"), 196, "Seleciona todos os campos");
  for (auto* botao : {SpeedButton1, bt_selec_um_campo, bt_limpa, bt_todos}) {
    botao->setFont(Arial(9, true));
  }

  connect(BitBtn3, &QPushButton::clicked, this, &TfrmCamposAdicionais::BitBtn3Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TfrmCamposAdicionais::BitBtn4Click);
  connect(SpeedButton1, &QPushButton::clicked, this, &TfrmCamposAdicionais::SpeedButton1Click);
  connect(bt_selec_um_campo, &QPushButton::clicked, this,
          &TfrmCamposAdicionais::bt_selec_um_campoClick);
  connect(bt_limpa, &QPushButton::clicked, this, &TfrmCamposAdicionais::bt_limpaClick);
  connect(bt_todos, &QPushButton::clicked, this, &TfrmCamposAdicionais::bt_todosClick);
}

void TfrmCamposAdicionais::FormCreate() {
  AplicaVisual(*this);
}

// Row order is the order that gets written. bt_selec_um_campoClick also uses this list to find
// repeated fields.
QStringList TfrmCamposAdicionais::Escolhidos() const {
  QStringList campos;
  for (int i = 0; i < ListCamposSelecionados->count(); ++i) {
    campos << ListCamposSelecionados->item(i)->text();
  }
  return campos;
}

void TfrmCamposAdicionais::FormActivate() {
  // Cada abertura começa da primeira lista, não do painel que fechou a anterior.
  ListBox1->setFocus();
  // Without this, rows left from an earlier opening would mix with those read from the file.
  ListCamposSelecionados->clear();
  for (const std::string& campo : LeArquivoDadosAdicionais(ctx_.ref)) {
    ListCamposSelecionados->addItem(Texto(campo));
  }
}

void TfrmCamposAdicionais::bt_selec_um_campoClick() {
  const int marcada = LinhaMarcada(*ListBox1);
  if (marcada < 0) {
    ctx_.servicos.Mostra(IconeMensagem::Nenhum, "Selecione o campo.");
    return;
  }
  const QString campo = ListBox1->item(marcada)->text();
  // Whole names are compared, case included, and a repeat is ignored without a message. With A and
  // B chosen, adding C gives A, B, C; adding A changes nothing.
  if (!Escolhidos().contains(campo)) ListCamposSelecionados->addItem(campo);
}

void TfrmCamposAdicionais::SpeedButton1Click() {
  const int marcada = LinhaMarcada(*ListCamposSelecionados);
  if (marcada < 0) return;
  // takeItem removes the row but hands the item over to the caller, so it would leak without the
  // delete.
  delete ListCamposSelecionados->takeItem(marcada);
  // Sem linha marcada depois da remoção: um segundo "<" não apaga o vizinho.
  ListCamposSelecionados->setCurrentItem(nullptr);
  ListCamposSelecionados->clearSelection();
}

void TfrmCamposAdicionais::bt_limpaClick() {
  ListCamposSelecionados->clear();
}

void TfrmCamposAdicionais::bt_todosClick() {
  // Starting from an empty list avoids repeats, but any order the user had set is replaced by that
  // of ListBox1.
  ListCamposSelecionados->clear();
  for (int i = 0; i < ListBox1->count(); ++i) {
    ListCamposSelecionados->addItem(ListBox1->item(i)->text());
  }
}

// `para` is the position once the item is out. In A, B, C, D, moving 1 to 2 leaves A, C, D and
// inserts B at 2: A, C, B, D. Moving 0 to 3 appends to the three that remain. Both indexes must
// lie between 0 and count - 1. insertItem gives the item back to the list, so nothing is deleted,
// and the row is marked again so that repeated clicks keep moving the same field.
void TfrmCamposAdicionais::MoveEscolhido(int de, int para) {
  QListWidgetItem* item = ListCamposSelecionados->takeItem(de);
  ListCamposSelecionados->insertItem(para, item);
  ListCamposSelecionados->setCurrentRow(para);
}

// Para cima; o primeiro dá a volta e vai para o fim. Sem linha marcada, sobe a primeira.
void TfrmCamposAdicionais::BitBtn3Click() {
  const int total = ListCamposSelecionados->count();
  // On an empty list there is no item to take, and total - 1 would be -1.
  if (total == 0) return;
  int marcada = LinhaMarcada(*ListCamposSelecionados);
  if (marcada < 0) marcada = 0;
  // With A, B, C and nothing marked, row 0 goes to 2 and the list becomes B, C, A. A single row
  // goes from 0 to 0 and stays as it was.
  MoveEscolhido(marcada, marcada == 0 ? total - 1 : marcada - 1);
}

// Para baixo; o último dá a volta e vai para o topo. Sem linha marcada, nada muda.
void TfrmCamposAdicionais::BitBtn4Click() {
  const int marcada = LinhaMarcada(*ListCamposSelecionados);
  if (marcada < 0) return;
  const int total = ListCamposSelecionados->count();
  MoveEscolhido(marcada, marcada < total - 1 ? marcada + 1 : 0);
  ListCamposSelecionados->setFocus();
}

void TfrmCamposAdicionais::BitBtn1Click() {
  DadosAdicionais lista;
  // The names go back from Qt text to byte strings in list order. An empty selection is passed on
  // too, as an empty list.
  for (const QString& campo : Escolhidos()) lista.push_back(Cp1252(campo));
  if (!CriaArquivoDadosAdicionais(ctx_.ref, lista)) {
    // A escolha não foi gravada: o diálogo fica aberto para o usuário não achar que foi.
    ctx_.servicos.Mostra(IconeMensagem::Erro, "Problemas ao gravar no arquivo [" +
                                                  ctx_.ref.caminhos.DirConfig +
                                                  CaminhoNativo("\\Converte.ini") + "].");
    return;
  }
  accept();
}

void TfrmCamposAdicionais::BitBtn2Click() {
  reject();
}

void TfrmCamposAdicionais::showEvent(QShowEvent* evento) {
  // Spontaneous events come from the window system, as when a minimized window is restored. Acting
  // on them would move the window and, below, replace unsaved choices with the file's contents.
  if (!evento->spontaneous()) CentralizaNaTela(*this);
  QDialog::showEvent(evento);
  if (!evento->spontaneous()) FormActivate();
}

// O Esc vale "Encerra", como nos diálogos do Windows: fecha sem gravar.
void TfrmCamposAdicionais::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    BitBtn2Click();
    return;
  }
  QDialog::keyPressEvent(evento);
}

}  // namespace quiramo::ui
