/*
 * Carries the settings between the form's controls and the configuration, working through three
 * objects it does not own: the program context, the main window's timer and the folder picker. The
 * controls are public, so outside code can reach them one by one or take the whole form through
 * Valores(). ExecutaJanelas has all three objects ready before it builds this dialog as a later
 * local, so the references stay valid for the dialog's whole life.
 */
#pragma once

#include <QDialog>

#include "settings/configuracao.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace quiramo {

struct Programa;
}

namespace quiramo::ui {

// Known here by name only: code that calls into msk_horario_aut, bt_confirma or the folder picker
// has to include the headers of those classes itself.
class EditHorario;
class PainelBotao;
class TfrmDiretorios;

// O diálogo de configuração: mostra Configuracao.ini a cada abertura e, no "Confirma", grava,
// relê, liga ou desliga o relógio da janela principal e escolhe o modo Stone.
class TfrmConfiguracao : public QDialog {
  Q_OBJECT

 public:
  TfrmConfiguracao(Programa& ctx, QTimer& relogio_principal, TfrmDiretorios& diretorios,
                   QWidget* pai = nullptr);

  // Os valores dos controles, como GravaArqConfiguracao os grava.
  ValoresDialogoConfiguracao Valores() const;
  // 0 "Data Local", 1 "Data Rede", -1 nenhum.
  int ItemDataSelecionado() const;
  void SelecionaItemData(int item);
  // Answers from the stored flag, not from the tick in CB_Rede_Stone, and is false until something
  // sets that flag.
  bool LayoutStone() const { return layout_stone_; }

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
  void FormActivate();
  void LeCamposGlobais();
  void CB_Rede_StoneClick();
  void CK_Gera_AutomaticoClick();
  void SpeedButton1Click();
  void bt_confirmaClick();
  void BitBtn2Click();

 protected:
  void showEvent(QShowEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  void CriaControles();
  void CriaCaixas();
  void CriaGrupoAutomatico();
  void DefineOrdemTeclado();
  void FormCreate();
  void AplicaLayoutGrupo3(bool stone);
  bool HorarioAceito();

  Programa& ctx_;
  QTimer& relogio_principal_;
  TfrmDiretorios& diretorios_;
  bool layout_stone_ = false;
};

}  // namespace quiramo::ui
