#include "regras/horario_tarefa.h"

#include <cwchar>

#include "regras/aparas.h"

namespace quiramo::instalador {

namespace {

bool Digito(wchar_t c) {
  return c >= L'0' && c <= L'9';
}

// Um número de um ou dois dígitos (só dois quando `exige_dois`).
std::optional<int> Numero(std::wstring_view texto, bool exige_dois) {
  if (texto.empty() || texto.size() > 2 || (exige_dois && texto.size() != 2)) return std::nullopt;
  int valor = 0;
  for (wchar_t c : texto) {
    if (!Digito(c)) return std::nullopt;
    valor = valor * 10 + (c - L'0');
  }
  return valor;
}

}  // namespace

std::optional<Horario> LeHorario(std::wstring_view texto) {
  texto = SemPontas(texto, kEspacos);
  const std::size_t dois_pontos = texto.find(L':');
  if (dois_pontos == std::wstring_view::npos) return std::nullopt;
  const std::optional<int> hora = Numero(texto.substr(0, dois_pontos), false);
  const std::optional<int> minuto = Numero(texto.substr(dois_pontos + 1), true);
  if (!hora || !minuto || *hora > 23 || *minuto > 59) return std::nullopt;
  return Horario{*hora, *minuto};
}

std::wstring TextoHorario(Horario horario) {
  wchar_t texto[8];
  std::swprintf(texto, sizeof texto / sizeof texto[0], L"%02d:%02d", horario.hora, horario.minuto);
  return texto;
}

}  // namespace quiramo::instalador
