#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quiramo::instalador {

// A hora do dia em que a tarefa diária roda, como o técnico a escreve em TAREFA_DIARIA.
struct Horario {
  int hora = 0;
  int minuto = 0;
  auto operator<=>(const Horario&) const = default;
};

// "06:00", "6:00" ou "6:05", com espaços em volta; vazio para qualquer outra forma ("6h", "0600",
// "24:00", "06:60", "06:5"): um horário mal escrito recusa a instalação em vez de criar uma tarefa
// que roda noutra hora.
std::optional<Horario> LeHorario(std::wstring_view texto);

// "HH:MM", com dois dígitos cada.
std::wstring TextoHorario(Horario horario);

}  // namespace quiramo::instalador
