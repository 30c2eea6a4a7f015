#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "apresentacao/seletor_pastas.h"

class QComboBox;
class QLabel;

namespace quiramo::ui {

class ListaPastas;
class PainelBotao;

// O seletor de pastas no Qt: os controles ligados ao modelo dele (apresentacao::SeletorPastas).
// "Ok" aceita e "Cancelar" e a caixa de fechar recusam; a pasta entregue é a do modelo.
class TfrmDiretorios : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmDiretorios(QWidget* pai = nullptr);

  apresentacao::SeletorPastas& Modelo() { return modelo_; }
  const apresentacao::SeletorPastas& Modelo() const { return modelo_; }
  // A pasta aberta em diret.
  QString PastaAberta() const;
  // Abre `pasta` na lista, como a escolha do usuário.
  void AbrePasta(const std::string& pasta);

  QWidget* Panel1 = nullptr;
  QLabel* Label1 = nullptr;
  QComboBox* drive = nullptr;
  QLabel* Label2 = nullptr;
  ListaPastas* diret = nullptr;
  PainelBotao* bt_ok = nullptr;
  PainelBotao* bt_cancelar = nullptr;

 public slots:
  // Cada slot diz o que faz; ao lado, o tratador do formulário que ele chama no modelo.
  void AbreAPasta();              // bt_okClick
  void Cancela();                 // bt_cancelarClick
  void TrocaUnidade(int indice);  // driveChange

 protected:
  void showEvent(QShowEvent* evento) override;

 private:
  void CriaControles();
  void FormCreate();
  void Aplica(const apresentacao::ReacaoPastas& reacao);
  void Mostra(apresentacao::ControlePastas controle);
  void MostraUnidades();

  apresentacao::SeletorPastas modelo_;
};

}  // namespace quiramo::ui
