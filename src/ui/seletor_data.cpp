#include "ui/seletor_data.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>

namespace quiramo::ui {

SeletorData::SeletorData(QWidget* pai) : QDateEdit(pai) {
  setCalendarPopup(true);
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  // O calendário segue o idioma da máquina; num servidor em inglês ele sairia com "December" e a
  // semana na segunda numa janela toda em português.
  calendarWidget()->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
  lineEdit()->installEventFilter(this);
}

// Depois de um clique o cursor fica entre os dígitos e os dígitos digitados não entravam (a parte
// já estava cheia) até uma seta marcar uma parte: a parte clicada fica marcada, e o que se
// digita a substitui, como no seletor de data do Windows. Os cliques caem no campo de texto de
// dentro, daí o filtro.
bool SeletorData::eventFilter(QObject* alvo, QEvent* evento) {
  if (alvo == lineEdit() && evento->type() == QEvent::MouseButtonRelease) {
    const QString texto = lineEdit()->text();
    const int cursor = lineEdit()->cursorPosition();
    const int parte = static_cast<int>(texto.left(cursor).count(u'/'));
    if (parte < sectionCount()) {
      setCurrentSectionIndex(parte);
      setSelectedSection(sectionAt(parte));
    }
  }
  return QDateEdit::eventFilter(alvo, evento);
}

bool SeletorData::focusNextPrevChild(bool proximo) {
  return QWidget::focusNextPrevChild(proximo);
}

}  // namespace quiramo::ui
