#pragma once

#include "app/programa.h"
#include "apresentacao/dialogo_configuracao.h"
#include "ui/dialogo_modelo.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quiramo::ui {

// Known here by name only: code that calls into msk_horario_aut, bt_confirma or the folder picker
// has to include the headers of those classes itself.
class EditHorario;
class PainelBotao;
class TfrmDiretorios;

// O diálogo de configuração no Qt: os controles ligados ao modelo dele
// (apresentacao::DialogoConfiguracao). Cada abertura é um FormActivate; o Esc vale "Encerra".
class TfrmConfiguracao : public DialogoDoModelo {
  Q_OBJECT

 public:
  // `Timer1` é o relógio da janela principal, que o "Confirma" liga e desliga; a janela
  // principal o mostra quando o diálogo fecha.
  TfrmConfiguracao(Programa& ctx, apresentacao::Temporizador& Timer1, TfrmDiretorios& diretorios,
                   QWidget* pai = nullptr);

  apresentacao::DialogoConfiguracao& Modelo() { return modelo_; }

  // The control pointers start as null, so none of them may be used before it has been assigned.
  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* txt_dir = nullptr;
  QPushButton* SpeedButton1 = nullptr;
  QLabel* Label16 = nullptr;
  QLineEdit* edCodEmpresa = nullptr;
  QCheckBox* CB_Rede_Stone = nullptr;
  QCheckBox* ChBAspas = nullptr;
  QCheckBox* check_ano_dt = nullptr;
  QCheckBox* cb_despreza_reg_inv = nullptr;
  QCheckBox* Ck_IncluirRede = nullptr;
  QCheckBox* Ck_IncluirCNPJ = nullptr;
  QCheckBox* ck_nsu_host_12 = nullptr;
  QGroupBox* RG_data = nullptr;
  QRadioButton* RG_data_local = nullptr;
  QRadioButton* RG_data_rede = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QCheckBox* CK_Gera_Automatico = nullptr;
  QCheckBox* CK_Gera_Automatico_Stone = nullptr;
  QLabel* Lbl_horario = nullptr;
  EditHorario* msk_horario_aut = nullptr;
  PainelBotao* bt_confirma = nullptr;
  PainelBotao* BitBtn2 = nullptr;

 public slots:
  // Cada slot diz o que faz; ao lado, o tratador do formulário que ele chama no modelo.
  void FormActivate() override;
  void EscolhePasta();      // SpeedButton1Click
  void Confirma();          // bt_confirmaClick
  void Encerra() override;  // BitBtn2Click

 private:
  void CriaControles();
  void CriaCaixas();
  void CriaGrupoAutomatico();
  void LigaCaixas();
  void DefineOrdemTeclado();
  void FormCreate();
  void Aplica(const apresentacao::ReacaoConfiguracao& reacao);
  void Mostra(apresentacao::ControleConfiguracao controle);
  QWidget* Controle(apresentacao::ControleConfiguracao controle) const;
  QCheckBox* CaixaDe(apresentacao::ControleConfiguracao controle) const;

  Programa& ctx_;
  TfrmDiretorios& diretorios_;
  apresentacao::DialogoConfiguracao modelo_;
};

}  // namespace quiramo::ui
