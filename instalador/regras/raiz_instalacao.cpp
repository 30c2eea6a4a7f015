#include "regras/raiz_instalacao.h"

#include <system_error>

#include "regras/aparas.h"

namespace quiramo::instalador {

namespace {

bool Letra(wchar_t c) {
  return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// "C:\" seguido de algo ou nada, ou "\\servidor\pasta".
bool Absoluto(std::wstring_view caminho) {
  if (caminho.size() >= 3 && Letra(caminho[0]) && caminho[1] == L':' && caminho[2] == L'\\') {
    return true;
  }
  if (!caminho.starts_with(L"\\\\")) return false;
  const std::size_t servidor_fim = caminho.find(L'\\', 2);
  return servidor_fim != std::wstring_view::npos && servidor_fim > 2 &&
         servidor_fim + 1 < caminho.size();
}

bool Pasta(const std::filesystem::path& caminho) {
  std::error_code erro;
  return std::filesystem::is_directory(caminho, erro);
}

}  // namespace

std::optional<std::wstring> NormalizaRaiz(std::wstring_view caminho) {
  std::wstring raiz(SemPontas(caminho, kEspacosEAspas));
  for (wchar_t& c : raiz) {
    if (c == L'/') c = L'\\';
  }
  if (!Absoluto(raiz)) return std::nullopt;
  if (raiz.back() != L'\\') raiz += L'\\';
  return raiz;
}

std::optional<std::wstring> RaizDaPastaDoPrograma(std::wstring_view pasta_do_programa) {
  const std::optional<std::wstring> pasta = NormalizaRaiz(pasta_do_programa);
  if (!pasta) return std::nullopt;
  // A barra antes do nome da pasta do programa; a do fim não conta.
  const std::size_t barra = pasta->find_last_of(L'\\', pasta->size() - 2);
  if (barra == std::wstring::npos) return std::nullopt;
  return NormalizaRaiz(pasta->substr(0, barra + 1));
}

bool PareceInstalacaoTef(const std::filesystem::path& raiz) {
  return Pasta(raiz / L"log") && Pasta(raiz / L"config");
}

}  // namespace quiramo::instalador
