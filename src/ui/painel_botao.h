#pragma once

#include <QString>
#include <QWidget>

namespace quiramo::ui {

// Um painel que faz papel de botão, como os das quatro janelas: recebe o clique do mouse e,
// quando AplicaVisual o prepara, o foco do teclado e o Enter. A borda fina aparece só enquanto
// o mouse está sobre ele ou ele tem o foco, para que o usuário veja onde o Enter vai agir.
class PainelBotao : public QWidget {
  Q_OBJECT

 public:
  // `tag` escolhe o visual (1 fechar, 2 agir), como no desenho das janelas.
  PainelBotao(const QString& legenda, int tag, QWidget* pai);

  int Tag() const { return tag_; }
  QString Legenda() const { return legenda_; }
  bool BordaVisivel() const;
  bool FocoVisivel() const { return hasFocus(); }

  // O mesmo efeito de um clique.
  void Clica();

 signals:
  void clicado();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void enterEvent(QEnterEvent* evento) override;
  void leaveEvent(QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void hideEvent(QHideEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;

 private:
  QString legenda_;
  int tag_;
  bool pressionado_ = false;
  bool mouse_sobre_ = false;
};

}  // namespace quiramo::ui
