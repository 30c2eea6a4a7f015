#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;

namespace quiramo::ui {

class ListaPastas;
class PainelBotao;

// O seletor de pastas do diálogo de configuração. "Ok" entrega a pasta aberta na lista (não a
// linha marcada); "Cancelar" e a caixa de fechar não entregam nada. Entre uma abertura e outra
// a lista fica na última pasta aberta.
class TfrmDiretorios : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmDiretorios(QWidget* pai = nullptr);

  // A pasta aberta em diret, com o separador do sistema.
  QString PastaAberta() const;

  QWidget* Panel1 = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* drive = nullptr;
  QLabel* Label2 = nullptr;
  ListaPastas* diret = nullptr;
  PainelBotao* bt_ok = nullptr;
  PainelBotao* bt_cancelar = nullptr;

 public slots:
  void bt_okClick();
  void bt_cancelarClick();
  void driveChange(int indice);

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void CriaControles();
  void PreencheUnidades();
  void MarcaUnidadeDe(const QString& pasta);
  void FormCreate();
};

}  // namespace quiramo::ui
