#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quiramo {

// O horário da geração automática como o relógio o compara, "HH:MM:SS". Aceita a hora de um
// dígito nas formas que o campo do diálogo e os arquivos antigos guardam (" 9:30:00",
// "9:30:00", "9 :30:00"); nullopt quando falta uma casa ou o horário não existe ("25:00:00").
std::optional<std::string> HorarioCompleto(std::string_view texto);

}  // namespace quiramo
