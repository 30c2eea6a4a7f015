/*
 * Joins the additional-fields dialog's window to its model: window events become calls on the
 * model, and the reaction each call returns is put back on the screen. Static tables tie control
 * ids to model controls and state members, so AoEvento searches them by id and Mostra by model
 * control. The opening and the later events both end in Aplica, which shows messages, refreshes
 * controls, moves the focus and may close the dialog. While Mostra writes to the controls, calado_
 * keeps those writes from being taken for user input.
 */
#include "ui_win32/seleciona_campos.h"

#include <array>

#include "ui_win32/ligacoes.h"
#include "ui_win32/mostra_controles.h"

namespace quiramo::ui_win32 {

namespace {

using apresentacao::ControleCampos;
using apresentacao::DialogoCamposAdicionais;
using C = ControleCampos;
using E = apresentacao::EstadoCampos;
using namespace campos;

// Cada controle do modelo e a linha dele no desenho da vista, pelo tipo do estado.
template <typename Valor>
using LigacaoCampos = Ligacao<C, E, Valor>;

constexpr auto kRotulos = std::to_array<LigacaoCampos<apresentacao::Rotulo>>({
    {C::Label1, Label1, &E::Label1},
    {C::Label2, Label2, &E::Label2},
    {C::BitBtn3, BitBtn3, &E::BitBtn3},
    {C::BitBtn4, BitBtn4, &E::BitBtn4},
    {C::SpeedButton1, SpeedButton1, &E::SpeedButton1},
    {C::bt_selec_um_campo, bt_selec_um_campo, &E::bt_selec_um_campo},
    {C::bt_limpa, bt_limpa, &E::bt_limpa},
    {C::bt_todos, bt_todos, &E::bt_todos},
    {C::BitBtn1, BitBtn1, &E::BitBtn1},
    {C::BitBtn2, BitBtn2, &E::BitBtn2},
});

// Apart from kRotulos because the state type differs: a list carries items and a marked row.
// AoEvento also uses this table to tell list events from button clicks.
constexpr auto kListas = std::to_array<LigacaoCampos<apresentacao::Lista>>({
    {C::ListBox1, ListBox1, &E::ListBox1},
    {C::ListCamposSelecionados, ListCamposSelecionados, &E::ListCamposSelecionados},
});

// Os botões e a ação de cada um.
constexpr auto kBotoes =
    std::to_array<BotaoLigado<DialogoCamposAdicionais, apresentacao::ReacaoCampos>>({
        {BitBtn3, &DialogoCamposAdicionais::BitBtn3Click},
        {BitBtn4, &DialogoCamposAdicionais::BitBtn4Click},
        {SpeedButton1, &DialogoCamposAdicionais::SpeedButton1Click},
        {bt_selec_um_campo, &DialogoCamposAdicionais::bt_selec_um_campoClick},
        {bt_limpa, &DialogoCamposAdicionais::bt_limpaClick},
        {bt_todos, &DialogoCamposAdicionais::bt_todosClick},
        {BitBtn1, &DialogoCamposAdicionais::BitBtn1Click},
        {BitBtn2, &DialogoCamposAdicionais::BitBtn2Click},
    });

}  // namespace

TfrmCamposAdicionais::TfrmCamposAdicionais(Programa& ctx) : ctx_(ctx), modelo_(ctx) {
  // Both callbacks keep this object's address, so the dialog must stay where it was built for as
  // long as vista_ can call them.
  vista_.DefineAoAbrir([this] { AoAbrir(); });
  vista_.DefineAoEvento([this](int id, Evento evento) { AoEvento(id, evento); });
}

apresentacao::Resultado TfrmCamposAdicionais::Executa(HWND dono) {
  return vista_.Executa(dono) ? apresentacao::Resultado::Aceito : apresentacao::Resultado::Recusado;
}

// Os controles nascem a cada abertura: mostrados inteiros, e então a abertura relê o arquivo.
void TfrmCamposAdicionais::AoAbrir() {
  for (const C controle : apresentacao::ControlesCampos()) Mostra(controle);
  Aplica(modelo_.FormActivate());
}

void TfrmCamposAdicionais::AoEvento(int id, Evento evento) {
  // Filling a control can raise the same notifications as the user does; without this exit a
  // refresh could reach the model again and start another refresh.
  if (calado_) return;
  if (const auto* lista = PeloId(kListas, id)) {
    const int linha = vista_.Selecao(id);
    if (evento == Evento::Mudou) Aplica(modelo_.MarcaLinha(lista->controle, linha));
    if (evento == Evento::DuploClique) {
      Aplica(id == ListBox1 ? modelo_.ListBox1DblClick(linha)
                            : modelo_.ListCamposSelecionadosDblClick(linha));
    }
    return;
  }
  if (evento != Evento::Clique) return;
  // acao points to a member function and is called on modelo_; a click whose id has no row in
  // kBotoes does nothing.
  if (const auto* botao = PeloId(kBotoes, id)) Aplica((modelo_.*botao->acao)());
}

void TfrmCamposAdicionais::Mostra(ControleCampos controle) {
  const Calado calado(calado_);
  const E& e = modelo_.Estado();
  if (controle == C::frmCamposAdicionais) {
    vista_.DefineTitulo(e.frmCamposAdicionais.texto);
    return;
  }
  if (const auto* lista = PeloControle(kListas, controle)) {
    MostraLista(vista_, lista->id, (e.*lista->estado).itens, (e.*lista->estado).marcada);
    return;
  }
  const auto* rotulo = PeloControle(kRotulos, controle);
  if (rotulo == nullptr) return;
  // These two have rows in kRotulos so that their id can be found here and in Foca, but of their
  // state only the tooltip is written.
  if (controle == C::BitBtn3 || controle == C::BitBtn4) {
    // As setas não têm legenda desenhada: o texto da janela é o que um leitor de tela diz.
    vista_.DefineDica(rotulo->id, (e.*rotulo->estado).dica);
  } else {
    MostraRotulo(vista_, rotulo->id, e.*rotulo->estado);
  }
}

void TfrmCamposAdicionais::Foca(ControleCampos controle) {
  // A negative id means that no table has the control, and the focus then stays where it was.
  if (const int id = IdNasTabelas(controle, kRotulos, kListas); id >= 0) vista_.Foca(id);
}

void TfrmCamposAdicionais::Aplica(const apresentacao::ReacaoCampos& reacao) {
  apresentacao::MostraMensagensControlesEFoco(
      reacao, ctx_.servicos.mensagens, [this](C controle) { Mostra(controle); },
      [this](C controle) { Foca(controle); });
  // Closing comes last, after messages, controls and focus have been dealt with. An empty fecha
  // keeps the dialog open.
  if (reacao.fecha) vista_.Fecha(*reacao.fecha == apresentacao::Resultado::Aceito);
}

}  // namespace quiramo::ui_win32
