#include "settings/horario_automatico.h"

#include <array>
#include <cstddef>

#include "platform/datas.h"

namespace quiramo {

namespace {

constexpr std::array<int, 3> kMaximos = {23, 59, 59};

// Uma parte de um ou dois dígitos, com brancos em volta (a casa da hora deixada em branco).
std::optional<int> Parte(std::string_view texto, std::size_t minimo_digitos) {
  const std::size_t inicio = texto.find_first_not_of(' ');
  if (inicio == std::string_view::npos) return std::nullopt;
  const std::size_t fim = texto.find_last_not_of(' ');
  const std::string_view digitos = texto.substr(inicio, fim - inicio + 1);
  if (digitos.size() < minimo_digitos || digitos.size() > 2) return std::nullopt;
  int valor = 0;
  for (const char c : digitos) {
    if (c < '0' || c > '9') return std::nullopt;
    valor = valor * 10 + (c - '0');
  }
  return valor;
}

// Horas, minutos e segundos com todos os dígitos, sem olhar se o horário existe.
std::optional<std::array<int, 3>> Partes(std::string_view texto) {
  std::array<int, 3> valores{};
  for (std::size_t i = 0; i < valores.size(); ++i) {
    const std::size_t separador = i + 1 < valores.size() ? texto.find(':') : texto.size();
    if (separador == std::string_view::npos) return std::nullopt;
    // Só a hora pode ter um dígito; minutos e segundos têm sempre os dois.
    const std::optional<int> valor = Parte(texto.substr(0, separador), i == 0 ? 1 : 2);
    if (!valor) return std::nullopt;
    valores[i] = *valor;
    texto.remove_prefix(separador == texto.size() ? separador : separador + 1);
  }
  return valores;
}

bool ForaDaFaixa(const std::array<int, 3>& valores) {
  for (std::size_t i = 0; i < valores.size(); ++i) {
    if (valores[i] > kMaximos[i]) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> HorarioCompleto(std::string_view texto) {
  const std::optional<HoraDoDia> hora = HoraDoHorario(texto);
  if (!hora) return std::nullopt;
  return FormataHora(*hora);
}

std::optional<HoraDoDia> HoraDoHorario(std::string_view texto) {
  const std::optional<std::array<int, 3>> valores = Partes(texto);
  if (!valores || ForaDaFaixa(*valores)) return std::nullopt;
  return HoraDoDia{(*valores)[0], (*valores)[1], (*valores)[2]};
}

bool HorarioForaDaFaixa(std::string_view texto) {
  const std::optional<std::array<int, 3>> valores = Partes(texto);
  return valores && ForaDaFaixa(*valores);
}

}  // namespace quiramo
