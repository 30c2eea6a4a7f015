#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quiramo::instalador {

// O que o Windows Installer guarda de uma versão do Quiramo já instalada nesta máquina.

// A raiz da instalação do servidor TEF onde o produto `codigo` foi instalado, tirada do local de
// instalação que ele registrou (a pasta conv); vazio quando ele não o registrou.
std::optional<std::wstring> RaizRegistrada(const std::wstring& codigo);

// O recurso `recurso` do produto `codigo` está instalado.
bool RecursoInstalado(const std::wstring& codigo, const wchar_t* recurso);

// Os códigos de produto de uma lista do Windows Installer ("{...};{...}").
std::vector<std::wstring> CodigosDaLista(std::wstring_view lista);

// As raízes "X:\kavor\" dos discos fixos desta máquina, de C: a Z:, onde o servidor TEF costuma
// ficar.
std::vector<std::wstring> RaizesUsuais();

}  // namespace quiramo::instalador
