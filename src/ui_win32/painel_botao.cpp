#include "ui_win32/painel_botao.h"

#include <commctrl.h>

#include <array>
#include <string>

#include "ui_win32/cores.h"
#include "ui_win32/escala.h"
#include "ui_win32/texto_win32.h"

namespace quiramo::ui_win32 {

namespace {

constexpr UINT_PTR kSubclassePainel = 1;
const wchar_t* const kMouseSobre = L"Quiramo.MouseSobre";
constexpr int kEspessuraFoco = 2;
constexpr int kRecuoFoco = 3;

bool MouseSobre(HWND botao) {
  return ::GetPropW(botao, kMouseSobre) != nullptr;
}

void EsqueceMouse(HWND botao) {
  if (::RemovePropW(botao, kMouseSobre) != nullptr) ::InvalidateRect(botao, nullptr, FALSE);
}

LRESULT CALLBACK SubclassePainel(HWND botao, UINT mensagem, WPARAM wp, LPARAM lp, UINT_PTR,
                                 DWORD_PTR) {
  switch (mensagem) {
    case WM_GETDLGCODE: {
      // O gerenciador de diálogos trataria o Enter como o do botão padrão da janela: pedindo a
      // tecla, o painel com o foco a recebe e age.
      const auto* msg = reinterpret_cast<const MSG*>(lp);
      if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
        return DLGC_BUTTON | DLGC_WANTMESSAGE;
      }
      return DLGC_BUTTON;
    }
    case WM_KEYDOWN:
      if (wp == VK_RETURN) {
        ::SendMessageW(::GetParent(botao), WM_COMMAND,
                       MAKEWPARAM(::GetDlgCtrlID(botao), BN_CLICKED),
                       reinterpret_cast<LPARAM>(botao));
        return 0;
      }
      break;
    case WM_CHAR:
      if (wp == L'\r') return 0;
      break;
    case WM_MOUSEMOVE:
      if (!MouseSobre(botao)) {
        ::SetPropW(botao, kMouseSobre, reinterpret_cast<HANDLE>(1));
        TRACKMOUSEEVENT saida{sizeof(TRACKMOUSEEVENT), TME_LEAVE, botao, 0};
        ::TrackMouseEvent(&saida);
        ::InvalidateRect(botao, nullptr, FALSE);
      }
      break;
    case WM_MOUSELEAVE:
      EsqueceMouse(botao);
      break;
    case WM_SHOWWINDOW:
      // Um diálogo que fecha pelo clique no painel o esconde sem que o mouse saia dele: sem isto
      // a borda ficaria lá na próxima vez, e dois painéis pareceriam ter o foco.
      if (wp == FALSE) EsqueceMouse(botao);
      break;
    case WM_NCDESTROY:
      ::RemovePropW(botao, kMouseSobre);
      ::RemoveWindowSubclass(botao, SubclassePainel, kSubclassePainel);
      break;
    default:
      break;
  }
  return ::DefSubclassProc(botao, mensagem, wp, lp);
}

COLORREF Escurece(COLORREF cor) {
  constexpr int kNumerador = 85;
  return RGB(GetRValue(cor) * kNumerador / 100, GetGValue(cor) * kNumerador / 100,
             GetBValue(cor) * kNumerador / 100);
}

void Moldura(HDC dc, RECT r, COLORREF cor, int espessura) {
  const HBRUSH pincel = ::CreateSolidBrush(cor);
  for (int i = 0; i < espessura; ++i) {
    ::FrameRect(dc, &r, pincel);
    ::InflateRect(&r, -1, -1);
  }
  ::DeleteObject(pincel);
}

}  // namespace

void PreparaPainel(HWND botao) {
  ::SetWindowSubclass(botao, SubclassePainel, kSubclassePainel, 0);
}

