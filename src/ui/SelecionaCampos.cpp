/*
 * Runs a dialog that moves fields between two lists, by buttons or by double click. The handlers
 * do not edit the lists themselves: they call the model, and Aplica passes on the returned
 * reaction so that Mostra can refill the lists from the model's state. Captions of labels and
 * buttons are read once, at creation, while the title and the lists can be redrawn later.
 * Escolhidos gives callers the right-hand list as it stands on screen.
 */
#include "ui/SelecionaCampos.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <utility>

#include "ui/aplica_visual.h"
#include "ui/cores.h"
#include "ui/desenhos.h"
#include "ui/mostra_controles.h"
#include "ui/painel_botao.h"
#include "ui/texto_qt.h"

namespace quiramo::ui {

namespace {

using apresentacao::ControleCampos;
using C = ControleCampos;
using Reacao = apresentacao::ReacaoCampos;

constexpr int kLarguraCliente = 481;
constexpr int kAlturaCliente = 299;
constexpr int kEsquerdaBotoes = 227;
constexpr int kLadoBotao = 28;

QLabel* Titulo(const apresentacao::Rotulo& estado, QWidget* pai, int esquerda, int topo) {
  auto* rotulo = new QLabel(Texto(estado.texto), pai);
  rotulo->setFont(Arial(9, true));
  QPalette paleta = rotulo->palette();
  paleta.setColor(QPalette::WindowText, kCinzaEscuro);
  rotulo->setPalette(paleta);
  rotulo->move(esquerda, topo);
  // A label's natural size depends on its font, so it is adjusted after Arial 9 bold is set;
  // earlier, it would be measured with the inherited font and could cut the text.
  rotulo->adjustSize();
  return rotulo;
}

}  // namespace

// ctx is kept by reference and read again in Aplica for the message service, so the Programa must
// outlive the dialog.
TfrmCamposAdicionais::TfrmCamposAdicionais(Programa& ctx, QWidget* pai)
    : DialogoDoModelo(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ctx_(ctx),
      modelo_(ctx) {
  setWindowIcon(IconeCamposAdicionais());
  setFont(Arial(8));
  setFixedSize(kLarguraCliente, kAlturaCliente);
  CriaControles();
  // Styling needs the two panels to exist already, and the loop after it fills the title and the
  // lists for the first time.
  FormCreate();
  for (const C controle : apresentacao::ControlesCampos()) Mostra(controle);
}

void TfrmCamposAdicionais::CriaControles() {
  const apresentacao::EstadoCampos& e = modelo_.Estado();
  GroupBox1 = new QGroupBox(this);
  // The group takes the full width and 249 of the 299 pixels of height, leaving a 50-pixel strip
  // where the panels sit at 262, 13 pixels below the group.
  GroupBox1->setGeometry(0, 0, 481, 249);
  GroupBox1->setFont(Arial(9));

  Label1 = Titulo(e.Label1, GroupBox1, 32, 16);
  Label2 = Titulo(e.Label2, GroupBox1, 288, 16);
  CriaListas();
  CriaBotoesDeOrdem();

  // Tag 2 gets the orange background in AplicaVisual and tag 1, used for BitBtn2, the grey one.
  BitBtn1 = new PainelBotao(Texto(e.BitBtn1.texto), 2, this);
  BitBtn1->setGeometry(134, 262, 75, 25);
  connect(BitBtn1, &PainelBotao::clicado, this, [this] { Aplica(modelo_.BitBtn1Click()); });
  BitBtn2 = new PainelBotao(Texto(e.BitBtn2.texto), 1, this);
  BitBtn2->setGeometry(270, 262, 75, 25);
  connect(BitBtn2, &PainelBotao::clicado, this, &TfrmCamposAdicionais::Encerra);

  QWidget* const ordem[] = {ListBox1,     ListCamposSelecionados,
                            BitBtn3,      BitBtn4,
                            SpeedButton1, bt_selec_um_campo,
                            bt_limpa,     bt_todos,
                            BitBtn1,      BitBtn2};
  // setTabOrder links two widgets at a time, so the loop starts at 1 and joins each widget to the
  // one before it: ten widgets, nine links. It runs last because the array copies the member
  // pointers, which are null until the widgets are created.
  for (std::size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);
}

void TfrmCamposAdicionais::CriaListas() {
  ListBox1 = new QListWidget(GroupBox1);
  ListBox1->setGeometry(32, 36, 161, 193);
  ListCamposSelecionados = new QListWidget(GroupBox1);
  ListCamposSelecionados->setGeometry(288, 40, 161, 193);
  for (const auto& [lista, controle] :
       {std::pair{ListBox1, C::ListBox1},
        std::pair{ListCamposSelecionados, C::ListCamposSelecionados}}) {
    // The lambda outlives the loop and its temporary list of pairs, so it copies the list pointer
    // and the control id instead of referring to them.
    connect(lista, &QListWidget::itemSelectionChanged, this,
            [this, lista = lista, controle = controle] {
              Aplica(modelo_.MarcaLinha(controle, LinhaMarcada(*lista)));
            });
  }
  // O duplo clique leva o campo de uma lista para a outra, como ">" e "<".
  connect(ListBox1, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { Aplica(modelo_.ListBox1DblClick(ListBox1->row(item))); });
  // The item is turned into a row number before the model is called, because refilling the list
  // afterwards may destroy the item.
  connect(ListCamposSelecionados, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) {
            Aplica(modelo_.ListCamposSelecionadosDblClick(ListCamposSelecionados->row(item)));
          });
}

// Places a 28-pixel square in the column between the lists: it spans 227 to 255, while the left
// list ends at 32 + 161 = 193 and the right one starts at 288. Callers choose just the top, so at
// 40 and 70 the two arrow buttons are 2 pixels apart.
QPushButton* TfrmCamposAdicionais::BotaoPequeno(const apresentacao::Rotulo& estado, int topo) {
  auto* botao = new QPushButton(Texto(estado.texto), GroupBox1);
  botao->setGeometry(kEsquerdaBotoes, topo, kLadoBotao, kLadoBotao);
  botao->setToolTip(Texto(estado.dica));
  // O Enter fica com os painéis: um botão pequeno não vira o botão padrão do diálogo.
  botao->setAutoDefault(false);
  return botao;
}

void TfrmCamposAdicionais::CriaBotoesDeOrdem() {
  const apresentacao::EstadoCampos& e = modelo_.Estado();
  BitBtn3 = BotaoPequeno(e.BitBtn3, 40);
  BitBtn3->setIcon(QIcon(DesenhaSeta(true)));
  BitBtn4 = BotaoPequeno(e.BitBtn4, 70);
  BitBtn4->setIcon(QIcon(DesenhaSeta(false)));
  SpeedButton1 = BotaoPequeno(e.SpeedButton1, 100);
  bt_selec_um_campo = BotaoPequeno(e.bt_selec_um_campo, 132);
  bt_limpa = BotaoPequeno(e.bt_limpa, 164);
  bt_todos = BotaoPequeno(e.bt_todos, 196);
  for (auto* botao : {SpeedButton1, bt_selec_um_campo, bt_limpa, bt_todos}) {
    botao->setFont(Arial(9, true));
  }

  using Acao = Reacao (apresentacao::DialogoCamposAdicionais::*)();
  // The table pairs a button with a model method that takes no arguments and returns a Reacao, so
  // one connect serves all six. The first pair spells out its type so that the compiler can deduce
  // the type of the whole braced list.
  for (const auto& [botao, acao] :
       {std::pair<QPushButton*, Acao>{BitBtn3,
                                      &apresentacao::DialogoCamposAdicionais::BitBtn3Click},
        {BitBtn4, &apresentacao::DialogoCamposAdicionais::BitBtn4Click},
        {SpeedButton1, &apresentacao::DialogoCamposAdicionais::SpeedButton1Click},
        {bt_selec_um_campo, &apresentacao::DialogoCamposAdicionais::bt_selec_um_campoClick},
        {bt_limpa, &apresentacao::DialogoCamposAdicionais::bt_limpaClick},
        {bt_todos, &apresentacao::DialogoCamposAdicionais::bt_todosClick}}) {
    connect(botao, &QPushButton::clicked, this, [this, acao = acao] { Aplica((modelo_.*acao)()); });
  }
}

void TfrmCamposAdicionais::FormCreate() {
  AplicaVisual(*this);
}

// Reads the widget and not the model, so the result follows the row order on screen; with no rows
// it is an empty list.
QStringList TfrmCamposAdicionais::Escolhidos() const {
  QStringList campos;
  for (int i = 0; i < ListCamposSelecionados->count(); ++i) {
    campos << ListCamposSelecionados->item(i)->text();
  }
  return campos;
}

// Gives MostraReacao the widget behind a control id. The two lists are the ones it resolves; other
// ids yield nullptr.
QWidget* TfrmCamposAdicionais::Controle(ControleCampos controle) const {
  switch (controle) {
    case C::ListBox1:
      return ListBox1;
    case C::ListCamposSelecionados:
      return ListCamposSelecionados;
    default:
      return nullptr;
  }
}

void TfrmCamposAdicionais::Mostra(ControleCampos controle) {
  const apresentacao::EstadoCampos& e = modelo_.Estado();
  switch (controle) {
    case C::frmCamposAdicionais:
      setWindowTitle(Texto(e.frmCamposAdicionais.texto));
      break;
    case C::ListBox1:
      MostraLista(*ListBox1, e.ListBox1.itens, e.ListBox1.marcada);
      break;
    case C::ListCamposSelecionados:
      MostraLista(*ListCamposSelecionados, e.ListCamposSelecionados.itens,
                  e.ListCamposSelecionados.marcada);
      break;
    default:
      break;  // os rótulos e os botões só têm a legenda com que nasceram
  }
}

// The order matters: MostraReacao gets the message service and the redraw callback first, and
// FechaComo acts on the closing result once that work is done.
void TfrmCamposAdicionais::Aplica(const Reacao& reacao) {
  MostraReacao(
      reacao, ctx_.servicos.mensagens, [this](C controle) { Mostra(controle); },
      [this](C controle) { return Controle(controle); });
  FechaComo(*this, reacao.fecha);
}

void TfrmCamposAdicionais::FormActivate() {
  Aplica(modelo_.FormActivate());
}

void TfrmCamposAdicionais::Encerra() {
  Aplica(modelo_.BitBtn2Click());
}

}  // namespace quiramo::ui
