#pragma once

namespace quiramo::ui {

// Abre a janela principal e roda o laço de mensagens até ela fechar; devolve o código de saída.
// Só existe quando o programa é construído com as janelas (QUIRAMO_JANELAS).
int ExecutaJanelas(int argc, char** argv);

}  // namespace quiramo::ui
