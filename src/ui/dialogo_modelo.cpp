#include "ui/dialogo_modelo.h"

#include <QKeyEvent>
#include <QShowEvent>

#include "ui/centraliza.h"

namespace quiramo::ui {

// Cada abertura relê o que o diálogo mostra: o que ficou nos controles depois de um "Encerra" se
// perde.
void DialogoDoModelo::showEvent(QShowEvent* evento) {
  if (!evento->spontaneous()) CentralizaNaTela(*this);
  QDialog::showEvent(evento);
  if (!evento->spontaneous()) FormActivate();
}

void DialogoDoModelo::keyPressEvent(QKeyEvent* evento) {
  if (evento->key() == Qt::Key_Escape) {
    Encerra();
    return;
  }
  QDialog::keyPressEvent(evento);
}

apresentacao::Resultado ExecutaModal(QDialog& dialogo) {
  return dialogo.exec() == QDialog::Accepted ? apresentacao::Resultado::Aceito
                                             : apresentacao::Resultado::Recusado;
}

void FechaComo(QDialog& dialogo, const std::optional<apresentacao::Resultado>& fecha) {
  if (fecha == apresentacao::Resultado::Aceito) dialogo.accept();
  if (fecha == apresentacao::Resultado::Recusado) dialogo.reject();
}

}  // namespace quiramo::ui
