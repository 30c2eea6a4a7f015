/*
 * Builds a read-only text of the latest conversions from a history folder that may be absent.
 * FormActivate does the work at each opening and has three outcomes: no folder, an empty history,
 * or the list under a heading. The constructor only stores the folder and sets the captions, so
 * the text stays empty until FormActivate runs.
 */
#include "apresentacao/janela_historico.h"

#include <array>
#include <utility>

#include "app/historico.h"
#include "apresentacao/mudancas.h"
#include "platform/caminhos.h"
#include "platform/historico_arquivo.h"

namespace quiramo::apresentacao {

namespace {

using C = ControleHistorico;
using E = EstadoHistorico;

const std::array<LinhaDeControle<C, E>, 4> kControles{{
    {C::frmHistorico, &Mudou<&E::frmHistorico>},
    {C::lbl_arquivo, &Mudou<&E::lbl_arquivo>},
    {C::mem_execucoes, &Mudou<&E::mem_execucoes>},
    {C::bt_encerra, &Mudou<&E::bt_encerra>},
}};

EstadoHistorico EstadoInicial() {
  EstadoHistorico e;
  e.frmHistorico = RotuloDe("Hist\xf3rico");
  e.bt_encerra = RotuloDe("Encerra");
  return e;
}

// Quem abre a janela quer saber o que houve por último: a conversão mais recente vem primeiro,
// cada uma separada da seguinte por uma linha em branco.
std::string TextoDasExecucoes(const std::vector<ExecucaoConcluida>& execucoes) {
  std::string texto;
  for (auto execucao = execucoes.rbegin(); execucao != execucoes.rend(); ++execucao) {
    // One "\n" goes between executions and none before the first; it makes a blank line only when
    // the preceding text already ends in a line break.
    if (!texto.empty()) texto += "\n";
    texto += TextoExecucao(*execucao);
  }
  return texto;
}

}  // namespace

std::vector<ControleHistorico> ControlesHistorico() {
  return Todos(kControles);
}

JanelaHistorico::JanelaHistorico(std::optional<std::string> pasta)
    : pasta_(std::move(pasta)), estado_(EstadoInicial()), visto_(estado_) {}

template <typename Regra>
ReacaoHistorico JanelaHistorico::Acao(Regra regra) {
  return ReacaoDaRegra(kControles, visto_, estado_, regra);
}

ReacaoHistorico JanelaHistorico::FormActivate() {
  return Acao([this](ReacaoHistorico& reacao) {
    // O foco no texto: as setas e o Page Down o rolam, e o Esc fecha.
    reacao.foco = C::mem_execucoes;
    // Without a folder there is no path to build, so the rule leaves before pasta_ is
    // dereferenced.
    if (!pasta_) {
      estado_.lbl_arquivo.texto = AvisoSemPastaDoHistorico();
      estado_.mem_execucoes.texto.clear();
      return;
    }
    const std::string arquivo = JuntaCaminho(*pasta_, kNomeHistorico);
    const std::vector<ExecucaoConcluida> execucoes = UltimasExecucoes(*pasta_, kConversoes);
    // With no conversions a notice replaces the heading and the text below becomes empty. The
    // literal is split after \xf5 because the "e" that follows is a hexadecimal digit and would be
    // read as part of the escape.
    estado_.lbl_arquivo.texto = execucoes.empty()
                                    ? AvisoHistoricoVazio(arquivo)
                                    : "\xdaltimas convers\xf5"
                                      "es do hist\xf3rico [" +
                                          arquivo + "], da mais recente \xe0 mais antiga:";
    estado_.lbl_arquivo.dica = arquivo;
    estado_.mem_execucoes.texto = TextoDasExecucoes(execucoes);
  });
}

ReacaoHistorico JanelaHistorico::bt_encerraClick() {
  return Acao([](ReacaoHistorico& reacao) { reacao.fecha = Resultado::Recusado; });
}

}  // namespace quiramo::apresentacao
