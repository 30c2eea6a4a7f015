#pragma once

#include <windows.h>

namespace quiramo::ui_win32 {

// O desenho das janelas é em pixels de uma tela de 96 pontos por polegada; cada janela o
// multiplica pelos pontos por polegada do monitor em que está (o programa se declara ciente de
// cada monitor no manifesto).
inline constexpr int kDpiDoDesenho = 96;

inline int Escala(int valor, int dpi) {
  return ::MulDiv(valor, dpi, kDpiDoDesenho);
}

// Os pontos por polegada de `janela` (do monitor dela, no Windows 10 e mais novos; da tela,
// antes disso).
int DpiDe(HWND janela);

// Dá à janela a área cliente `cliente` nos pontos por polegada dados, no lugar que o sistema
// sugere quando ela muda de monitor (`sugerido`) ou, sem ele, centrada na área de trabalho do
// monitor dela.
void PoeNoLugar(HWND janela, SIZE cliente, DWORD estilo, DWORD estilo_ex, bool com_menu, int dpi,
                const RECT* sugerido);

}  // namespace quiramo::ui_win32
