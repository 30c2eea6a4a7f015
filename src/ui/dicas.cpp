/*
 * Swallows tooltip events for descendants without a tip of their own; left alone, Qt would pass
 * such an event up to the parent, which would show its tip.
 */
#include "ui/dicas.h"

#include <QEvent>
#include <QObject>
#include <QToolTip>

namespace quiramo::ui {

namespace {

class FiltroDicaDoPai : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* alvo, QEvent* evento) override {
    if (evento->type() != QEvent::ToolTip) return false;
    const auto* controle = qobject_cast<QWidget*>(alvo);
    if (!controle || !controle->toolTip().isEmpty()) return false;
    // Sem dica própria: nenhuma, em vez da do pai.
    QToolTip::hideText();
    return true;
  }
};

}  // namespace

void DicaSoNoProprioControle(QWidget& grupo) {
  auto* filtro = new FiltroDicaDoPai(&grupo);
  // Only descendants that exist at this moment get the filter, so call this after the group is
  // filled.
  for (QWidget* filho : grupo.findChildren<QWidget*>()) filho->installEventFilter(filtro);
}

}  // namespace quiramo::ui
