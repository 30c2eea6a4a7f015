#include "ui_win32/medidor.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <string>

#include "ui_win32/cores.h"
#include "ui_win32/texto_win32.h"

namespace quiramo::ui_win32 {

namespace {

constexpr UINT_PTR kSubclasseMedidor = 2;
const wchar_t* const kFonteMedidor = L"Quiramo.FonteMedidor";

void Pinta(HWND medidor) {
  PAINTSTRUCT pintura;
  const HDC dc = ::BeginPaint(medidor, &pintura);
  RECT area;
  ::GetClientRect(medidor, &area);
  const int minimo = static_cast<int>(::SendMessageW(medidor, PBM_GETRANGE, TRUE, 0));
  const int maximo = static_cast<int>(::SendMessageW(medidor, PBM_GETRANGE, FALSE, 0));
  const int posicao = static_cast<int>(::SendMessageW(medidor, PBM_GETPOS, 0, 0));

  const HBRUSH fundo = ::CreateSolidBrush(kCinza);
  ::FillRect(dc, &area, fundo);
  ::DeleteObject(fundo);
  if (maximo > minimo && posicao > minimo) {
    RECT barra = area;
    barra.right = area.left + ::MulDiv(area.right - area.left, posicao - minimo, maximo - minimo);
    const HBRUSH laranja = ::CreateSolidBrush(kLaranja);
    ::FillRect(dc, &barra, laranja);
    ::DeleteObject(laranja);
  }

  const auto fonte = static_cast<HFONT>(::GetPropW(medidor, kFonteMedidor));
  const HGDIOBJ anterior = fonte != nullptr ? ::SelectObject(dc, fonte) : nullptr;
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, kBranco);
  // O texto é o da janela do medidor, que quem o liga põe junto com a posição.
  const std::wstring texto = TextoDaJanela(medidor);
  ::DrawTextW(dc, texto.c_str(), static_cast<int>(texto.size()), &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_PATH_ELLIPSIS);
  if (anterior != nullptr) ::SelectObject(dc, anterior);
  ::EndPaint(medidor, &pintura);
}

LRESULT CALLBACK SubclasseMedidor(HWND medidor, UINT mensagem, WPARAM wp, LPARAM lp, UINT_PTR,
                                  DWORD_PTR) {
  switch (mensagem) {
    case WM_PAINT:
      Pinta(medidor);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFONT:
      // A barra de progresso não guarda fonte; o texto por cima precisa de uma.
      ::SetPropW(medidor, kFonteMedidor, reinterpret_cast<HANDLE>(wp));
      if (LOWORD(lp) != 0) ::InvalidateRect(medidor, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(::GetPropW(medidor, kFonteMedidor));
    case WM_SETTEXT: {
      const LRESULT resultado = ::DefSubclassProc(medidor, mensagem, wp, lp);
      ::InvalidateRect(medidor, nullptr, TRUE);
      return resultado;
    }
    case WM_NCDESTROY:
      ::RemovePropW(medidor, kFonteMedidor);
      ::RemoveWindowSubclass(medidor, SubclasseMedidor, kSubclasseMedidor);
      break;
    default:
      break;
  }
  return ::DefSubclassProc(medidor, mensagem, wp, lp);
}

}  // namespace

void PreparaMedidor(HWND medidor) {
  // Sem o tema a barra também não anima o brilho por conta própria, por cima da pintura.
  ::SetWindowTheme(medidor, L"", L"");
  ::SetWindowSubclass(medidor, SubclasseMedidor, kSubclasseMedidor, 0);
  ::SendMessageW(medidor, PBM_SETRANGE32, 0, 100);
}

}  // namespace quiramo::ui_win32
