#pragma once

#include <cstdio>
#include <string_view>

namespace quiramo {

// Texto do motor (Windows-1252, linhas terminadas em "\n") na saída padrão, na de erro ou em
// outro destino; false quando a escrita falhou. No Linux sai em UTF-8 com LF. No Windows, num
// console, sai em UTF-16 pelo próprio console (que mostra os acentos qualquer que seja a página
// de código dele); redirecionado para um arquivo ou um pipe, sai em Windows-1252 com CRLF, como
// os programas do Windows esperam.
bool EscreveNoTerminal(std::FILE* destino, std::string_view texto);

}  // namespace quiramo
