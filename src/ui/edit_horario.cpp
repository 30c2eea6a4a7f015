#include "ui/edit_horario.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <memory>

#include "ui/texto_qt.h"

namespace quiramo::ui {

namespace {

// As teclas de edição do Qt que não passam pelo modelo: sem elas o campo apagaria ou desfaria
// fora da máscara.
bool EdicaoDoQt(const QKeyEvent& evento) {
  for (const QKeySequence::StandardKey tecla :
       {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord, QKeySequence::DeleteEndOfLine,
        QKeySequence::DeleteCompleteLine}) {
    if (evento.matches(tecla)) return true;
  }
  return false;
}

bool TeclaDeTexto(const QKeyEvent& evento) {
  const QString texto = evento.text();
  if (texto.isEmpty() || !texto.front().isPrint()) return false;
  return !(evento.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
}

}  // namespace

EditHorario::EditHorario(apresentacao::CampoHorario& modelo, QWidget* pai)
    : QLineEdit(pai), modelo_(modelo) {
  setMaxLength(apresentacao::CampoHorario::kTamanho);
  Mostra();
}

void EditHorario::Mostra() {
  setText(Texto(modelo_.TextoMostrado()));
  const int cursor = modelo_.Cursor();
  const int ancora = modelo_.Ancora();
  if (cursor == ancora) {
    setCursorPosition(cursor);
  } else {
    setSelection(ancora, cursor - ancora);
  }
  setEnabled(modelo_.Habilitado());
}

void EditHorario::InformaCursor() {
  const int cursor = cursorPosition();
  if (!hasSelectedText()) {
    modelo_.PosicionaCursor(cursor);
    return;
  }
  const int inicio = selectionStart();
  const int fim = inicio + static_cast<int>(selectedText().size());
  modelo_.PosicionaCursor(cursor, cursor == inicio ? fim : inicio);
}

void EditHorario::Cola(const QString& texto) {
  InformaCursor();
  modelo_.Cola(Cp1252(texto));
  Mostra();
}

void EditHorario::ApagaSelecao() {
  InformaCursor();
  modelo_.ApagaDepois();
  Mostra();
}

void EditHorario::Recorta() {
  if (!hasSelectedText()) return;
  copy();
  ApagaSelecao();
}

void EditHorario::keyPressEvent(QKeyEvent* evento) {
  if (evento->matches(QKeySequence::Paste)) {
    Cola(QApplication::clipboard()->text());
  } else if (evento->matches(QKeySequence::Cut)) {
    Recorta();
  } else if (evento->key() == Qt::Key_Backspace) {
    InformaCursor();
    modelo_.ApagaAntes();
    Mostra();
  } else if (evento->key() == Qt::Key_Delete) {
    ApagaSelecao();
  } else if (EdicaoDoQt(*evento)) {
    // Nada: desfazer ou apagar palavras mexeria nas casas sem a máscara.
  } else if (TeclaDeTexto(*evento)) {
    InformaCursor();
    for (const char caractere : Cp1252(evento->text())) modelo_.Digita(caractere);
    Mostra();
  } else {
    // Setas, Home, End, seleção, copiar, Enter e Esc: o Qt os trata como em qualquer campo.
    QLineEdit::keyPressEvent(evento);
  }
}

// Chegando pelo Tab, o campo de máscara põe o cursor na primeira casa em vez de selecionar
// tudo: o que se digita em seguida entra casa por casa.
void EditHorario::focusInEvent(QFocusEvent* evento) {
  QLineEdit::focusInEvent(evento);
  const Qt::FocusReason razao = evento->reason();
  if (razao == Qt::TabFocusReason || razao == Qt::BacktabFocusReason ||
      razao == Qt::ShortcutFocusReason) {
    modelo_.PosicionaCursor(0);
    Mostra();
  }
}

// Ao sair do campo, a hora de um dígito ganha o zero: o usuário vê o horário que o relógio vai
// comparar.
void EditHorario::focusOutEvent(QFocusEvent* evento) {
  modelo_.SaiDoCampo();
  Mostra();
  QLineEdit::focusOutEvent(evento);
}

// O menu do campo, com colar, recortar e apagar pelo modelo; desfazer e refazer ficam de fora.
void EditHorario::contextMenuEvent(QContextMenuEvent* evento) {
  std::unique_ptr<QMenu> menu(createStandardContextMenu());
  for (QAction* acao : menu->actions()) {
    const QString nome = acao->objectName();
    if (nome == QStringLiteral("edit-undo") || nome == QStringLiteral("edit-redo")) {
      acao->setVisible(false);
    } else if (nome == QStringLiteral("edit-paste")) {
      disconnect(acao, &QAction::triggered, nullptr, nullptr);
      connect(acao, &QAction::triggered, this, [this] { Cola(QApplication::clipboard()->text()); });
    } else if (nome == QStringLiteral("edit-cut")) {
      disconnect(acao, &QAction::triggered, nullptr, nullptr);
      connect(acao, &QAction::triggered, this, [this] { Recorta(); });
    } else if (nome == QStringLiteral("edit-delete")) {
      disconnect(acao, &QAction::triggered, nullptr, nullptr);
      connect(acao, &QAction::triggered, this, [this] { ApagaSelecao(); });
    }
  }
  menu->exec(evento->globalPos());
}

void EditHorario::dropEvent(QDropEvent* evento) {
  if (!evento->mimeData()->hasText()) return;
  setCursorPosition(cursorPositionAt(evento->position().toPoint()));
  Cola(evento->mimeData()->text());
  evento->acceptProposedAction();
}

// O botão do meio cola a seleção do sistema, onde ela existe.
void EditHorario::mouseReleaseEvent(QMouseEvent* evento) {
  if (evento->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
    Cola(QApplication::clipboard()->text(QClipboard::Selection));
    return;
  }
  QLineEdit::mouseReleaseEvent(evento);
}

void EditHorario::inputMethodEvent(QInputMethodEvent* evento) {
  if (!evento->commitString().isEmpty()) Cola(evento->commitString());
  evento->accept();
}

}  // namespace quiramo::ui
