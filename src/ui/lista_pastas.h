#pragma once

#include <QListWidget>
#include <QString>

namespace quiramo::ui {

// A lista de pastas do seletor: a pasta aberta com as pastas acima dela, da raiz para baixo, e
// as subpastas dela logo abaixo, um nível mais para dentro. Um clique só marca uma linha; o
// duplo clique abre a pasta da linha.
class ListaPastas : public QListWidget {
  Q_OBJECT

 public:
  explicit ListaPastas(QWidget* pai = nullptr);

  // A pasta aberta, caminho completo com o separador do sistema.
  QString PastaAberta() const { return pasta_aberta_; }
  // Abre `pasta`; uma pasta que não existe (ou não pode ser lida) deixa tudo como estava.
  bool AbrePasta(const QString& pasta);
  // A pasta da linha `linha`.
  QString PastaDaLinha(int linha) const;

 signals:
  void pastaAberta(const QString& pasta);

 private:
  void keyPressEvent(QKeyEvent* evento) override;
  void MontaLinhas(const QString& pasta);
  QString pasta_aberta_;
};

}  // namespace quiramo::ui
