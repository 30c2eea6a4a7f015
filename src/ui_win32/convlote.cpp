#include "ui_win32/convlote.h"

#include <array>
#include <utility>

#include "ui_win32/historico.h"
#include "ui_win32/ligacoes.h"
#include "ui_win32/mostra_controles.h"
#include "ui_win32/seleciona_campos.h"
#include "ui_win32/uconfiguracao.h"

namespace quiramo::ui_win32 {

namespace {

using apresentacao::ControlePrincipal;
using apresentacao::Dialogo;
using apresentacao::Resultado;
using C = ControlePrincipal;
using E = apresentacao::EstadoPrincipal;
using namespace principal;

// No período o primeiro seletor mostra o dia seguinte ao que está sendo convertido e tem de
// chegar ao dia seguinte ao último, que ele não mostraria parado no maior dia que guarda.
constexpr Data kUltimoDiaFinal{9999, 12, 30};

// Cada controle do modelo e a linha dele no desenho da vista, pelo tipo do estado (os itens do
// menu vêm depois dos controles).
template <typename Valor>
using LigacaoPrincipal = Ligacao<C, E, Valor>;

constexpr auto kRotulos = std::to_array<LigacaoPrincipal<apresentacao::Rotulo>>({
    {C::GroupBox2, GroupBox2, &E::GroupBox2},
    {C::GroupBox3, GroupBox3, &E::GroupBox3},
    {C::group_opcao, group_opcao, &E::group_opcao},
    {C::lbl_dt_mov, lbl_dt_mov, &E::lbl_dt_mov},
    {C::lbl_dt_ini, lbl_dt_ini, &E::lbl_dt_ini},
    {C::lbl_dt_fim, lbl_dt_fim, &E::lbl_dt_fim},
    {C::ok, ok, &E::ok},
    {C::bt_encerra, bt_encerra, &E::bt_encerra},
    {C::Label5, Label5, &E::Label5},
    // O rótulo corta o meio de um caminho comprido; a dica guarda o caminho inteiro.
    {C::lbl_arquivo, lbl_arquivo, &E::lbl_arquivo},
    // Inteiro, quebrado em linhas; a dica repete o texto e tem os caminhos dos arquivos.
    {C::lbl_geracao_automatica, lbl_geracao_automatica, &E::lbl_geracao_automatica},
});

constexpr auto kCaixas = std::to_array<LigacaoPrincipal<apresentacao::Caixa>>({
    {C::rb_por_dia, rb_por_dia, &E::rb_por_dia},
    {C::rb_por_periodo, rb_por_periodo, &E::rb_por_periodo},
});

constexpr auto kSeletores = std::to_array<LigacaoPrincipal<apresentacao::SeletorDeData>>({
    {C::cb_nome_arq, cb_nome_arq, &E::cb_nome_arq},
    {C::cb_nome_arq_ini, cb_nome_arq_ini, &E::cb_nome_arq_ini},
    {C::cb_nome_arq_fim, cb_nome_arq_fim, &E::cb_nome_arq_fim},
});

constexpr auto kMedidores = std::to_array<LigacaoPrincipal<apresentacao::Medidor>>({
    {C::Gauge, Gauge, &E::Gauge},
});

constexpr auto kItensMenu = std::to_array<LigacaoPrincipal<apresentacao::Rotulo>>({
    {C::AdicionarCampos1, AdicionarCampos1, &E::AdicionarCampos1},
    {C::ConfiguraCampos1, ConfiguraCampos1, &E::ConfiguraCampos1},
    {C::Historico1, Historico1, &E::Historico1},
    {C::Encerra1, Encerra1, &E::Encerra1},
});

int IdDe(C controle) {
  return IdNasTabelas(controle, kRotulos, kCaixas, kSeletores, kMedidores, kItensMenu);
}

// Os painéis, os rádios e os itens do menu, e a ação de cada um.
constexpr auto kBotoes =
    std::to_array<BotaoLigado<apresentacao::JanelaPrincipal, apresentacao::ReacaoPrincipal>>({
        {ok, &apresentacao::JanelaPrincipal::okClick},
        {bt_encerra, &apresentacao::JanelaPrincipal::bt_encerraClick},
        {rb_por_dia, &apresentacao::JanelaPrincipal::rb_por_diaClick},
        {rb_por_periodo, &apresentacao::JanelaPrincipal::rb_por_periodoClick},
        {AdicionarCampos1, &apresentacao::JanelaPrincipal::AdicionarCampos1Click},
        {ConfiguraCampos1, &apresentacao::JanelaPrincipal::ConfiguraCampos1Click},
        {Historico1, &apresentacao::JanelaPrincipal::Historico1Click},
        {Encerra1, &apresentacao::JanelaPrincipal::Encerra1Click},
    });

// As partes da linha de status e o rótulo do modelo de cada uma.
struct ParteLigada {
  C controle;
  ParteStatus parte;
  apresentacao::Rotulo E::*rotulo;
};
constexpr auto kPartes = std::to_array<ParteLigada>({
    {C::lbl_historico, ParteStatus::Historico, &E::lbl_historico},
    {C::lbl_armado, ParteStatus::Armado, &E::lbl_armado},
});

}  // namespace

TF_convlote::TF_convlote(std::vector<std::string> parametros, Relogio& relogio,
                         SaidaMensagens& mensagens)
    : modelo_(std::move(parametros), relogio, mensagens, *this) {
  vista_.DefineAoEvento([this](int id, Evento evento) { AoEvento(id, evento); });
  EventosVistaPrincipal eventos;
  eventos.relogio = [this] { Aplica(modelo_.Timer1Timer()); };
  eventos.ativada = [this] { Aplica(modelo_.FormActivate()); };
  // A caixa de fechar e o Alt+F4 valem "Encerra".
  eventos.fechar = [this] { Aplica(modelo_.bt_encerraClick()); };
  eventos.mostrada = [this] { Aplica(modelo_.FormShow()); };
  criada_ = vista_.Cria(std::move(eventos));
  if (criada_) vista_.DefineDataMaxima(cb_nome_arq_fim, kUltimoDiaFinal);
  Aplica(modelo_.FormCreate());
}

void TF_convlote::LigaDialogos(TfrmCamposAdicionais& campos, TfrmConfiguracao& configuracao) {
  frmCamposAdicionais_ = &campos;
  frmConfiguracao_ = &configuracao;
}

void TF_convlote::LigaHistorico(TfrmHistorico& historico) {
  frmHistorico_ = &historico;
}

void TF_convlote::AoEvento(int id, Evento evento) {
  if (calado_) return;
  if (evento == Evento::Mudou) {
    if (const auto* seletor = PeloId(kSeletores, id)) {
      Aplica(modelo_.DataMudou(seletor->controle, vista_.DataDe(id)));
    }
    return;
  }
  if (evento != Evento::Clique) return;
  if (const auto* botao = PeloId(kBotoes, id)) Aplica((modelo_.*botao->acao)());
}

void TF_convlote::Aplica(const apresentacao::ReacaoPrincipal& reacao) {
  apresentacao::MostraMensagensControlesEFoco(
      reacao, modelo_.Ctx().servicos.mensagens, [this](C controle) { Mostra(controle); },
      [this](C controle) {
        if (const int id = IdDe(controle); id >= 0) vista_.Foca(id);
      });
  if (reacao.abre) AbreDialogo(*reacao.abre);
  if (reacao.fecha) vista_.Fecha();
}

// O modelo sabe que o diálogo está aberto desde a ação que o pediu; ele fica sabendo que fechou
// qualquer que seja o jeito (o "Confirma", o Esc, a caixa de fechar), e também quando o diálogo
// nem chegou a abrir.
void TF_convlote::AbreDialogo(Dialogo dialogo) {
  Resultado resultado = Resultado::Recusado;
  switch (dialogo) {
    case Dialogo::CamposAdicionais:
      if (frmCamposAdicionais_ != nullptr) resultado = frmCamposAdicionais_->Executa(Janela());
      break;
    case Dialogo::Configuracao:
      if (frmConfiguracao_ != nullptr) resultado = frmConfiguracao_->Executa(Janela());
      break;
    case Dialogo::Diretorios:
      break;  // abre do "..." da configuração, não da janela principal
    case Dialogo::Historico:
      if (frmHistorico_ != nullptr) resultado = frmHistorico_->Executa(Janela());
      break;
  }
  Aplica(modelo_.DialogoFechou(dialogo, resultado));
}

void TF_convlote::Mostra(ControlePrincipal controle) {
  const Calado calado(calado_);
  const E& e = modelo_.Estado();
  for (const ParteLigada& ligada : kPartes) {
    if (ligada.controle != controle) continue;
    const apresentacao::Rotulo& rotulo = e.*ligada.rotulo;
    vista_.DefineStatus(ligada.parte, rotulo.texto, rotulo.dica, rotulo.visivel);
    return;
  }
  if (const auto* rotulo = PeloControle(kRotulos, controle)) {
    MostraRotulo(vista_, rotulo->id, e.*rotulo->estado);
    if (controle == C::lbl_geracao_automatica) vista_.AjustaGeracaoAutomatica();
    return;
  }
  if (const auto* caixa = PeloControle(kCaixas, controle)) {
    MostraCaixa(vista_, caixa->id, e.*caixa->estado);
    return;
  }
  if (const auto* seletor = PeloControle(kSeletores, controle)) {
    MostraSeletor(vista_, seletor->id, e.*seletor->estado);
    return;
  }
  if (const auto* medidor = PeloControle(kMedidores, controle)) {
    MostraMedidor(vista_, medidor->id, e.*medidor->estado);
    return;
  }
  if (const auto* item = PeloControle(kItensMenu, controle)) {
    vista_.DefineItemMenu(item->id, (e.*item->estado).texto);
    return;
  }
  switch (controle) {
    case C::F_convlote:
      vista_.DefineTitulo(e.F_convlote.texto);
      break;
    case C::Screen:
      vista_.CursorEspera(e.Screen.espera);
      break;
    case C::Timer1:
      if (vista_.RelogioLigado() != e.Timer1.ativo) vista_.LigaRelogio(e.Timer1.ativo);
      break;
    default:
      break;
  }
}

// A conversão roda na linha da janela sem deixar o laço de mensagens trabalhar: o que tem de
// aparecer durante ela é pintado na hora.
void TF_convlote::Pinta(ControlePrincipal controle) {
  Mostra(controle);
  const int id = IdDe(controle);
  if (id >= 0 && id < kControles && vista_.Visivel(id)) vista_.Repinta(id);
  for (const ParteLigada& ligada : kPartes) {
    if (ligada.controle == controle) vista_.RepintaLinhaStatus();
  }
}

}  // namespace quiramo::ui_win32
