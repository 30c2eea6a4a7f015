#include "ui/painel_botao.h"

#include <QMouseEvent>
#include <QPainter>

namespace quiramo::ui {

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
    // Uma linha de um pixel, sem relevo: o desenho plano das janelas.
    pintor.setPen(QPen(palette().color(QPalette::WindowText), 1));
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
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

void PainelBotao::focusInEvent(QFocusEvent* evento) {
  update();
  QWidget::focusInEvent(evento);
}

void PainelBotao::focusOutEvent(QFocusEvent* evento) {
  update();
  QWidget::focusOutEvent(evento);
}

}  // namespace quiramo::ui
