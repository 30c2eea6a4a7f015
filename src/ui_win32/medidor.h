#pragma once

#include <windows.h>

namespace quiramo::ui_win32 {

// O medidor é um msctls_progress32 (um leitor de tela o lê como barra de progresso), pintado
// pelo programa: a barra com tema ignora as cores, e o desenho pede a barra laranja sobre o
// fundo cinza com o texto branco em negrito. O texto é o da janela, com a porcentagem.
void PreparaMedidor(HWND medidor);

}  // namespace quiramo::ui_win32
