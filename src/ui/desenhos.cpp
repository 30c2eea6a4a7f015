/*
 * Paints the windows' pictures at run time with QPainter, using fixed pixel coordinates, so
 * changing a picture's size means recomputing the shapes inside it. The banner is built in layers,
 * background first, then the card and the title over it. The small figures start from a
 * transparent pixmap, so the window shows through around their outlines. Each call paints a new
 * picture and keeps nothing between calls.
 */
#include "ui/desenhos.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "ui/cores.h"
#include "ui/texto_qt.h"

namespace quiramo::ui {

namespace {

constexpr int kLarguraFaixa = 546;
constexpr int kAlturaFaixa = 65;

void DesenhaFundoFaixa(QPainter& pintor) {
  QLinearGradient degrade(0, 0, kLarguraFaixa, 0);
  degrade.setColorAt(0.0, kLaranja);
  // darker(115) divides the colour's brightness by 1.15, so the orange deepens slightly just past
  // the middle before it fades to grey.
  degrade.setColorAt(0.55, kLaranja.darker(115));
  degrade.setColorAt(1.0, kCinza);
  pintor.fillRect(0, 0, kLarguraFaixa, kAlturaFaixa, degrade);
  pintor.fillRect(0, kAlturaFaixa - 3, kLarguraFaixa, 3, kCinzaEscuro);
}

// Um cartão estilizado à direita, para dizer de relance que o programa trata de pagamentos.
void DesenhaCartao(QPainter& pintor) {
  const QRectF cartao(440, 10, 72, 44);
  pintor.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
  pintor.setBrush(QColor(255, 255, 255, 40));
  pintor.drawRoundedRect(cartao, 6, 6);
  pintor.fillRect(QRectF(cartao.left(), cartao.top() + 9, cartao.width(), 7),
                  QColor(51, 51, 51, 170));
  pintor.setBrush(QColor(255, 220, 120));
  pintor.setPen(Qt::NoPen);
  pintor.drawRoundedRect(QRectF(cartao.left() + 8, cartao.top() + 22, 13, 10), 2, 2);
  pintor.setPen(QPen(QColor(255, 255, 255, 220), 1));
  // Four dashes, 7 long and 10 apart, stand for the card number: they start at x = 468, 478, 488
  // and 498, and the last ends at 505, inside the card's right edge at 512.
  for (int i = 0; i < 4; ++i) {
    const qreal x = cartao.left() + 28 + i * 10;
    pintor.drawLine(QPointF(x, cartao.top() + 36), QPointF(x + 7, cartao.top() + 36));
  }
}

void DesenhaTitulo(QPainter& pintor) {
  QFont titulo(QStringLiteral("Arial"), 22);
  titulo.setBold(true);
  pintor.setFont(titulo);
  pintor.setPen(Qt::white);
  pintor.drawText(QRect(18, 4, 300, 38), Qt::AlignLeft | Qt::AlignVCenter,
                  QStringLiteral("Quiramo"));
  QFont subtitulo(QStringLiteral("Arial"), 9);
  pintor.setFont(subtitulo);
  pintor.drawText(QRect(20, 38, 400, 18), Qt::AlignLeft | Qt::AlignVCenter,
                  Texto("Convers\xe3o dos logs do servidor TEF"));
}

}  // namespace

QPixmap DesenhaFaixa() {
  QPixmap faixa(kLarguraFaixa, kAlturaFaixa);
  QPainter pintor(&faixa);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setRenderHint(QPainter::TextAntialiasing);
  // The background has to come first: a new QPixmap has undefined contents, and this opaque fill
  // covers the whole banner. Painted later, it would hide the card and the title.
  DesenhaFundoFaixa(pintor);
  DesenhaCartao(pintor);
  DesenhaTitulo(pintor);
  return faixa;
}

QPixmap DesenhaSeta(bool para_cima) {
  QPixmap seta(16, 16);
  seta.fill(Qt::transparent);
  QPainter pintor(&seta);
  pintor.setRenderHint(QPainter::Antialiasing);
  QPolygonF forma{{8, 1.5}, {14.5, 8}, {10.5, 8}, {10.5, 14.5}, {5.5, 14.5}, {5.5, 8}, {1.5, 8}};
  if (!para_cima) {
    // Mirrors the up arrow top to bottom within the 16-pixel height: the tip goes from y = 1.5 to
    // 14.5, while the points at y = 8 stay where they are.
    for (auto& ponto : forma) ponto.setY(16 - ponto.y());
  }
  pintor.setPen(QPen(Qt::black, 1));
  pintor.setBrush(kLaranja);
  pintor.drawPolygon(forma);
  return seta;
}

QIcon IconeCamposAdicionais() {
  QPixmap icone(32, 32);
  icone.fill(Qt::transparent);
  QPainter pintor(&icone);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setPen(QPen(kCinzaEscuro, 1.5));
  pintor.setBrush(Qt::white);
  pintor.drawRoundedRect(QRectF(3, 3, 26, 26), 3, 3);
  for (int linha = 0; linha < 4; ++linha) {
    // The rows start at y = 8, 13.5, 19 and 24.5; the last is 3 high and ends at 27.5, just above
    // the frame's bottom edge at 29.
    const qreal y = 8 + linha * 5.5;
    pintor.fillRect(QRectF(7, y, 6, 3), kLaranja);
    pintor.fillRect(QRectF(15, y, 10, 3), kCinza);
  }
  return QIcon(icone);
}

QPixmap DesenhaPasta(bool aberta) {
  QPixmap figura(16, 16);
  figura.fill(Qt::transparent);
  QPainter pintor(&figura);
  pintor.setRenderHint(QPainter::Antialiasing);
  const QColor fundo(214, 160, 40);
  const QColor frente(250, 205, 90);
  pintor.setPen(QPen(QColor(120, 85, 10), 1));
  pintor.setBrush(fundo);
  // A aba e o fundo da pasta.
  pintor.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6.5, 3.5), QPointF(8, 5),
                                QPointF(14.5, 5), QPointF(14.5, 13.5), QPointF(1.5, 13.5)}));
  pintor.setBrush(frente);
  if (aberta) {
    // A frente tombada para a frente deixa ver o fundo.
    pintor.drawPolygon(
        QPolygonF({QPointF(4, 7.5), QPointF(15.5, 7.5), QPointF(13, 13.5), QPointF(1.5, 13.5)}));
  } else {
    // The closed front covers the back from y = 6.5 down to 13.5, leaving the tab and a thin strip
    // visible above it.
    pintor.drawRect(QRectF(1.5, 6.5, 13, 7));
  }
  return figura;
}

}  // namespace quiramo::ui
