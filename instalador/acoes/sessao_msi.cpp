/*
 * Wraps the session handle for reading and setting properties and for sending messages. Anota and
 * MostraErro both go through Envia, which escapes the text, and differ in the message type. A
 * property that cannot be read comes back as an empty string, the same as one that is not set.
 */
#include "sessao_msi.h"

#include <msiquery.h>

#include <string>
#include <vector>

namespace quiramo::instalador {

namespace {

void Envia(MSIHANDLE sessao, INSTALLMESSAGE tipo, std::wstring_view texto) {
  const MSIHANDLE registro = MsiCreateRecord(0);
  // O campo 0 é o modelo da mensagem: um "[" do texto seria lido como propriedade.
  std::wstring modelo;
  for (wchar_t c : texto) {
    // Each special character becomes an escape of its own: "[C:\kavor]" is sent as
    // "[\[]C:\kavor[\]]" and shown as it was written.
    if (c == L'[' || c == L']' || c == L'{' || c == L'}') {
      modelo += L'[';
      modelo += L'\\';
      modelo += c;
      modelo += L']';
    } else {
      modelo += c;
    }
  }
  MsiRecordSetStringW(registro, 0, modelo.c_str());
  MsiProcessMessage(sessao, tipo, registro);
  MsiCloseHandle(registro);
}

}  // namespace

std::wstring SessaoMsi::Propriedade(const wchar_t* nome) const {
  DWORD tamanho = 0;
  wchar_t vazio[1] = L"";
  // A zero-sized buffer makes the call report the length, without the null, through
  // ERROR_MORE_DATA. The second call needs room for the null as well.
  if (MsiGetPropertyW(sessao_, nome, vazio, &tamanho) != ERROR_MORE_DATA) return L"";
  std::vector<wchar_t> valor(tamanho + 1);
  tamanho = static_cast<DWORD>(valor.size());
  if (MsiGetPropertyW(sessao_, nome, valor.data(), &tamanho) != ERROR_SUCCESS) return L"";
  return std::wstring(valor.data(), tamanho);
}

void SessaoMsi::DefinePropriedade(const wchar_t* nome, std::wstring_view valor) const {
  MsiSetPropertyW(sessao_, nome, std::wstring(valor).c_str());
}

int SessaoMsi::NivelInterface() const {
  const std::wstring nivel = Propriedade(L"UILevel");
  // A missing level counts as no interface, so EscolheInstalacaoTef opens no window.
  return nivel.empty() ? 2 : _wtoi(nivel.c_str());
}

bool SessaoMsi::Desinstalando() const {
  // A REMOVE that lists single features does not count.
  return _wcsicmp(Propriedade(L"REMOVE").c_str(), L"ALL") == 0;
}

void SessaoMsi::Anota(std::wstring_view texto) const {
  Envia(sessao_, INSTALLMESSAGE_INFO, L"Quiramo: " + std::wstring(texto));
}

void SessaoMsi::MostraErro(std::wstring_view texto) const {
  Envia(sessao_, static_cast<INSTALLMESSAGE>(INSTALLMESSAGE_ERROR | MB_OK | MB_ICONERROR), texto);
}

}  // namespace quiramo::instalador