void DesenhaPainel(const DRAWITEMSTRUCT& item, COLORREF fundo) {
  const HDC dc = item.hDC;
  RECT area = item.rcItem;
  const bool pressionado = (item.itemState & ODS_SELECTED) != 0;
  const bool foco = (item.itemState & ODS_FOCUS) != 0;
  const bool desabilitado = (item.itemState & ODS_DISABLED) != 0;
  const int dpi = DpiDe(item.hwndItem);

  const HBRUSH pincel = ::CreateSolidBrush(pressionado ? Escurece(fundo) : fundo);
  ::FillRect(dc, &area, pincel);
  ::DeleteObject(pincel);
  // Uma linha de um pixel, sem relevo: o desenho plano das janelas. Escura, porque uma linha
  // branca some no fundo claro da janela.
  if (foco || MouseSobre(item.hwndItem)) Moldura(dc, area, kCinzaEscuro, 1);
  if (foco) {
    // A marca do foco fica dentro do painel, no branco do texto, para que se veja sobre o
    // laranja e o cinza onde o Enter vai agir.
    RECT marca = area;
    const int recuo = Escala(kRecuoFoco, dpi);
    ::InflateRect(&marca, -recuo, -recuo);
    Moldura(dc, marca, kBranco, Escala(kEspessuraFoco, dpi));
  }

  const auto fonte = reinterpret_cast<HFONT>(::SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
  const HGDIOBJ anterior = fonte != nullptr ? ::SelectObject(dc, fonte) : nullptr;
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, desabilitado ? RGB(200, 200, 200) : kBranco);
  const std::wstring legenda = TextoDaJanela(item.hwndItem);
  ::DrawTextW(dc, legenda.c_str(), static_cast<int>(legenda.size()), &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (anterior != nullptr) ::SelectObject(dc, anterior);
}

HICON CriaSeta(bool para_cima, int lado) {
  // A forma de 16 x 16 do desenho, em décimos de pixel.
  constexpr std::array<POINT, 7> kForma{
      {{80, 15}, {145, 80}, {105, 80}, {105, 145}, {55, 145}, {55, 80}, {15, 80}}};
  std::array<POINT, 7> pontos{};
  for (std::size_t i = 0; i < kForma.size(); ++i) {
    const LONG y = para_cima ? kForma[i].y : 160 - kForma[i].y;
    pontos[i] = POINT{kForma[i].x * lado / 160, y * lado / 160};
  }
  const HDC tela = ::GetDC(nullptr);
  const HDC cor_dc = ::CreateCompatibleDC(tela);
  const HDC mascara_dc = ::CreateCompatibleDC(tela);
  const HBITMAP cor = ::CreateCompatibleBitmap(tela, lado, lado);
  const HBITMAP mascara = ::CreateBitmap(lado, lado, 1, 1, nullptr);
  ::ReleaseDC(nullptr, tela);
  const HGDIOBJ cor_antes = ::SelectObject(cor_dc, cor);
  const HGDIOBJ mascara_antes = ::SelectObject(mascara_dc, mascara);
  const RECT tudo{0, 0, lado, lado};
  // Na máscara, branco é transparente; na cor, o fundo fica preto para não manchar o botão.
  ::FillRect(mascara_dc, &tudo, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
  ::FillRect(cor_dc, &tudo, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
  ::SelectObject(mascara_dc, ::GetStockObject(BLACK_BRUSH));
  ::SelectObject(mascara_dc, ::GetStockObject(BLACK_PEN));
  ::Polygon(mascara_dc, pontos.data(), static_cast<int>(pontos.size()));
  const HBRUSH laranja = ::CreateSolidBrush(kLaranja);
  ::SelectObject(cor_dc, laranja);
  ::SelectObject(cor_dc, ::GetStockObject(BLACK_PEN));
  ::Polygon(cor_dc, pontos.data(), static_cast<int>(pontos.size()));
  ::SelectObject(cor_dc, cor_antes);
  ::SelectObject(mascara_dc, mascara_antes);
  ::DeleteObject(laranja);
  ::DeleteDC(cor_dc);
  ::DeleteDC(mascara_dc);

  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmMask = mascara;
  info.hbmColor = cor;
  const HICON icone = ::CreateIconIndirect(&info);
  ::DeleteObject(cor);
  ::DeleteObject(mascara);
  return icone;
}

}  // namespace quiramo::ui_win32
