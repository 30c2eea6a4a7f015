#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quiramo {

// Data civil do calendário gregoriano.
struct Data {
  int ano = 0;
  int mes = 0;
  int dia = 0;
  auto operator<=>(const Data&) const = default;
};

struct HoraDoDia {
  int hora = 0;
  int minuto = 0;
  int segundo = 0;
  auto operator<=>(const HoraDoDia&) const = default;
};

// Uma data e uma hora lidas juntas do relógio: lidas em duas vezes, a virada da meia-noite entre
// elas daria a hora de um dia com a data do outro.
struct Instante {
  Data data;
  HoraDoDia hora;
  // Na ordem do calendário: a data primeiro, depois a hora.
  auto operator<=>(const Instante&) const = default;
};

bool AnoBissexto(int ano);
int DiasNoMes(int ano, int mes);
bool DataValida(const Data& data);

// "DD/MM/yyyy", o formato curto de data do processo.
std::string FormataData(const Data& data);
// Lê "DD/MM/yyyy" (dia e mês com um ou dois dígitos); vazio quando não é uma data válida.
std::optional<Data> LeData(std::string_view texto);
Data SomaDias(const Data& data, int dias);

// "HH:MM:SS", o formato longo de hora do sistema.
std::string FormataHora(const HoraDoDia& hora);

}  // namespace quiramo
