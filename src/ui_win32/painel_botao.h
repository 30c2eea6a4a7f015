#pragma once

#include <windows.h>

namespace quiramo::ui_win32 {

// Os painéis que fazem papel de botão são BUTTONs desenhados pelo programa (BS_OWNERDRAW): a
// legenda é o texto da janela, e um leitor de tela ou uma automação os acha por ela.

// Prepara o botão: o Enter com o foco nele vale um clique (a janela vê a tecla antes dos
// controles, como pede o visual comum), e a borda fina acompanha o mouse.
void PreparaPainel(HWND botao);

// Pinta o painel: o fundo da sua cor, a legenda branca em negrito no meio, a borda fina enquanto
// o mouse está sobre ele ou ele tem o foco, e a marca do foco por dentro.
void DesenhaPainel(const DRAWITEMSTRUCT& item, COLORREF fundo);

// A seta laranja com contorno preto dos botões de ordem, `lado` pixels, com transparência.
HICON CriaSeta(bool para_cima, int lado);

}  // namespace quiramo::ui_win32
