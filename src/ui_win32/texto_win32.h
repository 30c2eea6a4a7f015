#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/texto_cp1252.h"

namespace quiramo::ui_win32 {

// O motor guarda Windows-1252 e o Win32 fala UTF-16: a conversão acontece só aqui, na borda das
// janelas, pela tabela do projeto, para que nenhum byte acentuado de um INI ou de um caminho se
// perca, qualquer que seja a página de código da máquina.
inline std::wstring Largo(std::string_view cp1252) {
  return Cp1252ParaLargo(cp1252);
}
// Caracteres que Windows-1252 não tem viram "?".
inline std::string Cp1252(std::wstring_view largo) {
  return LargoParaCp1252(largo);
}

// O texto de uma janela ou de um controle.
std::wstring TextoDaJanela(HWND janela);

// O tamanho de `texto` numa linha só, na fonte dada, medido na tela de `janela`.
SIZE TamanhoNaFonte(HWND janela, HFONT fonte, std::wstring_view texto);

}  // namespace quiramo::ui_win32
