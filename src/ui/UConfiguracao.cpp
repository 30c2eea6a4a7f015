/*
 * Edits the program's settings in a dialog whose state and rules live in a model. What the user
 * types, ticks or clicks goes to the model, and the reaction returned passes through Aplica, which
 * redraws controls from the model's state, may open the directories dialog, and finally handles
 * closing. The check boxes share one table that drives their connections, lookup and redrawing;
 * the other controls are handled one by one. The constructor creates the widgets, styles them,
 * fills them and then connects the boxes, in that order.
 */
#include "ui/UConfiguracao.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <array>

#include "ui/aplica_visual.h"
#include "ui/dialogo_modelo.h"
#include "ui/dicas.h"
#include "ui/diret.h"
#include "ui/edit_horario.h"
#include "ui/mostra_controles.h"
#include "ui/painel_botao.h"
#include "ui/texto_qt.h"

namespace quiramo::ui {

namespace {

using apresentacao::ControleConfiguracao;
using C = ControleConfiguracao;

constexpr int kLarguraCliente = 439;
constexpr int kAlturaCliente = 437;

// O código da empresa como o modelo o guarda (maiúsculas, oito caracteres), digitado ou colado.
class ValidadorCodigoEmpresa : public QValidator {
 public:
  using QValidator::QValidator;
  // Rewrites the text in place and accepts it, so input is corrected instead of refused. QLineEdit
  // runs its validator before it emits textEdited, so the handler for edCodEmpresa receives the
  // corrected text.
  State validate(QString& entrada, int&) const override {
    entrada = Texto(apresentacao::TextoCodigoEmpresa(Cp1252(entrada)));
    return Acceptable;
  }
};

// The width comes from the size hint, so the clickable area ends with the caption instead of
// stretching across the group.
QCheckBox* NovaCaixa(const apresentacao::Caixa& estado, QWidget* pai, int esquerda, int topo) {
  auto* caixa = new QCheckBox(Texto(estado.texto), pai);
  caixa->setGeometry(esquerda, topo, caixa->sizeHint().width(), 17);
  return caixa;
}

// As caixas de marcar: o controle do modelo, o do Qt e o estado dele.
struct CaixaLigada {
  // The widget and its state are held as pointers to members, not as objects, so one constant
  // table serves whichever dialog instance it is applied to with this->* or e.*.
  C controle;
  QCheckBox* TfrmConfiguracao::*widget;
  apresentacao::Caixa apresentacao::EstadoConfiguracao::*estado;
};

using E = apresentacao::EstadoConfiguracao;
using T = TfrmConfiguracao;
// A box missing from this table would be created but not connected, redrawn or found by CaixaDe.
// The size is written out, so raising it without adding a row would leave an entry with null
// member pointers, which the loops would dereference.
const std::array<CaixaLigada, 9> kCaixas{{
    {C::CB_Rede_Stone, &T::CB_Rede_Stone, &E::CB_Rede_Stone},
    {C::ChBAspas, &T::ChBAspas, &E::ChBAspas},
    {C::check_ano_dt, &T::check_ano_dt, &E::check_ano_dt},
    {C::cb_despreza_reg_inv, &T::cb_despreza_reg_inv, &E::cb_despreza_reg_inv},
    {C::Ck_IncluirRede, &T::Ck_IncluirRede, &E::Ck_IncluirRede},
    {C::Ck_IncluirCNPJ, &T::Ck_IncluirCNPJ, &E::Ck_IncluirCNPJ},
    {C::ck_nsu_host_12, &T::ck_nsu_host_12, &E::ck_nsu_host_12},
    {C::CK_Gera_Automatico, &T::CK_Gera_Automatico, &E::CK_Gera_Automatico},
    {C::CK_Gera_Automatico_Stone, &T::CK_Gera_Automatico_Stone, &E::CK_Gera_Automatico_Stone},
}};

}  // namespace

// The dialog stores references to ctx and diretorios, and its model is built on the directories
// dialog's own model, so those objects must outlive this one.
TfrmConfiguracao::TfrmConfiguracao(Programa& ctx, apresentacao::Temporizador& Timer1,
                                   TfrmDiretorios& diretorios, QWidget* pai)
    : DialogoDoModelo(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ctx_(ctx),
      diretorios_(diretorios),
      modelo_(ctx, Timer1, diretorios.Modelo()) {
  setFont(Arial(8));
  setFixedSize(kLarguraCliente, kAlturaCliente);
  CriaControles();
  FormCreate();
  for (const C controle : apresentacao::ControlesConfiguracao()) Mostra(controle);
  // Connecting the boxes after the first fill keeps the initial ticks from reaching MarcaCaixa as
  // if the user had made them.
  LigaCaixas();
}

void TfrmConfiguracao::CriaControles() {
  const apresentacao::EstadoConfiguracao& e = modelo_.Estado();
  GroupBox1 = new QGroupBox(Texto(e.GroupBox1.texto), this);
  GroupBox1->setGeometry(0, 0, 439, 437);
  // Set before the children are created, so that NovaCaixa measures captions with the font they
  // inherit from this group.
  GroupBox1->setFont(Arial(9));
  GroupBox2 = new QGroupBox(GroupBox1);
  // Quatro pixels a mais que no desenho: na arrumação Stone o grupo do automático (291 + 89)
  // passava da borda de baixo e a perdia.
  GroupBox2->setGeometry(14, 16, 411, 383);

  Label1 = NovoRotulo(e.Label1, GroupBox2, 34, 11);
  txt_dir = new QLineEdit(GroupBox2);
  txt_dir->setGeometry(34, 27, 311, 23);
  // textEdited is emitted for edits by the user and not for setText, so redrawing the field from
  // the model does not send the text back to it.
  connect(txt_dir, &QLineEdit::textEdited, this,
          [this](const QString& texto) { Aplica(modelo_.TextoMudou(C::txt_dir, Cp1252(texto))); });
  SpeedButton1 = new QPushButton(GroupBox2);
  SpeedButton1->setGeometry(349, 24, 27, 27);
  SpeedButton1->setFont(Arial(10, true));
  SpeedButton1->setAutoDefault(false);  // o Enter num campo não abre o seletor de pastas
  connect(SpeedButton1, &QPushButton::clicked, this, &TfrmConfiguracao::EscolhePasta);

  Label16 = NovoRotulo(e.Label16, GroupBox2, 34, 58);
  edCodEmpresa = new QLineEdit(GroupBox2);
  edCodEmpresa->setGeometry(154, 51, 121, 23);
  // setValidator does not take ownership; passing the field as parent is what gets the validator
  // deleted along with it.
  edCodEmpresa->setValidator(new ValidadorCodigoEmpresa(edCodEmpresa));
  connect(edCodEmpresa, &QLineEdit::textEdited, this, [this](const QString& texto) {
    Aplica(modelo_.TextoMudou(C::edCodEmpresa, Cp1252(texto)));
  });

  CriaCaixas();
  CriaGrupoAutomatico();

  bt_confirma = new PainelBotao(Texto(e.bt_confirma.texto), 2, GroupBox1);
  bt_confirma->setGeometry(249, 400, 85, 25);
  connect(bt_confirma, &PainelBotao::clicado, this, &TfrmConfiguracao::Confirma);
  BitBtn2 = new PainelBotao(Texto(e.BitBtn2.texto), 1, GroupBox1);
  BitBtn2->setGeometry(340, 400, 85, 25);
  connect(BitBtn2, &PainelBotao::clicado, this, &TfrmConfiguracao::Encerra);

  // Must follow the creation of all the controls, since it copies their pointers into an array.
  DefineOrdemTeclado();
  DicaSoNoProprioControle(*GroupBox2);
}

void TfrmConfiguracao::CriaCaixas() {
  const apresentacao::EstadoConfiguracao& e = modelo_.Estado();
  CB_Rede_Stone = new QCheckBox(Texto(e.CB_Rede_Stone.texto), GroupBox2);
  CB_Rede_Stone->setGeometry(34, 80, 162, 17);
  // The rows are 23 pixels apart, starting from 80 for CB_Rede_Stone: 103, 126 and so on to 218,
  // just above the group at 240.
  ChBAspas = NovaCaixa(e.ChBAspas, GroupBox2, 34, 103);
  check_ano_dt = NovaCaixa(e.check_ano_dt, GroupBox2, 34, 126);
  cb_despreza_reg_inv = NovaCaixa(e.cb_despreza_reg_inv, GroupBox2, 34, 149);
  Ck_IncluirRede = NovaCaixa(e.Ck_IncluirRede, GroupBox2, 34, 172);
  Ck_IncluirCNPJ = NovaCaixa(e.Ck_IncluirCNPJ, GroupBox2, 34, 195);
  ck_nsu_host_12 = NovaCaixa(e.ck_nsu_host_12, GroupBox2, 34, 218);

  RG_data = new QGroupBox(GroupBox2);
  RG_data->setGeometry(34, 240, 343, 52);
  RG_data_local = new QRadioButton(RG_data);
  RG_data_local->setGeometry(8, 24, 160, 17);
  RG_data_rede = new QRadioButton(RG_data);
  RG_data_rede->setGeometry(176, 24, 160, 17);
  // The arguments 0 and 1 are the same indexes that Mostra compares with marcado, so both places
  // must change together. clicked is not emitted by setChecked, so redrawing the choice does not
  // call RG_dataClick again. Sharing RG_data as parent makes the two buttons mutually exclusive.
  connect(RG_data_local, &QRadioButton::clicked, this, [this] { Aplica(modelo_.RG_dataClick(0)); });
  connect(RG_data_rede, &QRadioButton::clicked, this, [this] { Aplica(modelo_.RG_dataClick(1)); });
}

void TfrmConfiguracao::CriaGrupoAutomatico() {
  const apresentacao::EstadoConfiguracao& e = modelo_.Estado();
  GroupBox3 = new QGroupBox(GroupBox2);
  // The height and the two tops come from the model because they can change at run time; Mostra
  // applies the same three values again for GroupBox3.
  GroupBox3->setGeometry(34, 291, 343, e.GroupBox3.altura);
  CK_Gera_Automatico = NovaCaixa(e.CK_Gera_Automatico, GroupBox3, 8, 9);
  CK_Gera_Automatico_Stone = NovaCaixa(e.CK_Gera_Automatico_Stone, GroupBox3, 8, 32);
  Lbl_horario = NovoRotulo(e.Lbl_horario, GroupBox3, 8, e.GroupBox3.topo_rotulo);
  // The time field is given its own model object, so no connection is made here and its redraw
  // goes through its own Mostra.
  msk_horario_aut = new EditHorario(modelo_.msk_horario_aut(), GroupBox3);
  msk_horario_aut->setGeometry(60, e.GroupBox3.topo_horario, 67, 23);
}

// Cada caixa leva ao modelo o que o usuário fez; o que as regras mudam volta pela reação, com
// os sinais calados.
void TfrmConfiguracao::LigaCaixas() {
  for (const CaixaLigada& caixa : kCaixas) {
    // toggled also fires when code changes a box, so a redraw with signals active would re-enter
    // the model with its own change.
    connect(this->*caixa.widget, &QCheckBox::toggled, this,
            [this, controle = caixa.controle](bool marcada) {
              Aplica(modelo_.MarcaCaixa(controle, marcada));
            });
  }
}

void TfrmConfiguracao::DefineOrdemTeclado() {
  QWidget* const ordem[] = {
      txt_dir,         edCodEmpresa,   ChBAspas,       check_ano_dt,       cb_despreza_reg_inv,
      RG_data_local,   RG_data_rede,   Ck_IncluirRede, CK_Gera_Automatico, CK_Gera_Automatico_Stone,
      msk_horario_aut, Ck_IncluirCNPJ, CB_Rede_Stone,  ck_nsu_host_12,     SpeedButton1,
      bt_confirma,     BitBtn2};
  // Seventeen widgets give sixteen links. The sequence is the array's, not the one on screen:
  // after cb_despreza_reg_inv at 149, Tab goes to the radio buttons at 240 and then back up to
  // Ck_IncluirRede at 172.
  for (std::size_t i = 1; i < std::size(ordem); ++i) {
    setTabOrder(ordem[i - 1], ordem[i]);
  }
}

void TfrmConfiguracao::FormCreate() {
  AplicaVisual(*this);
  // Child controls inherit this palette from the group, but the panels keep their white text
  // because AplicaCores sets that colour on them directly.
  PintaTexto(*GroupBox1);
}

// nullptr means that the control is not a check box, which sends Controle on to its switch.
QCheckBox* TfrmConfiguracao::CaixaDe(ControleConfiguracao controle) const {
  for (const CaixaLigada& caixa : kCaixas) {
    if (caixa.controle == controle) return this->*caixa.widget;
  }
  return nullptr;
}

QWidget* TfrmConfiguracao::Controle(ControleConfiguracao controle) const {
  if (QCheckBox* caixa = CaixaDe(controle)) return caixa;
  switch (controle) {
    case C::txt_dir:
      return txt_dir;
    case C::edCodEmpresa:
      return edCodEmpresa;
    case C::SpeedButton1:
      return SpeedButton1;
    case C::RG_data:
      // A group box is not a useful focus target, so the checked radio button stands for the
      // group; with neither checked, the local one is returned.
      return RG_data_rede->isChecked() ? RG_data_rede : RG_data_local;
    case C::msk_horario_aut:
      return msk_horario_aut;
    case C::bt_confirma:
      return bt_confirma;
    case C::BitBtn2:
      return BitBtn2;
    default:
      return nullptr;
  }
}

void TfrmConfiguracao::Mostra(ControleConfiguracao controle) {
  const apresentacao::EstadoConfiguracao& e = modelo_.Estado();
  // Check boxes are settled by the table and return early; the switch below covers the remaining
  // controls.
  for (const CaixaLigada& caixa : kCaixas) {
    if (caixa.controle != controle) continue;
    MostraCaixa(*(this->*caixa.widget), e.*caixa.estado);
    return;
  }
  switch (controle) {
    case C::frmConfiguracao:
      setWindowTitle(Texto(e.frmConfiguracao.texto));
      break;
    case C::GroupBox1:
      MostraGrupo(*GroupBox1, e.GroupBox1);
      break;
    case C::GroupBox2:
      MostraGrupo(*GroupBox2, e.GroupBox2);
      break;
    case C::Label1:
      MostraRotulo(*Label1, e.Label1);
      break;
    case C::txt_dir:
      MostraEdicao(*txt_dir, e.txt_dir);
      break;
    case C::SpeedButton1:
      SpeedButton1->setText(Texto(e.SpeedButton1.texto));
      break;
    case C::Label16:
      MostraRotulo(*Label16, e.Label16);
      break;
    case C::edCodEmpresa:
      MostraEdicao(*edCodEmpresa, e.edCodEmpresa);
      break;
    case C::RG_data:
      RG_data->setTitle(Texto(e.RG_data.texto));
      // The model must supply at least two items here, as both are read without checking the
      // count.
      RG_data_local->setText(Texto(e.RG_data.itens.at(0)));
      RG_data_rede->setText(Texto(e.RG_data.itens.at(1)));
      // With marcado at 1, the first call passes false and the second true; a value other than 0
      // or 1 passes false to both.
      MarcaOpcao(*RG_data_local, e.RG_data.marcado == 0);
      MarcaOpcao(*RG_data_rede, e.RG_data.marcado == 1);
      break;
    case C::GroupBox3:
      // Width and horizontal positions stay as created; just the height and the two vertical
      // positions follow the model's layout.
      GroupBox3->resize(GroupBox3->width(), e.GroupBox3.altura);
      Lbl_horario->move(Lbl_horario->x(), e.GroupBox3.topo_rotulo);
      msk_horario_aut->move(msk_horario_aut->x(), e.GroupBox3.topo_horario);
      break;
    case C::Lbl_horario:
      MostraRotulo(*Lbl_horario, e.Lbl_horario);
      break;
    case C::msk_horario_aut:
      msk_horario_aut->Mostra();
      break;
    default:
      break;  // os painéis só têm a legenda com que nasceram
  }
}

void TfrmConfiguracao::Aplica(const apresentacao::ReacaoConfiguracao& reacao) {
  MostraReacao(
      reacao, ctx_.servicos.mensagens, [this](C controle) { Mostra(controle); },
      [this](C controle) { return Controle(controle); });
  // An empty abre compares unequal to Diretorios, so it is dereferenced only when it holds a
  // value. The dialog's result goes back to the model, and the reaction to it is applied by a
  // nested call, which finishes before this reaction's own fecha is handled.
  if (reacao.abre == apresentacao::Dialogo::Diretorios) {
    Aplica(modelo_.DialogoFechou(*reacao.abre, ExecutaModal(diretorios_)));
  }
  FechaComo(*this, reacao.fecha);
}

void TfrmConfiguracao::FormActivate() {
  Aplica(modelo_.FormActivate());
}

void TfrmConfiguracao::EscolhePasta() {
  Aplica(modelo_.SpeedButton1Click());
}

// Confirming does not close the dialog by itself: the model answers with a reaction, and its fecha
// is what Aplica hands to FechaComo.
void TfrmConfiguracao::Confirma() {
  Aplica(modelo_.bt_confirmaClick());
}

void TfrmConfiguracao::Encerra() {
  Aplica(modelo_.BitBtn2Click());
}

}  // namespace quiramo::ui
