#include "ui/lista_pastas.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include "ui/desenhos.h"
#include "ui/texto_qt.h"

namespace quiramo::ui {

ListaPastas::ListaPastas(QWidget* pai) : QListWidget(pai) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { emit abreLinha(row(item)); });
}

// O Enter abre a pasta marcada, como o duplo clique.
void ListaPastas::keyPressEvent(QKeyEvent* evento) {
  const auto tecla = evento->key();
  if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && currentItem()) {
    emit abreLinha(currentRow());
    return;
  }
  QListWidget::keyPressEvent(evento);
}

void ListaPastas::Mostra(const apresentacao::ListaDePastas& lista) {
  const QSignalBlocker bloqueio(this);
  clear();
  // As figuras do estilo podem ser iguais para pasta aberta e fechada; as próprias distinguem o
  // caminho aberto das subpastas.
  const QIcon aberta(DesenhaPasta(true));
  const QIcon fechada(DesenhaPasta(false));
  for (const apresentacao::LinhaPasta& linha : lista.linhas) {
    addItem(new QListWidgetItem(linha.aberta ? aberta : fechada, Texto(linha.texto)));
  }
  if (lista.marcada >= 0 && lista.marcada < count()) setCurrentRow(lista.marcada);
}

}  // namespace quiramo::ui
