/*
 * Checks a Pedido and turns it into Escolhas, or into the message that says what to correct. The
 * window and the silent installation share these rules, so both refuse the same input. The checks
 * run from the root to the time and stop at the first failure, so one message covers one problem.
 */
#include "regras/escolhas.h"

#include "regras/aparas.h"
#include "regras/raiz_instalacao.h"

namespace quiramo::instalador {

std::variant<Escolhas, std::wstring> ConfereEscolhas(const Pedido& pedido) {
  if (SemPontas(pedido.raiz, kEspacosEAspas).empty()) {
    return std::wstring(
        L"Diga a pasta da instala\u00e7\u00e3o do servidor TEF, a que tem as pastas log e config "
        L"(INSTALACAO_TEF=C:\\kavor, por exemplo).");
  }
  // From here on the normalized root is used; the message below quotes the text as it was typed.
  const std::optional<std::wstring> raiz = NormalizaRaiz(pedido.raiz);
  if (!raiz) {
    return L"A pasta da instala\u00e7\u00e3o do servidor TEF, [" + pedido.raiz +
           L"], tem de ser um caminho completo, com a unidade (C:\\kavor) ou o servidor "
           L"(\\\\servidor\\kavor).";
  }
  if (!PareceInstalacaoTef(std::filesystem::path(*raiz))) {
    return L"A pasta [" + *raiz +
           L"] n\u00e3o parece a instala\u00e7\u00e3o do servidor TEF: n\u00e3o tem as pastas log "
           L"e "
           L"config. Diga a pasta que as tem (a pasta-m\u00e3e da pasta conv); o Quiramo vai para "
           L"a pasta conv dela.";
  }
  Escolhas escolhas{*raiz, pedido.atalho_area_de_trabalho, std::nullopt};
  // Blank text means no task, but text that is not a time is refused instead of being dropped.
  if (!SemPontas(pedido.tarefa, kEspacos).empty()) {
    escolhas.tarefa = LeHorario(pedido.tarefa);
    if (!escolhas.tarefa) {
      return L"O hor\u00e1rio da tarefa di\u00e1ria, [" + pedido.tarefa +
             L"], n\u00e3o \u00e9 um hor\u00e1rio: escreva HH:MM, por exemplo 06:00 "
             L"(TAREFA_DIARIA=06:00).";
    }
  }
  return escolhas;
}

SimNao LeSimNao(std::wstring_view texto) {
  if (texto.empty()) return {};
  // The match is exact, with no trimming: "1 " and "sim" are both invalid.
  if (texto == L"1") return {true, true};
  if (texto == L"0") return {true, false};
  return {false, std::nullopt};
}

}  // namespace quiramo::instalador
