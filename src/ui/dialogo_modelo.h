#pragma once

#include <QDialog>
#include <optional>

#include "apresentacao/reacao.h"

namespace quiramo::ui {

// Um diálogo ligado ao modelo dele: centrado na tela a cada abertura, que é um FormActivate do
// modelo, e com o Esc valendo "Encerra", como nos diálogos do Windows.
class DialogoDoModelo : public QDialog {
 public:
  using QDialog::QDialog;

  virtual void FormActivate() = 0;
  virtual void Encerra() = 0;

 protected:
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
};

// Abre `dialogo` modal e diz, quando ele fecha, como fechou.
apresentacao::Resultado ExecutaModal(QDialog& dialogo);

// Fecha `dialogo` como a reação pede; sem pedido, ele fica aberto.
void FechaComo(QDialog& dialogo, const std::optional<apresentacao::Resultado>& fecha);

}  // namespace quiramo::ui
