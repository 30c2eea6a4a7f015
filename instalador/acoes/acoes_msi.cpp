// As ações do instalador que o Windows Installer não tem prontas: achar e conferir a instalação
// do servidor TEF, perguntar as escolhas na instalação com interface, e criar, manter e remover a
// tarefa diária. O pacote as chama desta DLL, guardada nele (tabela Binary), e nada dela fica na
// máquina.

#include <windows.h>

#include <msi.h>
#include <msiquery.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "agendador.h"
#include "instalacao_anterior.h"
#include "janela_escolhas.h"
#include "propriedades.h"
#include "regras/escolhas.h"
#include "regras/horario_tarefa.h"
#include "regras/tarefa_diaria.h"
#include "sessao_msi.h"

namespace quiramo::instalador {
namespace {

// O dia da primeira execução: hoje, se o horário ainda não passou; senão amanhã. Com um dia já
// passado, a tarefa contaria a manhã de hoje como perdida e rodaria na hora da instalação.
DataCivil PrimeiroDia(Horario horario) {
  SYSTEMTIME agora;
  GetLocalTime(&agora);
  if (agora.wHour * 60 + agora.wMinute >= horario.hora * 60 + horario.minuto) {
    FILETIME instante;
    SystemTimeToFileTime(&agora, &instante);
    ULARGE_INTEGER valor{{instante.dwLowDateTime, instante.dwHighDateTime}};
    valor.QuadPart += 24ull * 60 * 60 * 10'000'000;
    instante = {valor.LowPart, valor.HighPart};
    FileTimeToSystemTime(&instante, &agora);
  }
  return {agora.wYear, agora.wMonth, agora.wDay};
}

// A tarefa como as mensagens e o registro da instalação a nomeiam.
std::wstring TarefaDiaria() {
  return L"tarefa \"" + std::wstring(kNomeTarefa) + L"\"";
}

// Registra `xml` como a tarefa diária; quando o Agendador recusa, a instalação para dizendo o que
// não pôde `fazer` com ela.
bool RegistraTarefaDiaria(const SessaoMsi& sessao, std::wstring_view xml, const wchar_t* fazer) {
  const std::optional<std::wstring> erro = RegistraTarefa(kNomeTarefa, xml);
  if (!erro) return true;
  sessao.MostraErro(L"N\u00e3o foi poss\u00edvel " + std::wstring(fazer) + L" a " + TarefaDiaria() +
                    L" no Agendador de Tarefas: " + *erro + L". Nada foi instalado.");
  return false;
}

// Uma versão mais velha por cima de uma mais nova trocaria o programa por um que a configuração
// gravada pela nova pode não entender.
bool RecusaVersaoMaisVelha(const SessaoMsi& sessao) {
  if (sessao.Propriedade(kPropriedadeMaisNova).empty()) return false;
  sessao.MostraErro(
      L"Uma vers\u00e3o mais nova do Quiramo j\u00e1 est\u00e1 instalada nesta "
      L"m\u00e1quina. Para voltar a esta, desinstale aquela antes. Nada foi instalado.");
  return true;
}

// Numa atualização sem TAREFA_DIARIA a tarefa fica como estava. A remoção da versão anterior pode
// levá-la junto (o Windows Installer do Wine não avisa a desinstalação de que é uma troca de
// versão): a definição dela é guardada antes, e RepoeTarefaDiaria a registra de novo no fim.
// Numa troca de pasta a tarefa guardada rodaria o script da pasta antiga, que sai com a versão
// anterior: a atualização é recusada até dizer o horário, e a tarefa é criada de novo na nova.
bool GuardaTarefaDaVersaoAnterior(const SessaoMsi& sessao, const Escolhas& escolhas) {
  if (escolhas.tarefa) return true;
  const std::optional<std::wstring> anterior = VersaoAnterior(sessao);
  if (!anterior) return true;
  const std::optional<std::wstring> xml = XmlDaTarefaDoAutor(kNomeTarefa, kAutorTarefa);
  if (!xml) return true;
  const std::optional<std::wstring> raiz_anterior = RaizRegistrada(*anterior);
  if (raiz_anterior && _wcsicmp(raiz_anterior->c_str(), escolhas.raiz.c_str()) != 0) {
    sessao.MostraErro(L"A " + TarefaDiaria() + L" roda o script de " + *raiz_anterior +
                      L"conv\\, que sai com a vers\u00e3o anterior. Para mudar de "
                      L"pasta, diga tamb\u00e9m o hor\u00e1rio da tarefa (" +
                      std::wstring(kPropriedadeTarefa) + L"=06:00). Nada foi instalado.");
    return false;
  }
  sessao.DefinePropriedade(L"RepoeTarefaDiaria", *xml);
  sessao.Anota(L"a " + TarefaDiaria() + L" da vers\u00e3o anterior fica");
  return true;
}

UINT ConfereNaInstalacao(const SessaoMsi& sessao) {
  if (RecusaVersaoMaisVelha(sessao)) return ERROR_INSTALL_FAILURE;
  std::wstring erro;
  const std::optional<PedidoDaSessao> lido = LePedido(sessao, erro);
  if (!lido) {
    sessao.MostraErro(erro + L" Nada foi instalado.");
    return ERROR_INSTALL_FAILURE;
  }
  sessao.Anota(L"instala\u00e7\u00e3o do servidor TEF: " + lido->origem);
  const std::variant<Escolhas, std::wstring> conferidas = ConfereEscolhas(lido->pedido);
  if (const std::wstring* motivo = std::get_if<std::wstring>(&conferidas)) {
    sessao.MostraErro(*motivo + L" Nada foi instalado.");
    return ERROR_INSTALL_FAILURE;
  }
  const Escolhas& escolhas = std::get<Escolhas>(conferidas);
  GravaEscolhas(sessao, escolhas);
  sessao.Anota(L"o programa vai para " + escolhas.raiz + L"conv\\");
  return GuardaTarefaDaVersaoAnterior(sessao, escolhas) ? ERROR_SUCCESS : ERROR_INSTALL_FAILURE;
}

// Numa desinstalação ou num reparo a pasta é a registrada na instalação: o Windows Installer não
// a guarda sozinho, e sem ela procuraria os arquivos na pasta padrão.
UINT LocalizaNaManutencao(const SessaoMsi& sessao) {
  if (!sessao.Propriedade(kPropriedadeRaiz).empty()) return ERROR_SUCCESS;
  if (const std::optional<std::wstring> raiz = RaizRegistrada(sessao.Propriedade(L"ProductCode"))) {
    sessao.DefinePropriedade(kPropriedadeRaiz, *raiz);
    sessao.Anota(L"a instala\u00e7\u00e3o registrada est\u00e1 em " + *raiz);
  } else {
    sessao.Anota(L"o local da instala\u00e7\u00e3o n\u00e3o foi registrado");
  }
  return ERROR_SUCCESS;
}

}  // namespace
}  // namespace quiramo::instalador

