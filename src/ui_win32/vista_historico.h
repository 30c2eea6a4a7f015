#pragma once

#include "ui_win32/dialogo_modal.h"

namespace quiramo::ui_win32 {

namespace historico {
enum Id : int {
  lbl_arquivo,
  mem_execucoes,
  bt_encerra,
  kControles,
};
}  // namespace historico

// A janela "Histórico" (TfrmHistorico) no Win32: de que arquivo vêm as conversões, o texto delas
// só para ler e "Encerra". Só a vista: o texto vem de quem a liga às regras.
class VistaHistorico : public DialogoModal {
 public:
  VistaHistorico();
};

}  // namespace quiramo::ui_win32
