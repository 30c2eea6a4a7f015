#include "ui/seletor_data.h"

#include <QCalendarWidget>
#include <QLocale>

namespace quiramo::ui {

SeletorData::SeletorData(QWidget* pai) : QDateEdit(pai) {
  setCalendarPopup(true);
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  // O calendário segue o idioma da máquina; num servidor em inglês ele sairia com "December" e a
  // semana na segunda numa janela toda em português.
  calendarWidget()->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

bool SeletorData::focusNextPrevChild(bool proximo) {
  return QWidget::focusNextPrevChild(proximo);
}

}  // namespace quiramo::ui
