#pragma once

#include <windows.h>

namespace quiramo::ui_win32 {

// As cores da marca, as mesmas nas cinco janelas e nas janelas do Linux.
inline constexpr COLORREF kLaranja = RGB(255, 102, 0);
inline constexpr COLORREF kCinza = RGB(102, 102, 102);
inline constexpr COLORREF kCinzaEscuro = RGB(51, 51, 51);
inline constexpr COLORREF kBranco = RGB(255, 255, 255);
inline constexpr COLORREF kPreto = RGB(0, 0, 0);

}  // namespace quiramo::ui_win32
