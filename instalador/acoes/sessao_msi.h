#pragma once

#include <windows.h>

#include <msi.h>

#include <string>
#include <string_view>

namespace quiramo::instalador {

// A sessão do Windows Installer que chama uma ação: as propriedades, o registro da instalação
// (msiexec /l*v) e as mensagens de erro, que aparecem numa caixa quando há interface e só no
// registro numa instalação silenciosa.
class SessaoMsi {
 public:
  explicit SessaoMsi(MSIHANDLE sessao) : sessao_(sessao) {}

  std::wstring Propriedade(const wchar_t* nome) const;
  void DefinePropriedade(const wchar_t* nome, std::wstring_view valor) const;
  // O nível da interface (UILevel): 2 nenhuma (/qn), 3 básica, 4 reduzida, 5 completa.
  int NivelInterface() const;
  // Desinstalação pedida (REMOVE=ALL).
  bool Desinstalando() const;

  void Anota(std::wstring_view texto) const;
  void MostraErro(std::wstring_view texto) const;

 private:
  MSIHANDLE sessao_;
};

}  // namespace quiramo::instalador
