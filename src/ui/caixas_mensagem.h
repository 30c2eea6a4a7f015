#pragma once

#include "platform/mensagens.h"

namespace quiramo::ui {

// As mensagens do motor como caixas modais de título "Quiramo", com o ícone pedido e um botão
// OK. Enquanto uma caixa espera o usuário, o relógio da janela principal continua tocando.
class CaixasMensagem : public SaidaMensagens {
 public:
  void Mostra(IconeMensagem icone, const std::string& texto) override;
};

}  // namespace quiramo::ui
