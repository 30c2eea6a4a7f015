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

// `destino` vai a uma pessoa (um terminal, um console), e não a um arquivo ou a um pipe: só então
// uma linha que se reescreve (o andamento de uma conversão longa) faz sentido.
bool EhTerminal(std::FILE* destino);

// Antes de abrir as janelas. No Windows o quiramo.com é de console, para que a linha de comando
// escreva no console de quem o chamou e devolva o código de saída aos arquivos .bat e ao
// Agendador de Tarefas; aberto por um clique, o console é só dele, e some. Nada nos outros
// sistemas.
void SoltaConsolePropria();

// Antes de escrever no terminal. O quiramo.exe do Windows é de janela e nasce sem console:
// chamado de um prompt com parâmetros, escreve no console dele (ou no arquivo para onde quem
// chamou redirecionou a saída). Nada num programa de console nem nos outros sistemas.
void LigaConsoleDoChamador();

}  // namespace quiramo
