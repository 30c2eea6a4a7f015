#pragma once

#include <string>

#include "platform/mensagens.h"

namespace quiramo::ui_win32 {

// As mensagens do motor em caixas modais do sistema, com o título "Quiramo" e o ícone pedido,
// sobre a janela que o usuário está vendo.
class CaixasMensagem : public SaidaMensagens {
 public:
  void Mostra(IconeMensagem icone, const std::string& texto) override;
};

}  // namespace quiramo::ui_win32
