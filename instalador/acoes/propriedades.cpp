/*
 * Turns the session's properties into a Pedido and writes the checked Escolhas back as properties.
 * LePedido looks for the root in order of precedence, stopping at the first source that has one,
 * and notes the source in `origem`. It does not judge the root or the time, which is left to
 * ConfereEscolhas; GravaEscolhas expects values that have passed it.
 */
#include "propriedades.h"

#include <vector>

#include "instalacao_anterior.h"
#include "regras/raiz_instalacao.h"

namespace quiramo::instalador {

std::optional<std::wstring> VersaoAnterior(const SessaoMsi& sessao) {
  const std::vector<std::wstring> codigos =
      CodigosDaLista(sessao.Propriedade(kPropriedadeAnterior));
  if (codigos.empty()) return std::nullopt;
  return codigos.front();
}

std::optional<PedidoDaSessao> LePedido(const SessaoMsi& sessao, std::wstring& erro) {
  PedidoDaSessao lido;
  lido.pedido.tarefa = sessao.Propriedade(kPropriedadeTarefa);
  const std::optional<std::wstring> anterior = VersaoAnterior(sessao);

  const std::wstring atalho = sessao.Propriedade(kPropriedadeAtalho);
  const SimNao atalho_pedido = LeSimNao(atalho);
  if (!atalho_pedido.valido) {
    erro = std::wstring(kPropriedadeAtalho) + L"=" + atalho +
           L": use 1 (cria o atalho na \u00e1rea de trabalho) ou 0 (n\u00e3o cria).";
    return std::nullopt;
  }
  // An explicit 1 or 0 wins; without one, the previous version decides. An upgrade over a version
  // with the shortcut keeps it, unless the command line says 0.
  lido.pedido.atalho_area_de_trabalho =
      atalho_pedido.valor.value_or(anterior && RecursoInstalado(*anterior, kRecursoAtalho));

  lido.pedido.raiz = sessao.Propriedade(kPropriedadeRaiz);
  if (!lido.pedido.raiz.empty()) {
    lido.origem = L"dada em " + std::wstring(kPropriedadeRaiz);
    return lido;
  }
  if (anterior) {
    if (const std::optional<std::wstring> raiz = RaizRegistrada(*anterior)) {
      lido.pedido.raiz = *raiz;
      lido.origem = L"a da vers\u00e3o anterior";
      return lido;
    }
  }
  // Drives come in letter order, so with a matching folder on both C: and D: the one on C: is
  // taken.
  for (const std::wstring& raiz : RaizesUsuais()) {
    if (PareceInstalacaoTef(std::filesystem::path(raiz))) {
      lido.pedido.raiz = raiz;
      lido.origem = L"achada em " + raiz;
      return lido;
    }
  }
  // Not an error here: the root stays empty, for the window to ask or for ConfereEscolhas to
  // refuse.
  lido.origem = L"nenhuma: nem vers\u00e3o anterior nem \\kavor com log e config num disco fixo";
  return lido;
}

void GravaEscolhas(const SessaoMsi& sessao, const Escolhas& escolhas) {
  sessao.DefinePropriedade(kPropriedadeRaiz, escolhas.raiz);
  // Without a task this writes an empty value, which removes the property in the Windows
  // Installer.
  sessao.DefinePropriedade(kPropriedadeTarefa,
                           escolhas.tarefa ? TextoHorario(*escolhas.tarefa) : std::wstring());
  sessao.DefinePropriedade(kPropriedadeAtalho, escolhas.atalho_area_de_trabalho ? L"1" : L"0");
  // Os recursos só saem das escolhas quando quem instala não os deu ele mesmo.
  if (sessao.Propriedade(L"ADDLOCAL").empty()) {
    // With the shortcut the list becomes "Programa,AtalhoAreaDeTrabalho".
    std::wstring recursos = kRecursoPrograma;
    if (escolhas.atalho_area_de_trabalho) recursos += L"," + std::wstring(kRecursoAtalho);
    sessao.DefinePropriedade(L"ADDLOCAL", recursos);
  }
}

}  // namespace quiramo::instalador
