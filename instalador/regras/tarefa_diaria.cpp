#include "regras/tarefa_diaria.h"

#include <algorithm>
#include <cwchar>
#include <iterator>

namespace quiramo::instalador {

namespace {

// O registro que o script grava ao lado dele: o mesmo nome, com .log.
std::wstring RegistroDoScript(std::wstring_view script) {
  const std::size_t ponto = script.rfind(L'.');
  const std::size_t barra = script.find_last_of(L"\\/");
  const bool tem_extensao =
      ponto != std::wstring_view::npos && (barra == std::wstring_view::npos || ponto > barra);
  return std::wstring(tem_extensao ? script.substr(0, ponto) : script) + L".log";
}

// Os caracteres que o XML reserva, cada um com a entidade que o escreve.
struct Entidade {
  wchar_t caractere;
  const wchar_t* entidade;
};
constexpr Entidade kEntidades[] = {
    {L'&', L"&amp;"}, {L'<', L"&lt;"}, {L'>', L"&gt;"}, {L'"', L"&quot;"}, {L'\'', L"&apos;"},
};

std::wstring Inicio(Horario horario, DataCivil dia) {
  wchar_t texto[32];
  std::swprintf(texto, sizeof texto / sizeof texto[0], L"%04d-%02d-%02dT%02d:%02d:00", dia.ano,
                dia.mes, dia.dia, horario.hora, horario.minuto);
  return texto;
}

}  // namespace

std::wstring EscapaXml(std::wstring_view texto) {
  std::wstring escapado;
  escapado.reserve(texto.size());
  for (wchar_t c : texto) {
    const auto reservado = std::find_if(std::begin(kEntidades), std::end(kEntidades),
                                        [c](const Entidade& e) { return e.caractere == c; });
    if (reservado == std::end(kEntidades)) {
      escapado += c;
    } else {
      escapado += reservado->entidade;
    }
  }
  return escapado;
}

std::wstring XmlTarefaDiaria(Horario horario, std::wstring_view script, DataCivil primeiro_dia) {
  const std::wstring descricao =
      L"Converte o dia anterior com a configura\u00e7\u00e3o da instala\u00e7\u00e3o, todo dia "
      L"\u00e0s " +
      TextoHorario(horario) + L": " + std::wstring(script) + L". O resultado de cada dia fica em " +
      RegistroDoScript(script) +
      L". Criada pelo instalador do Quiramo; a desinstala\u00e7\u00e3o a remove.";
  return L"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n"
         L"<Task version=\"1.2\" xmlns=\"http://schemas.microsoft.com/windows/2004/02/mit/task\">\n"
         L"  <RegistrationInfo>\n"
         L"    <Author>" +
         EscapaXml(kAutorTarefa) +
         L"</Author>\n"
         L"    <Description>" +
         EscapaXml(descricao) +
         L"</Description>\n"
         L"  </RegistrationInfo>\n"
         L"  <Triggers>\n"
         L"    <CalendarTrigger>\n"
         L"      <StartBoundary>" +
         Inicio(horario, primeiro_dia) +
         L"</StartBoundary>\n"
         L"      <Enabled>true</Enabled>\n"
         L"      <ScheduleByDay>\n"
         L"        <DaysInterval>1</DaysInterval>\n"
         L"      </ScheduleByDay>\n"
         L"    </CalendarTrigger>\n"
         L"  </Triggers>\n"
         L"  <Principals>\n"
         L"    <Principal id=\"Author\">\n"
         L"      <UserId>S-1-5-18</UserId>\n"
         L"      <RunLevel>HighestAvailable</RunLevel>\n"
         L"    </Principal>\n"
         L"  </Principals>\n"
         L"  <Settings>\n"
         L"    <MultipleInstancesPolicy>IgnoreNew</MultipleInstancesPolicy>\n"
         L"    <DisallowStartIfOnBatteries>false</DisallowStartIfOnBatteries>\n"
         L"    <StopIfGoingOnBatteries>false</StopIfGoingOnBatteries>\n"
         L"    <StartWhenAvailable>true</StartWhenAvailable>\n"
         L"    <RunOnlyIfNetworkAvailable>false</RunOnlyIfNetworkAvailable>\n"
         L"    <ExecutionTimeLimit>PT2H</ExecutionTimeLimit>\n"
         L"    <Enabled>true</Enabled>\n"
         L"  </Settings>\n"
         L"  <Actions Context=\"Author\">\n"
         L"    <Exec>\n"
         L"      <Command>\"" +
         EscapaXml(script) +
         L"\"</Command>\n"
         L"    </Exec>\n"
         L"  </Actions>\n"
         L"</Task>\n";
}

}  // namespace quiramo::instalador
