#include "ui_win32/escala.h"

namespace quiramo::ui_win32 {

namespace {

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

// As funções de DPI por monitor só existem a partir do Windows 10 (1607); num servidor TEF mais
// antigo o programa tem de abrir do mesmo jeito, com os pontos por polegada da tela.
template <typename Funcao>
Funcao DoUser32(const char* nome) {
  const HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
  if (user32 == nullptr) return nullptr;
  return reinterpret_cast<Funcao>(reinterpret_cast<void (*)()>(::GetProcAddress(user32, nome)));
}

}  // namespace

int DpiDe(HWND janela) {
  static const auto por_janela = DoUser32<GetDpiForWindowFn>("GetDpiForWindow");
  if (por_janela != nullptr && janela != nullptr) {
    const UINT dpi = por_janela(janela);
    if (dpi != 0) return static_cast<int>(dpi);
  }
  const HDC tela = ::GetDC(nullptr);
  const int dpi = tela != nullptr ? ::GetDeviceCaps(tela, LOGPIXELSY) : kDpiDoDesenho;
  if (tela != nullptr) ::ReleaseDC(nullptr, tela);
  return dpi > 0 ? dpi : kDpiDoDesenho;
}

namespace {

RECT RetanguloDaJanela(const RECT& cliente, DWORD estilo, DWORD estilo_ex, bool com_menu, int dpi) {
  static const auto ajusta = DoUser32<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
  RECT janela = cliente;
  if (ajusta != nullptr) {
    ajusta(&janela, estilo, com_menu ? TRUE : FALSE, estilo_ex, static_cast<UINT>(dpi));
  } else {
    ::AdjustWindowRectEx(&janela, estilo, com_menu ? TRUE : FALSE, estilo_ex);
  }
  return janela;
}

POINT CantoCentralizado(HWND referencia, int largura, int altura) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  const HMONITOR qual = ::MonitorFromWindow(referencia, MONITOR_DEFAULTTOPRIMARY);
  RECT area{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  if (::GetMonitorInfoW(qual, &monitor)) area = monitor.rcWork;
  return POINT{area.left + (area.right - area.left - largura) / 2,
               area.top + (area.bottom - area.top - altura) / 2};
}

}  // namespace

void PoeNoLugar(HWND janela, SIZE cliente, DWORD estilo, DWORD estilo_ex, bool com_menu, int dpi,
                const RECT* sugerido) {
  const RECT area{0, 0, cliente.cx, cliente.cy};
  const RECT inteira = RetanguloDaJanela(area, estilo, estilo_ex, com_menu, dpi);
  const int largura = inteira.right - inteira.left;
  const int altura = inteira.bottom - inteira.top;
  const POINT canto = sugerido != nullptr ? POINT{sugerido->left, sugerido->top}
                                          : CantoCentralizado(janela, largura, altura);
  ::SetWindowPos(janela, nullptr, canto.x, canto.y, largura, altura, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace quiramo::ui_win32
