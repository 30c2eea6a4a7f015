#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/datas.h"

namespace quiramo {

// O horário da geração automática como o relógio o compara, "HH:MM:SS". Aceita a hora de um
// dígito nas formas que o campo do diálogo e os arquivos antigos guardam (" 9:30:00",
// "9:30:00", "9 :30:00"); nullopt quando falta uma casa ou o horário não existe ("25:00:00").
std::optional<std::string> HorarioCompleto(std::string_view texto);
// O mesmo horário como hora do dia.
std::optional<HoraDoDia> HoraDoHorario(std::string_view texto);
// Todas as casas preenchidas, mas o horário não existe: horas acima de 23, minutos ou segundos
// acima de 59 ("25:99:99").
bool HorarioForaDaFaixa(std::string_view texto);

}  // namespace quiramo
