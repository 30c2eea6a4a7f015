#pragma once

#include "ui_win32/dialogo_modal.h"

namespace quiramo::ui_win32 {

namespace pastas {
enum Id : int {
  Panel1,
  Label2,
  drive,
  Label1,
  diret,
  bt_ok,
  bt_cancelar,
  kControles,
};
}  // namespace pastas

// O seletor de pastas (TfrmDiretorios) no Win32: a lista suspensa das unidades, a lista das
// pastas, "Ok" e "Cancelar". Só a vista: as unidades e as pastas vêm de quem a liga às regras.
class VistaPastas : public DialogoModal {
 public:
  VistaPastas();
};

}  // namespace quiramo::ui_win32
