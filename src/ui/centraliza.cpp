/*
 * Moves a window, keeping its size, to the middle of the screen area left free by taskbars; with
 * no screen, nothing moves.
 */
#include "ui/centraliza.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace quiramo::ui {

void CentralizaNaTela(QWidget& janela) {
  const QScreen* tela = janela.screen() ? janela.screen() : QGuiApplication::primaryScreen();
  if (!tela) return;
  janela.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, janela.size(),
                                         tela->availableGeometry()));
}

}  // namespace quiramo::ui
