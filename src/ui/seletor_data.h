#pragma once

#include <QDateEdit>

namespace quiramo::ui {

// Um seletor de data "dd/MM/yyyy" com calendário. O Tab sai do seletor, como nos outros
// controles da janela, em vez de andar entre dia, mês e ano (as setas fazem isso).
class SeletorData : public QDateEdit {
  Q_OBJECT

 public:
  explicit SeletorData(QWidget* pai = nullptr);

 protected:
  bool focusNextPrevChild(bool proximo) override;
  bool eventFilter(QObject* alvo, QEvent* evento) override;
};

}  // namespace quiramo::ui
