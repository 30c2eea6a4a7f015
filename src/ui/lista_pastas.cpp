/*
 * Fills a list widget with the ancestors of one folder and its direct subfolders, and navigates by
 * rebuilding that list. A double click or Enter hands the path stored in the item to AbrePasta,
 * which checks it, has MontaLinhas replace the rows and then emits pastaAberta. The row text is
 * indented for display, so navigation reads the path from the kPapelCaminho role instead.
 */
#include "ui/lista_pastas.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStringList>

#include "ui/desenhos.h"

namespace quiramo::ui {

namespace {

constexpr int kRecuoPorNivel = 2;  // brancos por nível, como os degraus de uma árvore
constexpr int kPapelCaminho = Qt::UserRole;

// As pastas da raiz até `pasta`, inclusive.
QStringList Ascendentes(const QString& pasta) {
  QStringList caminhos;
  QDir dir(pasta);
  // Prepending while climbing leaves the root first; cdUp() returns false at the root and ends the
  // loop.
  caminhos.prepend(dir.absolutePath());
  while (dir.cdUp()) caminhos.prepend(dir.absolutePath());
  return caminhos;
}

// A root such as "/" has no file name, so its whole path is shown instead of a blank row.
QString NomeDaLinha(const QString& caminho) {
  const QString nome = QFileInfo(caminho).fileName();
  return nome.isEmpty() ? QDir::toNativeSeparators(caminho) : nome;
}

}  // namespace

ListaPastas::ListaPastas(QWidget* pai) : QListWidget(pai) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { AbrePasta(item->data(kPapelCaminho).toString()); });
}

// O Enter abre a pasta marcada, como o duplo clique.
void ListaPastas::keyPressEvent(QKeyEvent* evento) {
  const auto tecla = evento->key();
  if ((tecla == Qt::Key_Return || tecla == Qt::Key_Enter) && currentItem()) {
    // toString() yields a separate string, so the path outlives the item, which clear() deletes
    // while AbrePasta runs.
    AbrePasta(currentItem()->data(kPapelCaminho).toString());
    return;
  }
  QListWidget::keyPressEvent(evento);
}

bool ListaPastas::AbrePasta(const QString& pasta) {
  const QFileInfo info(pasta);
  if (!info.isDir() || !info.isReadable()) return false;
  // Resolves symbolic links, so the rows above are the real parents of the folder.
  const QString absoluta = QDir(info.absoluteFilePath()).canonicalPath();
  MontaLinhas(absoluta.isEmpty() ? info.absoluteFilePath() : absoluta);
  emit pastaAberta(pasta_aberta_);
  return true;
}

QString ListaPastas::PastaDaLinha(int linha) const {
  const QListWidgetItem* linha_item = item(linha);
  return linha_item ? QDir::toNativeSeparators(linha_item->data(kPapelCaminho).toString())
                    : QString();
}

void ListaPastas::MontaLinhas(const QString& pasta) {
  clear();
  // As figuras do estilo podem ser iguais para pasta aberta e fechada; as próprias distinguem o
  // caminho aberto das subpastas.
  const QIcon aberta(DesenhaPasta(true));
  const QIcon fechada(DesenhaPasta(false));

  const QStringList acima = Ascendentes(pasta);
  int nivel = 0;
  for (const QString& caminho : acima) {
    // For /srv/dados the rows are "/" with no blanks, "srv" with 2 and "dados" with 4; its
    // subfolders then get 6.
    auto* linha =
        new QListWidgetItem(aberta, QString(nivel * kRecuoPorNivel, u' ') + NomeDaLinha(caminho));
    linha->setData(kPapelCaminho, caminho);
    addItem(linha);
    ++nivel;
  }
  // Taken before the subfolders are added, while the last row is still the opened folder.
  const int linha_aberta = count() - 1;

  const QDir dir(pasta);
  const QStringList subpastas =
      dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  for (const QString& nome : subpastas) {
    auto* linha = new QListWidgetItem(fechada, QString(nivel * kRecuoPorNivel, u' ') + nome);
    linha->setData(kPapelCaminho, dir.absoluteFilePath(nome));
    addItem(linha);
  }

  pasta_aberta_ = QDir::toNativeSeparators(pasta);
  setCurrentRow(linha_aberta);
}

}  // namespace quiramo::ui
