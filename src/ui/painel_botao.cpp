#include "ui/painel_botao.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/cores.h"

namespace quiramo::ui {

namespace {
constexpr int kEspessuraFoco = 2;
constexpr int kRecuoFoco = 3;
}  // namespace

PainelBotao::PainelBotao(const QString& legenda, int tag, QWidget* pai)
    : QWidget(pai), legenda_(legenda), tag_(tag) {
  setAutoFillBackground(false);
  setAttribute(Qt::WA_Hover);
  setAccessibleName(legenda);
}

bool PainelBotao::BordaVisivel() const {
  return mouse_sobre_ || hasFocus();
}

void PainelBotao::Clica() {
  emit clicado();
}

void PainelBotao::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  pintor.fillRect(rect(), palette().color(QPalette::Window));
  if (BordaVisivel()) {
    // Uma linha de um pixel, sem relevo: o desenho plano das janelas. Escura, porque uma linha
    // branca some no fundo claro da janela.
    pintor.setPen(QPen(kCinzaEscuro, 1));
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  if (FocoVisivel()) {
    // A marca do foco fica dentro do painel, no branco do texto, para que se veja sobre o
    // laranja e o cinza onde o Enter vai agir.
    pintor.setPen(QPen(palette().color(QPalette::WindowText), kEspessuraFoco));
    pintor.drawRect(rect().adjusted(kRecuoFoco, kRecuoFoco, -kRecuoFoco - 1, -kRecuoFoco - 1));
  }
  pintor.setPen(palette().color(QPalette::WindowText));
  pintor.setFont(font());
  pintor.drawText(rect(), Qt::AlignCenter, legenda_);
}

void PainelBotao::mousePressEvent(QMouseEvent* evento) {
  pressionado_ = evento->button() == Qt::LeftButton;
  QWidget::mousePressEvent(evento);
}

void PainelBotao::mouseReleaseEvent(QMouseEvent* evento) {
  // Como um botão: só vale o clique solto dentro do painel.
  const bool clique = pressionado_ && evento->button() == Qt::LeftButton &&
                      rect().contains(evento->position().toPoint());
  pressionado_ = false;
  if (clique) Clica();
}

void PainelBotao::enterEvent(QEnterEvent* evento) {
  mouse_sobre_ = true;
  update();
  QWidget::enterEvent(evento);
}

void PainelBotao::leaveEvent(QEvent* evento) {
  mouse_sobre_ = false;
  update();
  QWidget::leaveEvent(evento);
}

// Um diálogo que fecha com o clique num painel esconde o painel sem que o mouse saia dele: sem
// isto, a borda ficaria lá na próxima abertura, e dois painéis pareceriam ter o foco.
void PainelBotao::showEvent(QShowEvent* evento) {
  mouse_sobre_ = false;
  QWidget::showEvent(evento);
}

void PainelBotao::hideEvent(QHideEvent* evento) {
  mouse_sobre_ = false;
  pressionado_ = false;
  QWidget::hideEvent(evento);
}

void PainelBotao::focusInEvent(QFocusEvent* evento) {
  update();
  QWidget::focusInEvent(evento);
}

void PainelBotao::focusOutEvent(QFocusEvent* evento) {
  update();
  QWidget::focusOutEvent(evento);
}

}  // namespace quiramo::ui
