#pragma once

namespace quiramo::ui_win32 {

// Abre a janela principal e roda o laço de mensagens até ela fechar; devolve o código de saída.
// Só existe na construção para Windows com as janelas (QUIRAMO_JANELAS).
int ExecutaJanelas(int argc, char** argv);

}  // namespace quiramo::ui_win32
