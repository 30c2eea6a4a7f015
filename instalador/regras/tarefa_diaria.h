#pragma once

#include <string>
#include <string_view>

#include "regras/horario_tarefa.h"

namespace quiramo::instalador {

// A tarefa do Agendador de Tarefas que roda converte-dia-anterior.cmd todo dia, como SYSTEM. O
// nome é o que o README ensinava a criar à mão: o instalador a atualiza em vez de criar outra.
inline constexpr wchar_t kNomeTarefa[] = L"Quiramo dia anterior";
// Quem a registrou: a desinstalação só remove a tarefa que tem este autor, nunca uma de mesmo nome
// que alguém criou à mão.
inline constexpr wchar_t kAutorTarefa[] = L"Instalador do Quiramo";

struct DataCivil {
  int ano = 0;
  int mes = 0;
  int dia = 0;
};

// A definição da tarefa no formato XML do Agendador (versão 1.2, a do Windows 7 em diante): todo
// dia às `horario`, a partir de `primeiro_dia`, roda `script` como SYSTEM, sem pasta inicial (o
// script vai sozinho para a pasta dele), uma execução por vez, limitada a 2 horas, e uma manhã
// perdida com a máquina desligada roda assim que ela volta. A descrição diz o horário, o script
// e o registro dele, que é o que o técnico procura quando abre a tarefa.
std::wstring XmlTarefaDiaria(Horario horario, std::wstring_view script, DataCivil primeiro_dia);

// `texto` com &, <, >, " e ' escritos como entidades do XML.
std::wstring EscapaXml(std::wstring_view texto);

}  // namespace quiramo::instalador
