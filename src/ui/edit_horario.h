#pragma once

#include <QLineEdit>

#include "apresentacao/campo_horario.h"

namespace quiramo::ui {

// O campo do horário automático no Qt, ligado ao modelo dele (apresentacao::CampoHorario):
// mostra o texto com "_" nas casas vazias e o cursor do modelo. O Qt move o cursor e a seleção
// (setas, Home, End, mouse); cada edição (teclas, colar, recortar, arrastar, o menu) vai ao
// modelo, que diz o que fica no campo.
class EditHorario : public QLineEdit {
  Q_OBJECT

 public:
  EditHorario(apresentacao::CampoHorario& modelo, QWidget* pai = nullptr);

  // O texto, o cursor e a habilitação do modelo.
  void Mostra();

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;
  void contextMenuEvent(QContextMenuEvent* evento) override;
  void dropEvent(QDropEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;
  void inputMethodEvent(QInputMethodEvent* evento) override;

 private:
  // O modelo fica sabendo do cursor e da seleção que a tela tem agora.
  void InformaCursor();
  void Cola(const QString& texto);
  void Recorta();
  void ApagaSelecao();

  apresentacao::CampoHorario& modelo_;
};

}  // namespace quiramo::ui
