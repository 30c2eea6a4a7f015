/*
 * Reads what the Windows Installer recorded about an installed product and lists the places where
 * the TEF server may be. LePedido takes the first code of the list, asks for its root, and falls
 * back to the fixed drives when there is none.
 */
#include "instalacao_anterior.h"

#include <windows.h>

#include <msi.h>

#include "regras/raiz_instalacao.h"

namespace quiramo::instalador {

std::optional<std::wstring> RaizRegistrada(const std::wstring& codigo) {
  wchar_t local[MAX_PATH * 2] = L"";
  // Counted in characters, not bytes. On success the call replaces it with the length without the
  // null, so zero means an empty location.
  DWORD tamanho = sizeof local / sizeof local[0];
  if (MsiGetProductInfoW(codigo.c_str(), L"InstallLocation", local, &tamanho) != ERROR_SUCCESS ||
      tamanho == 0) {
    return std::nullopt;
  }
  return RaizDaPastaDoPrograma(local);
}

bool RecursoInstalado(const std::wstring& codigo, const wchar_t* recurso) {
  return MsiQueryFeatureStateW(codigo.c_str(), recurso) == INSTALLSTATE_LOCAL;
}

std::vector<std::wstring> CodigosDaLista(std::wstring_view lista) {
  std::vector<std::wstring> codigos;
  while (!lista.empty()) {
    const std::size_t fim = lista.find(L';');
    const std::wstring_view codigo = lista.substr(0, fim);
    if (!codigo.empty()) codigos.emplace_back(codigo);
    if (fim == std::wstring_view::npos) break;
    lista.remove_prefix(fim + 1);
  }
  return codigos;
}

std::vector<std::wstring> RaizesUsuais() {
  std::vector<std::wstring> raizes;
  const DWORD unidades = GetLogicalDrives();
  for (wchar_t letra = L'C'; letra <= L'Z'; ++letra) {
    // Bit 0 is A:, so C: tests bit 2, which is 1 << 2 = 4.
    if ((unidades & (1u << (letra - L'A'))) == 0) continue;
    const std::wstring unidade = std::wstring(1, letra) + L":\\";
    if (GetDriveTypeW(unidade.c_str()) == DRIVE_FIXED) raizes.push_back(unidade + L"kavor\\");
  }
  return raizes;
}

}  // namespace quiramo::instalador