// Na sequência de execução, antes de o Windows Installer resolver as pastas: acha a raiz da
// instalação do servidor TEF, recusa uma pasta que não tem log e config, confere o horário da
// tarefa e escolhe os recursos (o atalho na área de trabalho).
extern "C" __declspec(dllexport) UINT __stdcall ConfereInstalacaoTef(MSIHANDLE manipulador) {
  using namespace quiramo::instalador;
  const SessaoMsi sessao(manipulador);
  if (sessao.Desinstalando() || !sessao.Propriedade(L"Installed").empty()) {
    return LocalizaNaManutencao(sessao);
  }
  return ConfereNaInstalacao(sessao);
}

// Na sequência da interface, só com a interface completa ou reduzida: a janela que pergunta a
// pasta, o atalho e a tarefa, já preenchida com o que a linha de comando deu ou o que foi achado.
extern "C" __declspec(dllexport) UINT __stdcall EscolheInstalacaoTef(MSIHANDLE manipulador) {
  using namespace quiramo::instalador;
  const SessaoMsi sessao(manipulador);
  if (sessao.NivelInterface() < 4 || !sessao.Propriedade(L"Installed").empty()) {
    return ERROR_SUCCESS;
  }
  if (RecusaVersaoMaisVelha(sessao)) return ERROR_INSTALL_FAILURE;
  std::wstring erro;
  // Um ATALHO_AREA_DE_TRABALHO inválido fica para a janela corrigir: ela começa sem o atalho.
  const std::optional<PedidoDaSessao> lido = LePedido(sessao, erro);
  const Pedido inicial = lido ? lido->pedido
                              : Pedido{sessao.Propriedade(kPropriedadeRaiz),
                                       sessao.Propriedade(kPropriedadeTarefa), false};
  Escolhas escolhas;
  if (!PerguntaEscolhas(inicial, escolhas)) return ERROR_INSTALL_USEREXIT;
  GravaEscolhas(sessao, escolhas);
  return ERROR_SUCCESS;
}

