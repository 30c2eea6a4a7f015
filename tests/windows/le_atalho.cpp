// Lê um atalho (.lnk) pelo próprio Windows (IShellLinkW), como o Explorer o abriria, e escreve na
// saída padrão, em UTF-8, uma linha por campo:
//
//   destino=C:\kavor\conv\quiramo.exe
//   pasta=C:\kavor\conv
//   argumentos=
//
// O teste do instalador confere por ele o alvo e a pasta de trabalho dos atalhos criados.

#include <windows.h>

#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const wchar_t* texto) {
  const int tamanho = WideCharToMultiByte(CP_UTF8, 0, texto, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(tamanho > 0 ? tamanho : 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, texto, -1, utf8.data(), tamanho, nullptr, nullptr);
  utf8.resize(utf8.size() - 1);
  return utf8;
}

void Escreve(const char* campo, const wchar_t* valor) {
  std::printf("%s=%s\n", campo, Utf8(valor).c_str());
}

int Le(const wchar_t* arquivo) {
  IShellLinkW* atalho = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&atalho)))) {
    std::fputs("le_atalho: IShellLinkW indispon\xc3\xadvel\n", stderr);
    return 2;
  }
  IPersistFile* persistente = nullptr;
  int codigo = 1;
  if (SUCCEEDED(atalho->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persistente))) &&
      SUCCEEDED(persistente->Load(arquivo, STGM_READ))) {
    wchar_t texto[MAX_PATH * 4];
    WIN32_FIND_DATAW dados;
    if (FAILED(atalho->GetPath(texto, MAX_PATH * 4, &dados, SLGP_RAWPATH))) texto[0] = L'\0';
    Escreve("destino", texto);
    if (FAILED(atalho->GetWorkingDirectory(texto, MAX_PATH * 4))) texto[0] = L'\0';
    Escreve("pasta", texto);
    if (FAILED(atalho->GetArguments(texto, MAX_PATH * 4))) texto[0] = L'\0';
    Escreve("argumentos", texto);
    codigo = 0;
  } else {
    std::fputs("le_atalho: o atalho n\xc3\xa3o abre\n", stderr);
  }
  if (persistente != nullptr) persistente->Release();
  atalho->Release();
  return codigo;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("uso: le_atalho ARQUIVO.lnk\n", stderr);
    return 2;
  }
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const int codigo = Le(argv[1]);
  CoUninitialize();
  return codigo;
}
