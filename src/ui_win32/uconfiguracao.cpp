/*
 * Runs the configuration dialog: what the user does goes to the model, and its reactions come back
 * as messages, refreshed controls, focus, the folder dialog or a close. Checkboxes, labels and
 * text fields are found through tables, while the date radios, the automatic group and the time
 * field have cases of their own. The time field is tied to its new window at each opening, before
 * anything is shown. Aplica calls itself after the folder dialog closes, so that the model can
 * react to the result.
 */
#include "ui_win32/uconfiguracao.h"

#include <array>

#include "ui_win32/diret.h"
#include "ui_win32/ligacoes.h"
#include "ui_win32/mostra_controles.h"

namespace quiramo::ui_win32 {

namespace {

using apresentacao::ControleConfiguracao;
using C = ControleConfiguracao;
using E = apresentacao::EstadoConfiguracao;
using namespace configuracao;

// Cada controle do modelo e a linha dele no desenho da vista, pelo tipo do estado.
template <typename Valor>
using LigacaoConfiguracao = Ligacao<C, E, Valor>;

// AoEvento searches this table first. A checkbox without a row here would have its click fall
// through to the switch and be ignored there.
constexpr auto kCaixas = std::to_array<LigacaoConfiguracao<apresentacao::Caixa>>({
    {C::CB_Rede_Stone, CB_Rede_Stone, &E::CB_Rede_Stone},
    {C::ChBAspas, ChBAspas, &E::ChBAspas},
    {C::check_ano_dt, check_ano_dt, &E::check_ano_dt},
    {C::cb_despreza_reg_inv, cb_despreza_reg_inv, &E::cb_despreza_reg_inv},
    {C::Ck_IncluirRede, Ck_IncluirRede, &E::Ck_IncluirRede},
    {C::Ck_IncluirCNPJ, Ck_IncluirCNPJ, &E::Ck_IncluirCNPJ},
    {C::ck_nsu_host_12, ck_nsu_host_12, &E::ck_nsu_host_12},
    {C::CK_Gera_Automatico, CK_Gera_Automatico, &E::CK_Gera_Automatico},
    {C::CK_Gera_Automatico_Stone, CK_Gera_Automatico_Stone, &E::CK_Gera_Automatico_Stone},
});

// SpeedButton1, bt_confirma and BitBtn2 have rows here for their display and focus; their clicks
// are handled by the switch in AoEvento.
constexpr auto kRotulos = std::to_array<LigacaoConfiguracao<apresentacao::Rotulo>>({
    {C::GroupBox1, GroupBox1, &E::GroupBox1},
    {C::GroupBox2, GroupBox2, &E::GroupBox2},
    {C::Label1, Label1, &E::Label1},
    {C::SpeedButton1, SpeedButton1, &E::SpeedButton1},
    {C::Label16, Label16, &E::Label16},
    {C::Lbl_horario, Lbl_horario, &E::Lbl_horario},
    {C::bt_confirma, bt_confirma, &E::bt_confirma},
    {C::BitBtn2, BitBtn2, &E::BitBtn2},
});

// msk_horario_aut has no row here, so a change in it stops in AoEvento without reaching
// TextoMudou; EditHorario carries its edits.
constexpr auto kEdicoes = std::to_array<LigacaoConfiguracao<apresentacao::Edicao>>({
    {C::txt_dir, txt_dir, &E::txt_dir},
    {C::edCodEmpresa, edCodEmpresa, &E::edCodEmpresa},
});

}  // namespace

// The order of the members in the class matters: msk_horario_aut_ takes its model out of modelo_,
// so modelo_ must be declared, and thus built, before it.
TfrmConfiguracao::TfrmConfiguracao(Programa& ctx, apresentacao::Temporizador& Timer1,
                                   TfrmDiretorios& diretorios)
    : ctx_(ctx),
      diretorios_(diretorios),
      modelo_(ctx, Timer1, diretorios.Modelo()),
      msk_horario_aut_(modelo_.msk_horario_aut()) {
  vista_.DefineAoAbrir([this] { AoAbrir(); });
  vista_.DefineAoEvento([this](int id, Evento evento) { AoEvento(id, evento); });
}

apresentacao::Resultado TfrmConfiguracao::Executa(HWND dono) {
  return vista_.Executa(dono) ? apresentacao::Resultado::Aceito : apresentacao::Resultado::Recusado;
}

// Os controles nascem a cada abertura: mostrados inteiros, e então a abertura relê o arquivo.
void TfrmConfiguracao::AoAbrir() {
  // This goes before the loop, which also shows msk_horario_aut: the window from an earlier
  // opening is gone, and Mostra needs the new one.
  msk_horario_aut_.Liga(vista_.Controle(msk_horario_aut));
  for (const C controle : apresentacao::ControlesConfiguracao()) Mostra(controle);
  Aplica(modelo_.FormActivate());
}

// O que a tela já mudou sozinha (a caixa marcada, o texto digitado, o item escolhido) vai ao
// modelo; o que as regras mudam além disso volta pela reação. O campo do horário fala direto com
// o modelo dele.
void TfrmConfiguracao::AoEvento(int id, Evento evento) {
  // Notifications caused by Mostra's own writes stop here, otherwise a refresh would be sent to
  // the model as if the user had typed it.
  if (calado_) return;
  if (const auto* caixa = PeloId(kCaixas, id)) {
    if (evento == Evento::Clique) Aplica(modelo_.MarcaCaixa(caixa->controle, vista_.Marcado(id)));
    return;
  }
  if (const auto* edicao = PeloId(kEdicoes, id)) {
    if (evento == Evento::Mudou) Aplica(modelo_.TextoMudou(edicao->controle, vista_.Texto(id)));
    return;
  }
  if (evento != Evento::Clique) return;
  switch (id) {
    // Two radio buttons on the screen are one RG_data in the model: RG_data_local is 0 and
    // RG_data_rede is 1, the same numbers that Mostra compares with marcado.
    case RG_data_local:
      Aplica(modelo_.RG_dataClick(0));
      break;
    case RG_data_rede:
      Aplica(modelo_.RG_dataClick(1));
      break;
    case SpeedButton1:
      Aplica(modelo_.SpeedButton1Click());
      break;
    case bt_confirma:
      Aplica(modelo_.bt_confirmaClick());
      break;
    case BitBtn2:
      Aplica(modelo_.BitBtn2Click());
      break;
    default:
      break;
  }
}

void TfrmConfiguracao::Mostra(ControleConfiguracao controle) {
  const Calado calado(calado_);
  const E& e = modelo_.Estado();
  if (const auto* caixa = PeloControle(kCaixas, controle)) {
    MostraCaixa(vista_, caixa->id, e.*caixa->estado);
    return;
  }
  if (const auto* rotulo = PeloControle(kRotulos, controle)) {
    MostraRotulo(vista_, rotulo->id, e.*rotulo->estado);
    return;
  }
  if (const auto* edicao = PeloControle(kEdicoes, controle)) {
    MostraEdicao(vista_, edicao->id, e.*edicao->estado);
    return;
  }
  switch (controle) {
    case C::frmConfiguracao:
      vista_.DefineTitulo(e.frmConfiguracao.texto);
      break;
    case C::RG_data:
      MostraTexto(vista_, RG_data, e.RG_data.texto);
      // at() throws if the model holds fewer than two items, so RG_data must always have both
      // captions.
      MostraTexto(vista_, RG_data_local, e.RG_data.itens.at(0));
      MostraTexto(vista_, RG_data_rede, e.RG_data.itens.at(1));
      // Each radio is written on its own: marcado 1 clears the first and sets the second, and a
      // value other than 0 or 1 leaves both clear.
      vista_.DefineMarcado(RG_data_local, e.RG_data.marcado == 0);
      vista_.DefineMarcado(RG_data_rede, e.RG_data.marcado == 1);
      break;
    case C::GroupBox3:
      vista_.ArrumaGrupoAutomatico(e.GroupBox3.altura, e.GroupBox3.topo_rotulo,
                                   e.GroupBox3.topo_horario);
      break;
    case C::msk_horario_aut:
      msk_horario_aut_.Mostra();
      break;
    default:
      break;
  }
}

void TfrmConfiguracao::Foca(ControleConfiguracao controle) {
  int id = IdNasTabelas(controle, kCaixas, kRotulos, kEdicoes);
  // The time field and the radio group are in none of the tables, so their ids are set by hand
  // over the -1 or other negative result of the search.
  if (controle == C::msk_horario_aut) id = msk_horario_aut;
  if (controle == C::RG_data) {
    // The focus goes to the marked radio, and to RG_data_local when neither is marked.
    id = modelo_.Estado().RG_data.marcado == 1 ? RG_data_rede : RG_data_local;
  }
  if (id >= 0) vista_.Foca(id);
}

void TfrmConfiguracao::Aplica(const apresentacao::ReacaoConfiguracao& reacao) {
  apresentacao::MostraMensagensControlesEFoco(
      reacao, ctx_.servicos.mensagens, [this](C controle) { Mostra(controle); },
      [this](C controle) { Foca(controle); });
  // Executa returns only when the folder dialog has closed, and its result goes to the model,
  // whose new reaction is applied before this one goes on to its own fecha. An empty abre never
  // equals Diretorios, so reading *reacao.abre is valid here.
  if (reacao.abre == apresentacao::Dialogo::Diretorios) {
    const apresentacao::Resultado resultado = diretorios_.Executa(vista_.Janela());
    Aplica(modelo_.DialogoFechou(*reacao.abre, resultado));
  }
  if (reacao.fecha) vista_.Fecha(*reacao.fecha == apresentacao::Resultado::Aceito);
}

}  // namespace quiramo::ui_win32
