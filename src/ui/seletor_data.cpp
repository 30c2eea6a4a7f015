#include "ui/seletor_data.h"

namespace quiramo::ui {

SeletorData::SeletorData(QWidget* pai) : QDateEdit(pai) {
  setCalendarPopup(true);
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
}

bool SeletorData::focusNextPrevChild(bool proximo) {
  return QWidget::focusNextPrevChild(proximo);
}

}  // namespace quiramo::ui
