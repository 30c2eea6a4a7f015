#pragma once

#include <string>
#include <string_view>

namespace quiramo::ui_win32 {

// O motor guarda Windows-1252 e o Win32 fala UTF-16: a conversão acontece só aqui, na borda das
// janelas, pela tabela do projeto, para que nenhum byte acentuado de um INI ou de um caminho se
// perca, qualquer que seja a página de código da máquina.
std::wstring Largo(std::string_view cp1252);
// Caracteres que Windows-1252 não tem viram "?".
std::string Cp1252(std::wstring_view largo);

}  // namespace quiramo::ui_win32
