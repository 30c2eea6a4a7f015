#pragma once

#include <QListWidget>

#include "apresentacao/seletor_pastas.h"

namespace quiramo::ui {

// A lista de pastas do seletor no Qt: mostra as linhas do modelo, com a figura da pasta aberta
// nas de cima e a da fechada nas de dentro. O duplo clique e o Enter pedem a abertura da linha.
class ListaPastas : public QListWidget {
  Q_OBJECT

 public:
  explicit ListaPastas(QWidget* pai = nullptr);

  void Mostra(const apresentacao::ListaDePastas& lista);

 signals:
  void abreLinha(int linha);

 private:
  void keyPressEvent(QKeyEvent* evento) override;
};

}  // namespace quiramo::ui
