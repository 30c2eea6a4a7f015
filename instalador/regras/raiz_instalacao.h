#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quiramo::instalador {

// A raiz da instalação do servidor TEF, como o instalador a recebe (INSTALACAO_TEF, a janela, a
// versão já instalada) e a guarda: um caminho absoluto do Windows que termina em "\", a forma das
// pastas do Windows Installer, para que "C:\kavor" e "C:\kavor\" sejam a mesma instalação.

// Tira espaços e aspas das pontas, troca "/" por "\" e põe o "\" final; vazio quando não é um
// caminho absoluto ("C:\...", "\\servidor\pasta\..."), porque um caminho relativo dependeria da
// pasta de onde o msiexec foi chamado.
std::optional<std::wstring> NormalizaRaiz(std::wstring_view caminho);

// A pasta-mãe da pasta do programa: de "C:\kavor\conv\" (o local de instalação registrado),
// "C:\kavor\". Vazio quando não há pasta-mãe (uma raiz de unidade).
std::optional<std::wstring> RaizDaPastaDoPrograma(std::wstring_view pasta_do_programa);

// A pasta tem "log" e "config", o que toda instalação do servidor TEF tem: é a conferência que
// separa a raiz certa de um engano (a própria pasta conv, outra pasta qualquer).
bool PareceInstalacaoTef(const std::filesystem::path& raiz);

}  // namespace quiramo::instalador
