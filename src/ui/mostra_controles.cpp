/*
 * Copies the model's state for each kind of control onto the matching Qt widget. Setters that
 * could emit change signals run under a QSignalBlocker, which restores signalling when the
 * function returns. Text fields and lists are compared with the new state first, so an unchanged
 * redraw leaves their contents alone.
 */
#include "ui/mostra_controles.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>

#include "ui/texto_qt.h"

namespace quiramo::ui {

QLabel* NovoRotulo(const apresentacao::Rotulo& estado, QWidget* pai, int esquerda, int topo) {
  auto* rotulo = new QLabel(Texto(estado.texto), pai);
  rotulo->move(esquerda, topo);
  rotulo->adjustSize();
  return rotulo;
}

void MostraRotulo(QLabel& rotulo, const apresentacao::Rotulo& estado) {
  rotulo.setText(Texto(estado.texto));
  rotulo.setToolTip(Texto(estado.dica));
  rotulo.setEnabled(estado.habilitado);
  rotulo.setVisible(estado.visivel);
}

void MostraGrupo(QGroupBox& grupo, const apresentacao::Rotulo& estado) {
  grupo.setTitle(Texto(estado.texto));
  grupo.setToolTip(Texto(estado.dica));
}

void MostraCaixa(QCheckBox& caixa, const apresentacao::Caixa& estado) {
  const QSignalBlocker bloqueio(caixa);
  caixa.setText(Texto(estado.texto));
  caixa.setChecked(estado.marcada);
  caixa.setEnabled(estado.habilitado);
  caixa.setVisible(estado.visivel);
}

// Checking, or clearing an option that is already clear, takes the direct path. Only a checked
// option that must become clear goes on: Qt refuses to uncheck the selected button of an exclusive
// group, so exclusivity is off during the change and back on afterwards.
void MarcaOpcao(QRadioButton& opcao, bool marcada) {
  const QSignalBlocker bloqueio(opcao);
  if (marcada || !opcao.isChecked()) {
    opcao.setChecked(marcada);
    return;
  }
  opcao.setAutoExclusive(false);
  opcao.setChecked(false);
  opcao.setAutoExclusive(true);
}

void MostraOpcao(QRadioButton& opcao, const apresentacao::Caixa& estado) {
  opcao.setText(Texto(estado.texto));
  MarcaOpcao(opcao, estado.marcada);
  opcao.setEnabled(estado.habilitado);
  opcao.setVisible(estado.visivel);
}

void MostraEdicao(QLineEdit& campo, const apresentacao::Edicao& estado) {
  const QSignalBlocker bloqueio(campo);
  // The limit goes in before the text, which Qt cuts to the limit in force; a maximo of 0 or less
  // keeps the current limit.
  if (estado.maximo > 0) campo.setMaxLength(estado.maximo);
  const QString texto = Texto(estado.texto);
  if (campo.text() != texto) campo.setText(texto);
  campo.setToolTip(Texto(estado.dica));
}

void MostraLista(QListWidget& lista, const std::vector<std::string>& itens, int marcada) {
  const QSignalBlocker bloqueio(lista);
  QStringList textos;
  for (const std::string& item : itens) textos << Texto(item);
  QStringList atuais;
  for (int i = 0; i < lista.count(); ++i) atuais << lista.item(i)->text();
  if (atuais != textos) {
    lista.clear();
    lista.addItems(textos);
  }
  // With 3 items, rows 0 to 2 are marked; -1 or 3 falls to the other branch, which clears both the
  // current item and the selection.
  if (marcada >= 0 && marcada < lista.count()) {
    lista.setCurrentRow(marcada);
  } else {
    lista.setCurrentItem(nullptr);
    lista.clearSelection();
  }
}

int LinhaMarcada(const QListWidget& lista) {
  const auto marcadas = lista.selectedItems();
  return marcadas.isEmpty() ? -1 : lista.row(marcadas.front());
}

}  // namespace quiramo::ui
