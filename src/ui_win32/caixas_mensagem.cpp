#include "ui_win32/caixas_mensagem.h"

#include <windows.h>

#include <array>

#include "ui_win32/texto_win32.h"

namespace quiramo::ui_win32 {

namespace {

struct IconeWin32 {
  IconeMensagem icone;
  UINT estilo;
};

const std::array<IconeWin32, 3> kIcones{{{IconeMensagem::Erro, MB_ICONERROR},
                                         {IconeMensagem::Informacao, MB_ICONINFORMATION},
                                         {IconeMensagem::Nenhum, 0}}};

UINT EstiloDe(IconeMensagem icone) {
  for (const auto& linha : kIcones) {
    if (linha.icone == icone) return linha.estilo;
  }
  return 0;
}

}  // namespace

void CaixasMensagem::Mostra(IconeMensagem icone, const std::string& texto) {
  // A janela ativa deste programa (um diálogo aberto, ou a principal): a caixa fica sobre ela e
  // a mantém parada até o OK. Com outro programa na frente (a geração automática, com a janela
  // atrás), nenhuma janela daqui é a ativa: a caixa para todas elas.
  const HWND ativa = ::GetActiveWindow();
  ::MessageBoxW(ativa, Largo(texto).c_str(), Largo(kTituloMensagens).c_str(),
                MB_OK | EstiloDe(icone) | (ativa == nullptr ? MB_TASKMODAL : 0));
}

}  // namespace quiramo::ui_win32
