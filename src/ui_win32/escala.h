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

// O retângulo da janela inteira para uma área cliente `cliente`, nos pontos por polegada dados.
RECT RetanguloDaJanela(const RECT& cliente, DWORD estilo, DWORD estilo_ex, bool com_menu, int dpi);

// O centro da área de trabalho do monitor de `referencia` (ou do principal) para uma janela do
// tamanho dado.
POINT CantoCentralizado(HWND referencia, int largura, int altura);

}  // namespace quiramo::ui_win32
