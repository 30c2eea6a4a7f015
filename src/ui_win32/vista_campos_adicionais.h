#pragma once

#include "ui_win32/dialogo_modal.h"

namespace quiramo::ui_win32 {

namespace campos {
enum Id : int {
  GroupBox1,
  Label1,
  ListBox1,
  Label2,
  ListCamposSelecionados,
  BitBtn3,
  BitBtn4,
  SpeedButton1,
  bt_selec_um_campo,
  bt_limpa,
  bt_todos,
  BitBtn1,
  BitBtn2,
  kControles,
};
}  // namespace campos

// O diálogo dos campos adicionais (TfrmCamposAdicionais) no Win32: os seis campos que a linha
// pode levar à esquerda, os escolhidos à direita, os botões de ordem e de escolha no meio, e
// "Confirma" e "Encerra". Só a vista.
class VistaCamposAdicionais : public DialogoModal {
 public:
  VistaCamposAdicionais();
};

}  // namespace quiramo::ui_win32
