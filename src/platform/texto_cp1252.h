#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quiramo {

// O motor trabalha com os bytes em Windows-1252; a conversão só acontece nas bordas
// (janelas e terminal).
std::string Cp1252ParaUtf8(std::string_view texto);
// Caracteres sem equivalente em Windows-1252 viram "?".
std::string Utf8ParaCp1252(std::string_view texto);

// O texto em wchar_t, a forma das funções "W" do Windows: todo ponto de código de Windows-1252
// está no plano básico, então cada byte vira uma unidade.
std::wstring Cp1252ParaLargo(std::string_view texto);
// Unidades sem equivalente em Windows-1252 (os pares substitutos inclusive) viram "?".
std::string LargoParaCp1252(std::wstring_view largo);

// O ponto de código Unicode de um byte Windows-1252.
char32_t PontoDeCodigoCp1252(unsigned char byte);
// O byte Windows-1252 de um ponto de código; vazio quando a página não o tem.
std::optional<char> ByteCp1252Exato(char32_t cp);

}  // namespace quiramo
