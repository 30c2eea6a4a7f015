#pragma once

#include "ui_win32/dialogo_modal.h"

namespace quiramo::ui_win32 {

namespace configuracao {
enum Id : int {
  GroupBox1,
  GroupBox2,
  Label1,
  txt_dir,
  SpeedButton1,
  Label16,
  edCodEmpresa,
  CB_Rede_Stone,
  ChBAspas,
  check_ano_dt,
  cb_despreza_reg_inv,
  Ck_IncluirRede,
  Ck_IncluirCNPJ,
  ck_nsu_host_12,
  RG_data,
  RG_data_local,
  RG_data_rede,
  GroupBox3,
  CK_Gera_Automatico,
  CK_Gera_Automatico_Stone,
  Lbl_horario,
  msk_horario_aut,
  bt_confirma,
  BitBtn2,
  kControles,
};
}  // namespace configuracao

// O diálogo de configuração (TfrmConfiguracao) no Win32: a pasta de saída com o "...", o código
// da empresa, as caixas de marcar, a escolha da data, o grupo do automático com o horário, e
// "Confirma" e "Encerra". Só a vista.
class VistaConfiguracao : public DialogoModal {
 public:
  VistaConfiguracao();

  // A arrumação de GroupBox3 (pixels do desenho, relativos ao grupo): a altura dele e o topo do
  // rótulo e do campo do horário, que descem quando a caixa do automático Stone aparece.
  void ArrumaGrupoAutomatico(int altura, int topo_rotulo, int topo_horario);
};

}  // namespace quiramo::ui_win32
