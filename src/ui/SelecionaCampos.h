#pragma once

#include <QStringList>

#include "app/programa.h"
#include "apresentacao/dialogo_campos_adicionais.h"
#include "ui/dialogo_modelo.h"

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace quiramo::ui {

class PainelBotao;

// O diálogo dos campos adicionais no Qt: os controles ligados ao modelo dele
// (apresentacao::DialogoCamposAdicionais). Cada abertura é um FormActivate; o Esc vale
// "Encerra".
class TfrmCamposAdicionais : public DialogoDoModelo {
  Q_OBJECT

 public:
  explicit TfrmCamposAdicionais(Programa& ctx, QWidget* pai = nullptr);

  apresentacao::DialogoCamposAdicionais& Modelo() { return modelo_; }
  // Os campos escolhidos, na ordem em que a lista os mostra.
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
  // Cada slot diz o que faz; ao lado, o tratador do formulário que ele chama no modelo.
  void FormActivate() override;
  void Encerra() override;  // BitBtn2Click

 private:
  void CriaControles();
  void CriaListas();
  void CriaBotoesDeOrdem();
  QPushButton* BotaoPequeno(const apresentacao::Rotulo& estado, int topo);
  void FormCreate();
  void Aplica(const apresentacao::ReacaoCampos& reacao);
  void Mostra(apresentacao::ControleCampos controle);
  QWidget* Controle(apresentacao::ControleCampos controle) const;

  Programa& ctx_;
  apresentacao::DialogoCamposAdicionais modelo_;
};

}  // namespace quiramo::ui
