/*
 * Moves the conversion settings between the configuration file, ctx_.opcoes and the controls. On
 * each opening FormActivate reads the file and LeCamposGlobais loads the controls, while the
 * toggled rules tie together the Stone network box, the two automatic boxes and the time field.
 * Those rules also run when code changes a box, so the loading order matters. bt_confirmaClick
 * checks the time, writes what Valores collects, rereads the file and sets the timer received in
 * the constructor to match.
 */
#include "ui/UConfiguracao.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QValidator>

#include "app/programa.h"
#include "ui/aplica_visual.h"
#include "ui/centraliza.h"
#include "ui/cores.h"
#include "ui/dicas.h"
#include "ui/diret.h"
#include "ui/edit_horario.h"
#include "ui/painel_botao.h"
#include "ui/texto_qt.h"

namespace quiramo::ui {

namespace {

// As duas arrumações de GroupBox3: a caixa do automático Stone só aparece com a rede Stone.
struct LayoutGrupoAutomatico {
  // Height of GroupBox3 in pixels. The tops below count from its upper edge, and the label stays 3
  // pixels lower than the time field in both arrangements (36 and 33, 62 and 59).
  int altura;
  bool caixa_stone_visivel;
  int topo_rotulo;
  int topo_horario;
};
constexpr LayoutGrupoAutomatico kCompacto{65, false, 36, 33};
// The Stone box covers y 32 to 49, which would overlap the compact label and field. Here both go
// down 26 pixels, and the field, 23 high, ends at 82, inside the 89 of the group.
constexpr LayoutGrupoAutomatico kStone{89, true, 62, 59};

constexpr int kLarguraCliente = 439;
constexpr int kAlturaCliente = 437;
constexpr int kTamCodEmpresa = 8;

// O código da empresa sai sempre em maiúsculas, digitado ou colado.
class ValidadorMaiusculas : public QValidator {
 public:
  using QValidator::QValidator;
  // Rewrites the text in place and accepts whatever comes, so it never refuses a key; the length
  // limit is left to setMaxLength.
  State validate(QString& entrada, int&) const override {
    entrada = entrada.toUpper();
    return Acceptable;
  }
};

QFont Arial(int pontos) {
  return QFont(QStringLiteral("Arial"), pontos);
}

QCheckBox* Caixa(const char* legenda, QWidget* pai, int esquerda, int topo) {
  auto* caixa = new QCheckBox(Texto(legenda), pai);
  caixa->setGeometry(esquerda, topo, caixa->sizeHint().width(), 17);
  return caixa;
}

QLabel* Rotulo(const char* legenda, QWidget* pai, int esquerda, int topo) {
  auto* rotulo = new QLabel(Texto(legenda), pai);
  rotulo->move(esquerda, topo);
  rotulo->adjustSize();
  return rotulo;
}

// Primeiro limpa, depois marca: assim as regras de clique rodam como na leitura da janela.
void MarcaDoZero(QCheckBox& caixa, bool ligada) {
  // setChecked emits toggled only when the state changes. Going from marked to marked this way
  // gives two signals, from clear to marked one, and from clear to clear none.
  caixa.setChecked(false);
  if (ligada) caixa.setChecked(true);
}

}  // namespace

// The timer and the folder dialog belong to the caller and, like ctx, must outlive this dialog,
// which uses them after the constructor returns.
TfrmConfiguracao::TfrmConfiguracao(Programa& ctx, QTimer& relogio_principal,
                                   TfrmDiretorios& diretorios, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ctx_(ctx),
      relogio_principal_(relogio_principal),
      diretorios_(diretorios) {
  setWindowTitle(Texto("Configurar Campos"));
  setFont(Arial(8));
  setFixedSize(kLarguraCliente, kAlturaCliente);
  CriaControles();
  FormCreate();
}

void TfrmConfiguracao::CriaControles() {
  GroupBox1 = new QGroupBox(Texto("Configura\xe7\xe3o de Campos"), this);
  GroupBox1->setGeometry(0, 0, 439, 437);
  GroupBox1->setFont(Arial(9));
  GroupBox2 = new QGroupBox(GroupBox1);
  // Quatro pixels a mais que no desenho: na arrumação Stone o grupo do automático (291 + 89)
  // passava da borda de baixo e a perdia.
  GroupBox2->setGeometry(14, 16, 411, 383);
  // The literal is split because a hex escape takes every hex digit after it: joined, the "e" of
  // "es" would become part of \xf5. The other split texts follow the same rule.
  GroupBox2->setToolTip(
      Texto("Gerar arquivo sem separadores com NSU Host com tamanho de 12 posi\xe7\xf5"
            "es"));

  Label1 = Rotulo("Path Arquivo Destino", GroupBox2, 34, 11);
  txt_dir = new QLineEdit(Texto("\\kavor\\lst"), GroupBox2);
  txt_dir->setGeometry(34, 27, 311, 23);
  SpeedButton1 = new QPushButton(QStringLiteral("..."), GroupBox2);
  SpeedButton1->setGeometry(349, 24, 27, 27);
  QFont negrito = Arial(10);
  negrito.setBold(true);
  SpeedButton1->setFont(negrito);
  SpeedButton1->setAutoDefault(false);  // o Enter num campo não abre o seletor de pastas
  connect(SpeedButton1, &QPushButton::clicked, this, &TfrmConfiguracao::SpeedButton1Click);

  Label16 = Rotulo("Codigo da Empresa ", GroupBox2, 34, 58);
  edCodEmpresa = new QLineEdit(GroupBox2);
  edCodEmpresa->setGeometry(154, 51, 121, 23);
  // The limit also applies to setText: a longer code coming from the settings is shown, and
  // returned by Valores, with its first 8 characters only.
  edCodEmpresa->setMaxLength(kTamCodEmpresa);
  edCodEmpresa->setValidator(new ValidadorMaiusculas(edCodEmpresa));
  edCodEmpresa->setToolTip(
      Texto("C\xf3"
            "digo da empresa que aparecer\xe1 no arquivo convertido(deixar em branco para "
            "constarem todas as empresas)."));

  // The rule connected here to CB_Rede_Stone uses GroupBox3 and its controls, which only the next
  // call creates. Nothing may change that box between the two calls.
  CriaCaixas();
  CriaGrupoAutomatico();

  bt_confirma = new PainelBotao(Texto("Confirma"), 2, GroupBox1);
  bt_confirma->setGeometry(249, 400, 85, 25);
  connect(bt_confirma, &PainelBotao::clicado, this, &TfrmConfiguracao::bt_confirmaClick);
  BitBtn2 = new PainelBotao(Texto("Encerra"), 1, GroupBox1);
  BitBtn2->setGeometry(340, 400, 85, 25);
  connect(BitBtn2, &PainelBotao::clicado, this, &TfrmConfiguracao::BitBtn2Click);

  DefineOrdemTeclado();
  // In Qt a control without a tip lets the event go up to its parent, so the tip of GroupBox2
  // could appear over its children. They all exist by this point.
  DicaSoNoProprioControle(*GroupBox2);
}

void TfrmConfiguracao::CriaCaixas() {
  CB_Rede_Stone = new QCheckBox(Texto("Rede Especifica Stone "), GroupBox2);
  CB_Rede_Stone->setGeometry(34, 80, 162, 17);
  ChBAspas = Caixa("Colocar Separadores no Arq. de Saida", GroupBox2, 34, 103);
  check_ano_dt = Caixa(
      "Incluir ano na data de lan\xe7"
      "amento",
      GroupBox2, 34, 126);
  cb_despreza_reg_inv = Caixa("Despreza registros inv\xe1lidos", GroupBox2, 34, 149);
  Ck_IncluirRede = Caixa("Incluir rede autorizadora", GroupBox2, 34, 172);
  Ck_IncluirCNPJ = Caixa("Incluir CNPJ", GroupBox2, 34, 195);
  ck_nsu_host_12 = Caixa(
      "NSU Host com 12 posi\xe7\xf5"
      "es",
      GroupBox2, 34, 218);

  // Radio buttons with the same parent exclude each other, so marking one date clears the other.
  RG_data = new QGroupBox(Texto("Selecione a Data"), GroupBox2);
  RG_data->setGeometry(34, 240, 343, 52);
  RG_data_local = new QRadioButton(Texto("Data &Local"), RG_data);
  RG_data_local->setGeometry(8, 24, 160, 17);
  RG_data_rede = new QRadioButton(Texto("Data &Rede"), RG_data);
  RG_data_rede->setGeometry(176, 24, 160, 17);

  // A caixa muda por clique ou por código: a regra vale nos dois casos.
  connect(CB_Rede_Stone, &QCheckBox::toggled, this, &TfrmConfiguracao::CB_Rede_StoneClick);
}

void TfrmConfiguracao::CriaGrupoAutomatico() {
  GroupBox3 = new QGroupBox(GroupBox2);
  GroupBox3->setGeometry(34, 291, 343, kCompacto.altura);
  CK_Gera_Automatico = Caixa("Gerar Aplicativo Automaticamente", GroupBox3, 8, 9);
  CK_Gera_Automatico_Stone = Caixa("Gerar Aplicativo Automaticamente (Stone)", GroupBox3, 8, 32);
  Lbl_horario = Rotulo("Horario", GroupBox3, 8, kCompacto.topo_rotulo);
  msk_horario_aut = new EditHorario(GroupBox3);
  msk_horario_aut->setGeometry(60, kCompacto.topo_horario, 67, 23);
  // Sem caixa automática marcada não há horário a digitar.
  Lbl_horario->setEnabled(false);
  msk_horario_aut->setEnabled(false);
  AplicaLayoutGrupo3(false);

  // Both boxes share one routine, which drops the signal's value and reads the two states itself.
  connect(CK_Gera_Automatico, &QCheckBox::toggled, this,
          &TfrmConfiguracao::CK_Gera_AutomaticoClick);
  connect(CK_Gera_Automatico_Stone, &QCheckBox::toggled, this,
          &TfrmConfiguracao::CK_Gera_AutomaticoClick);
}

void TfrmConfiguracao::DefineOrdemTeclado() {
  QWidget* const ordem[] = {
      txt_dir,         edCodEmpresa,   ChBAspas,       check_ano_dt,       cb_despreza_reg_inv,
      RG_data_local,   RG_data_rede,   Ck_IncluirRede, CK_Gera_Automatico, CK_Gera_Automatico_Stone,
      msk_horario_aut, Ck_IncluirCNPJ, CB_Rede_Stone,  ck_nsu_host_12,     SpeedButton1,
      bt_confirma,     BitBtn2};
  // Tab skips hidden and disabled controls, so this single order serves both arrangements and the
  // disabled time field.
  for (std::size_t i = 1; i < std::size(ordem); ++i) {
    setTabOrder(ordem[i - 1], ordem[i]);
  }
}

void TfrmConfiguracao::FormCreate() {
  AplicaVisual(*this);
  QPalette paleta = GroupBox1->palette();
  paleta.setColor(QPalette::WindowText, kCinzaEscuro);
  paleta.setColor(QPalette::Text, kCinzaEscuro);
  paleta.setColor(QPalette::ButtonText, kCinzaEscuro);
  // Children inherit these colours for the roles they don't set themselves.
  GroupBox1->setPalette(paleta);
}

// Changes only visibility, heights and tops. It doesn't touch the check marks, so whoever hides
// the Stone box must clear it first.
void TfrmConfiguracao::AplicaLayoutGrupo3(bool stone) {
  const LayoutGrupoAutomatico& layout = stone ? kStone : kCompacto;
  layout_stone_ = stone;
  GroupBox3->resize(GroupBox3->width(), layout.altura);
  CK_Gera_Automatico_Stone->setVisible(layout.caixa_stone_visivel);
  Lbl_horario->move(Lbl_horario->x(), layout.topo_rotulo);
  msk_horario_aut->move(msk_horario_aut->x(), layout.topo_horario);
}

void TfrmConfiguracao::CB_Rede_StoneClick() {
  if (CB_Rede_Stone->isChecked()) {
    AplicaLayoutGrupo3(true);
    // If the box was marked, this also runs CK_Gera_AutomaticoClick, which empties the time.
    CK_Gera_Automatico->setChecked(false);
  } else {
    // A box hidden while still marked would keep counting as an automatic mode, leaving the time
    // field enabled and the value going to the file.
    CK_Gera_Automatico_Stone->setChecked(false);
    AplicaLayoutGrupo3(false);
  }
}

// Com a rede Stone marcada, o automático padrão arrasta o Stone: a caixa Stone não fica limpa
// enquanto a padrão estiver marcada.
void TfrmConfiguracao::CK_Gera_AutomaticoClick() {
  if (CB_Rede_Stone->isChecked() && CK_Gera_Automatico->isChecked()) {
    // This runs the routine again from inside; the second pass finds the box already marked, no
    // signal comes out and the recursion ends. It is also why clearing the Stone box by hand has
    // no effect while the standard one is marked.
    CK_Gera_Automatico_Stone->setChecked(true);
  }
  // Any change in either box empties the time, so code that fills it must do so after setting the
  // boxes.
  msk_horario_aut->Esvazia();
  const bool algum_automatico =
      CK_Gera_Automatico->isChecked() || CK_Gera_Automatico_Stone->isChecked();
  Lbl_horario->setEnabled(algum_automatico);
  msk_horario_aut->setEnabled(algum_automatico);
  if (algum_automatico) msk_horario_aut->setFocus();
}

void TfrmConfiguracao::FormActivate() {
  // Cada abertura começa do primeiro campo, não do painel que fechou a anterior.
  txt_dir->setFocus();
  CB_Rede_Stone->setChecked(false);
  CK_Gera_Automatico_Stone->setChecked(false);
  // Called directly because clearing a box that is already clear emits nothing.
  AplicaLayoutGrupo3(false);
  LeArqConfiguracao(ctx_.ref, ctx_.opcoes);
  LeCamposGlobais();
}

void TfrmConfiguracao::LeCamposGlobais() {
  const Configuracao& config = ctx_.opcoes.config;
  txt_dir->setText(Texto(config.PathArqDestino));
  edCodEmpresa->setText(Texto(config.Empresa).toUpper());
  msk_horario_aut->Esvazia();
  MarcaDoZero(*ChBAspas, config.IncluirSeparadores);
  MarcaDoZero(*ck_nsu_host_12, config.Nsu_host_tam12);
  MarcaDoZero(*check_ano_dt, config.IncluirAnoLancamento);
  MarcaDoZero(*cb_despreza_reg_inv, config.DesprezaRegInvalido);
  MarcaDoZero(*Ck_IncluirRede, config.IncluirRedeAutoriz);
  // Comes before the automatic boxes: marking the Stone network clears CK_Gera_Automatico, so in
  // the reverse order a standard automatic mode just loaded would be lost.
  MarcaDoZero(*CB_Rede_Stone, config.ModoStone);
  MarcaDoZero(*Ck_IncluirCNPJ, config.IncluirCNPJ);
  MarcaDoZero(*CK_Gera_Automatico, config.GerarAutomaticamente);
  // With the Stone network and the standard mode on, this box ends marked even if its own setting
  // is false: clearing it triggers the rule that marks it again.
  MarcaDoZero(*CK_Gera_Automatico_Stone, config.GerarAutomaticamenteStone);
  // Stays after the boxes, whose changes would empty the time again.
  msk_horario_aut->DefineHorario(Texto(config.HorarioAutomatico));
  SelecionaItemData(config.DataRedeLocal == 1 ? 1 : 0);
}

ValoresDialogoConfiguracao TfrmConfiguracao::Valores() const {
  ValoresDialogoConfiguracao valores;
  valores.PathArqDestino = Cp1252(txt_dir->text());
  valores.IncluirSeparadores = ChBAspas->isChecked();
  valores.Empresa = Cp1252(edCodEmpresa->text());
  valores.IncluirAnoLancamento = check_ano_dt->isChecked();
  valores.DesprezaRegInvalido = cb_despreza_reg_inv->isChecked();
  // With neither button marked, ItemDataSelecionado gives -1, which is stored as 0, the local
  // date.
  valores.DataRedeLocal = ItemDataSelecionado() == 1 ? 1 : 0;
  valores.IncluirRedeAutoriz = Ck_IncluirRede->isChecked();
  valores.IncluirCNPJ = Ck_IncluirCNPJ->isChecked();
  valores.Nsu_host_tam12 = ck_nsu_host_12->isChecked();
  valores.GerarAutomaticamente = CK_Gera_Automatico->isChecked();
  valores.GerarAutomaticamenteStone = CK_Gera_Automatico_Stone->isChecked();
  // An incomplete time is returned as typed. On the way to the file this happens only with both
  // automatic boxes clear, since HorarioAceito stops the other cases.
  valores.Horario =
      Cp1252(msk_horario_aut->HorarioCompleto().value_or(msk_horario_aut->TextoHorario()));
  valores.RedeStone = CB_Rede_Stone->isChecked();
  return valores;
}

int TfrmConfiguracao::ItemDataSelecionado() const {
  if (RG_data_local->isChecked()) return 0;
  if (RG_data_rede->isChecked()) return 1;
  return -1;
}

// Any value other than 1 falls on the local date, so one button always ends marked.
void TfrmConfiguracao::SelecionaItemData(int item) {
  (item == 1 ? RG_data_rede : RG_data_local)->setChecked(true);
}

void TfrmConfiguracao::SpeedButton1Click() {
  // exec waits for the folder dialog to close; if it is cancelled, the path stays as it was.
  if (diretorios_.exec() == QDialog::Accepted) txt_dir->setText(diretorios_.PastaAberta());
}

// Um horário incompleto nunca é igual à hora do relógio: a geração automática ficaria ligada
// sem rodar nunca, e nada avisaria o usuário.
bool TfrmConfiguracao::HorarioAceito() {
  const bool algum_automatico =
      CK_Gera_Automatico->isChecked() || CK_Gera_Automatico_Stone->isChecked();
  // With no automatic mode on, even an empty time passes.
  if (!algum_automatico || msk_horario_aut->HorarioCompleto()) return true;
  ctx_.servicos.Mostra(
      IconeMensagem::Informacao,
      "Preencha o campo Horario com horas, minutos e segundos, por exemplo 09:30:00: sem "
      "um hor\xe1rio completo a gera\xe7\xe3o autom\xe1tica n\xe3o roda.");
  msk_horario_aut->setFocus();
  return false;
}

void TfrmConfiguracao::bt_confirmaClick() {
  if (!HorarioAceito()) return;
  if (!GravaArqConfiguracao(ctx_.ref, Valores())) {
    // Nada foi gravado: o diálogo fica aberto com o que o usuário escolheu.
    ctx_.servicos.Mostra(IconeMensagem::Erro, "Problemas ao gravar no arquivo [" +
                                                  CaminhoConfiguracao(ctx_.ref.caminhos) +
                                                  "]. A configura\xe7\xe3o n\xe3o foi salva.");
    return;
  }
  // The options in memory come from the file just written, not from the controls, so they match
  // what the next reading will find.
  LeArqConfiguracao(ctx_.ref, ctx_.opcoes);
  // Stopped first so that, with both modes off, no earlier schedule keeps running.
  relogio_principal_.stop();
  // The standard mode is tested first: with both boxes marked, the timer starts and ModoStone ends
  // false. With neither, ModoStone keeps the value just read.
  if (ctx_.opcoes.config.GerarAutomaticamente) {
    relogio_principal_.start();
    ctx_.opcoes.config.ModoStone = false;
  } else if (ctx_.opcoes.config.GerarAutomaticamenteStone) {
    relogio_principal_.start();
    ctx_.opcoes.config.ModoStone = true;
  }
  accept();
}

void TfrmConfiguracao::BitBtn2Click() {
  reject();
}

// Cada abertura relê o arquivo: o que ficou nos controles depois de um "Encerra" se perde.
void TfrmConfiguracao::showEvent(QShowEvent* evento) {
  if (!evento->spontaneous()) CentralizaNaTela(*this);
  QDialog::showEvent(evento);
  // Runs only when the program itself shows the dialog; a window restored by the system keeps the
  // edits in progress.
  if (!evento->spontaneous()) FormActivate();
}

// O Esc vale "Encerra", como nos diálogos do Windows: fecha sem gravar.
void TfrmConfiguracao::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    BitBtn2Click();
    return;
  }
  QDialog::keyPressEvent(evento);
}

}  // namespace quiramo::ui
