#include "ui_win32/seleciona_campos.h"

#include <array>

#include "ui_win32/mostra_controles.h"

namespace quiramo::ui_win32 {

namespace {

using apresentacao::ControleCampos;
using apresentacao::DialogoCamposAdicionais;
using C = ControleCampos;
using namespace campos;

// Cada controle do modelo e a linha dele no desenho da vista.
struct Ligacao {
  C controle;
  int id;
  apresentacao::Rotulo apresentacao::EstadoCampos::*rotulo;  // nullptr nas listas
};
using E = apresentacao::EstadoCampos;
constexpr auto kLigacoes = std::to_array<Ligacao>({
    {C::Label1, Label1, &E::Label1},
    {C::ListBox1, ListBox1, nullptr},
    {C::Label2, Label2, &E::Label2},
    {C::ListCamposSelecionados, ListCamposSelecionados, nullptr},
    {C::BitBtn3, BitBtn3, &E::BitBtn3},
    {C::BitBtn4, BitBtn4, &E::BitBtn4},
    {C::SpeedButton1, SpeedButton1, &E::SpeedButton1},
    {C::bt_selec_um_campo, bt_selec_um_campo, &E::bt_selec_um_campo},
    {C::bt_limpa, bt_limpa, &E::bt_limpa},
    {C::bt_todos, bt_todos, &E::bt_todos},
    {C::BitBtn1, BitBtn1, &E::BitBtn1},
    {C::BitBtn2, BitBtn2, &E::BitBtn2},
});

const Ligacao* LigacaoDe(C controle) {
  for (const Ligacao& ligacao : kLigacoes) {
    if (ligacao.controle == controle) return &ligacao;
  }
  return nullptr;
}

// Os botões e a ação de cada um.
struct Botao {
  int id;
  apresentacao::ReacaoCampos (DialogoCamposAdicionais::*acao)();
};
constexpr auto kBotoes = std::to_array<Botao>({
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
  if (calado_) return;
  if (id == ListBox1 || id == ListCamposSelecionados) {
    const C lista = id == ListBox1 ? C::ListBox1 : C::ListCamposSelecionados;
    const int linha = vista_.Selecao(id);
    if (evento == Evento::Mudou) Aplica(modelo_.MarcaLinha(lista, linha));
    if (evento == Evento::DuploClique) {
      Aplica(id == ListBox1 ? modelo_.ListBox1DblClick(linha)
                            : modelo_.ListCamposSelecionadosDblClick(linha));
    }
    return;
  }
  if (evento != Evento::Clique) return;
  for (const Botao& botao : kBotoes) {
    if (botao.id == id) Aplica((modelo_.*botao.acao)());
  }
}

void TfrmCamposAdicionais::Mostra(ControleCampos controle) {
  const Calado calado(calado_);
  const apresentacao::EstadoCampos& e = modelo_.Estado();
  if (controle == C::frmCamposAdicionais) {
    vista_.DefineTitulo(e.frmCamposAdicionais.texto);
    return;
  }
  const Ligacao* ligacao = LigacaoDe(controle);
  if (ligacao == nullptr) return;
  if (controle == C::ListBox1) {
    MostraLista(vista_, ligacao->id, e.ListBox1.itens, e.ListBox1.marcada);
  } else if (controle == C::ListCamposSelecionados) {
    MostraLista(vista_, ligacao->id, e.ListCamposSelecionados.itens,
                e.ListCamposSelecionados.marcada);
  } else if (controle == C::BitBtn3 || controle == C::BitBtn4) {
    // As setas não têm legenda desenhada: o texto da janela é o que um leitor de tela diz.
    vista_.DefineDica(ligacao->id, (e.*ligacao->rotulo).dica);
  } else {
    MostraRotulo(vista_, ligacao->id, e.*ligacao->rotulo);
  }
}

void TfrmCamposAdicionais::Foca(ControleCampos controle) {
  if (const Ligacao* ligacao = LigacaoDe(controle)) vista_.Foca(ligacao->id);
}

void TfrmCamposAdicionais::Aplica(const apresentacao::ReacaoCampos& reacao) {
  apresentacao::MostraMensagensControlesEFoco(
      reacao, ctx_.servicos.mensagens, [this](C controle) { Mostra(controle); },
      [this](C controle) { Foca(controle); });
  if (reacao.fecha) vista_.Fecha(*reacao.fecha == apresentacao::Resultado::Aceito);
}

}  // namespace quiramo::ui_win32
