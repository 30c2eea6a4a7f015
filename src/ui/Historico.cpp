/*
 * Builds a fixed-size, read-only text window and keeps it in step with its model. Opening and
 * closing go to the model as calls, and the reaction that comes back drives Aplica, which redraws
 * the controls it names, sets the focus and closes the dialog. Mostra takes no text from the
 * reaction: it reads the model's current state. Construction has to create the widgets before
 * styling and filling them, because both later steps work on existing controls.
 */
#include "ui/Historico.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <utility>

#include "ui/aplica_visual.h"
#include "ui/cores.h"
#include "ui/mostra_controles.h"
#include "ui/painel_botao.h"
#include "ui/texto_qt.h"

namespace quiramo::ui {

namespace {

using apresentacao::ControleHistorico;
using C = ControleHistorico;

constexpr int kLarguraCliente = 600;
constexpr int kAlturaCliente = 420;
constexpr int kMargem = 12;
constexpr int kAlturaRotulo = 32;
constexpr int kLarguraBotao = 85;
constexpr int kAlturaBotao = 25;

}  // namespace

TfrmHistorico::TfrmHistorico(std::optional<std::string> pasta, QWidget* pai)
    : DialogoDoModelo(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      modelo_(std::move(pasta)) {
  setFont(Arial(8));
  setFixedSize(kLarguraCliente, kAlturaCliente);
  CriaControles();
  // AplicaVisual searches for PainelBotao children, so before CriaControles it would find none and
  // the button would get no colours, focus policy or Enter handling.
  AplicaVisual(*this);
  for (const C controle : apresentacao::ControlesHistorico()) Mostra(controle);
}

void TfrmHistorico::CriaControles() {
  QPalette paleta = palette();
  paleta.setColor(QPalette::WindowText, kCinzaEscuro);
  paleta.setColor(QPalette::Text, kCinzaEscuro);
  setPalette(paleta);

  lbl_arquivo = new QLabel(this);
  lbl_arquivo->setGeometry(kMargem, kMargem, kLarguraCliente - 2 * kMargem, kAlturaRotulo);
  lbl_arquivo->setWordWrap(true);
  lbl_arquivo->setTextInteractionFlags(Qt::TextSelectableByMouse);

  // The layout is worked out from both ends: the button top is 420 - 12 - 25 = 383, the text
  // starts at 12 + 32 + 4 = 48, and its height is 383 - 12 - 48 = 323, which leaves one margin
  // above the button.
  const int topo_botao = kAlturaCliente - kMargem - kAlturaBotao;
  const int topo_texto = kMargem + kAlturaRotulo + 4;
  mem_execucoes = new QPlainTextEdit(this);
  mem_execucoes->setGeometry(kMargem, topo_texto, kLarguraCliente - 2 * kMargem,
                             topo_botao - kMargem - topo_texto);
  mem_execucoes->setReadOnly(true);
  // Cada conversão é um bloco de linhas curtas; uma linha comprida (um caminho, uma mensagem)
  // quebra, para que nada fique escondido à direita.
  mem_execucoes->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  mem_execucoes->setFont(Arial(9));

  // The 1 is the tag that AplicaVisual matches to the grey background.
  bt_encerra = new PainelBotao(Texto(modelo_.Estado().bt_encerra.texto), 1, this);
  bt_encerra->setGeometry(kLarguraCliente - kMargem - kLarguraBotao, topo_botao, kLarguraBotao,
                          kAlturaBotao);
  connect(bt_encerra, &PainelBotao::clicado, this, &TfrmHistorico::Encerra);
}

void TfrmHistorico::Mostra(ControleHistorico controle) {
  const apresentacao::EstadoHistorico& e = modelo_.Estado();
  switch (controle) {
    case C::frmHistorico:
      setWindowTitle(Texto(e.frmHistorico.texto));
      break;
    case C::lbl_arquivo:
      MostraRotulo(*lbl_arquivo, e.lbl_arquivo);
      break;
    case C::mem_execucoes:
      // O começo à vista: a conversão mais recente.
      mem_execucoes->setPlainText(Texto(e.mem_execucoes.texto));
      mem_execucoes->moveCursor(QTextCursor::Start);
      break;
    case C::bt_encerra:
      break;  // o painel só tem a legenda com que nasceu
  }
}

void TfrmHistorico::Aplica(const apresentacao::ReacaoHistorico& reacao) {
  // A janela só mostra: nenhuma regra dela abre caixa.
  for (const C controle : reacao.atualiza) Mostra(controle);
  if (reacao.foco == C::mem_execucoes) mem_execucoes->setFocus();
  // One reaction may both redraw and close, so reject() comes last, after the controls and the
  // focus are settled.
  if (reacao.fecha) reject();
}

void TfrmHistorico::FormActivate() {
  Aplica(modelo_.FormActivate());
}

void TfrmHistorico::Encerra() {
  Aplica(modelo_.bt_encerraClick());
}

}  // namespace quiramo::ui
