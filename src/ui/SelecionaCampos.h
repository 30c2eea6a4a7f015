#pragma once

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace quiramo {

struct Programa;
}

namespace quiramo::ui {

class PainelBotao;

// O diálogo dos campos adicionais: à esquerda os seis campos que a linha padrão pode levar, à
// direita os escolhidos, na ordem em que saem. Cada abertura relê Converte.ini; "Confirma" grava
// a lista escolhida e "Encerra" descarta o que mudou.
class TfrmCamposAdicionais : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmCamposAdicionais(Programa& ctx, QWidget* pai = nullptr);

  // Os campos escolhidos, na ordem da lista.
  QStringList Escolhidos() const;

  QGroupBox* GroupBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QLabel* Label2 = nullptr;
  QListWidget* ListCamposSelecionados = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QPushButton* BitBtn4 = nullptr;
  QPushButton* SpeedButton1 = nullptr;
  QPushButton* bt_selec_um_campo = nullptr;
  QPushButton* bt_limpa = nullptr;
  QPushButton* bt_todos = nullptr;
  PainelBotao* BitBtn1 = nullptr;
  PainelBotao* BitBtn2 = nullptr;

 public slots:
  void FormActivate();
  void bt_selec_um_campoClick();
  void SpeedButton1Click();
  void bt_limpaClick();
  void bt_todosClick();
  void BitBtn3Click();
  void BitBtn4Click();
  void BitBtn1Click();
  void BitBtn2Click();

 protected:
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void CriaControles();
  void CriaBotoesDeOrdem();
  QPushButton* BotaoPequeno(const QString& legenda, int topo, const char* dica);
  void FormCreate();
  void MoveEscolhido(int de, int para);

  Programa& ctx_;
};

}  // namespace quiramo::ui
