// O outro processo dos testes de compartilhamento no Windows: abre o arquivo como o servidor TEF
// ou outro programa o abriria, diz "1" (abriu) ou "0" na saída padrão e só fecha quando a
// entrada padrão acaba, isto é, quando o teste manda soltar.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <cwchar>

namespace {

struct Modo {
  const wchar_t* nome;
  DWORD acesso;
  DWORD compartilha;
};

// "servidor" é o servidor TEF gravando o log do dia: deixa ler e gravar, não deixa apagar.
constexpr Modo kModos[] = {
    {L"exclusivo", GENERIC_READ, 0},
    {L"servidor", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE},
    {L"leitor", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE},
    {L"leitor_apagavel", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  const Modo* modo = nullptr;
  for (const Modo& m : kModos) {
    if (std::wcscmp(m.nome, argv[2]) == 0) modo = &m;
  }
  if (modo == nullptr) return 2;
  const HANDLE h = ::CreateFileW(argv[1], modo->acesso, modo->compartilha, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  std::fputs(h == INVALID_HANDLE_VALUE ? "0" : "1", stdout);
  std::fflush(stdout);
  while (std::fgetc(stdin) != EOF) {
  }
  if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
  return 0;
}