// Ação adiada, como SYSTEM: CustomActionData é "HH:MM;caminho do script".
extern "C" __declspec(dllexport) UINT __stdcall CriaTarefaDiaria(MSIHANDLE manipulador) {
  using namespace quiramo::instalador;
  const SessaoMsi sessao(manipulador);
  const std::wstring dados = sessao.Propriedade(L"CustomActionData");
  const std::size_t separador = dados.find(L';');
  const std::optional<Horario> horario = LeHorario(dados.substr(0, separador));
  if (separador == std::wstring::npos || !horario) {
    sessao.MostraErro(L"A tarefa di\u00e1ria recebeu dados inv\u00e1lidos: " + dados);
    return ERROR_INSTALL_FAILURE;
  }
  const std::wstring script = dados.substr(separador + 1);
  const std::wstring xml = XmlTarefaDiaria(*horario, script, PrimeiroDia(*horario));
  if (!RegistraTarefaDiaria(sessao, xml, L"criar")) return ERROR_INSTALL_FAILURE;
  sessao.Anota(TarefaDiaria() + L" criada: todo dia \u00e0s " + TextoHorario(*horario) + L", " +
               script);
  return ERROR_SUCCESS;
}

// Ação adiada, como SYSTEM: CustomActionData é a definição da tarefa guardada antes da troca de
// versão.
extern "C" __declspec(dllexport) UINT __stdcall RepoeTarefaDiaria(MSIHANDLE manipulador) {
  using namespace quiramo::instalador;
  const SessaoMsi sessao(manipulador);
  if (!RegistraTarefaDiaria(sessao, sessao.Propriedade(L"CustomActionData"), L"manter")) {
    return ERROR_INSTALL_FAILURE;
  }
  sessao.Anota(TarefaDiaria() + L" mantida como estava");
  return ERROR_SUCCESS;
}

// Ação adiada da desinstalação: uma falha aqui não segura a remoção do programa.
extern "C" __declspec(dllexport) UINT __stdcall RemoveTarefaDiaria(MSIHANDLE manipulador) {
  using namespace quiramo::instalador;
  const SessaoMsi sessao(manipulador);
  const std::wstring tarefa = TarefaDiaria();
  switch (RemoveTarefaDoAutor(kNomeTarefa, kAutorTarefa)) {
    case Remocao::Removida:
      sessao.Anota(tarefa + L" removida");
      break;
    case Remocao::Ausente:
      sessao.Anota(L"nenhuma " + tarefa + L" para remover");
      break;
    case Remocao::DeOutroAutor:
      sessao.Anota(tarefa + L" mantida: n\u00e3o foi criada pelo instalador");
      break;
    case Remocao::Falhou:
      sessao.Anota(tarefa + L" n\u00e3o p\u00f4de ser removida; remova-a no Agendador de Tarefas");
      break;
  }
  return ERROR_SUCCESS;
}
