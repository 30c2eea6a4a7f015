#include "ui_win32/convlote.h"

#include <array>
#include <utility>

#include "ui_win32/historico.h"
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

// Cada controle do modelo e a linha dele no desenho da vista (os itens do menu vêm depois dos
// controles).
struct Ligacao {
  C controle;
  int id;
};
constexpr auto kLigacoes = std::to_array<Ligacao>({
    {C::GroupBox2, GroupBox2},
    {C::GroupBox3, GroupBox3},
    {C::rb_por_dia, rb_por_dia},
    {C::rb_por_periodo, rb_por_periodo},
    {C::group_opcao, group_opcao},
    {C::lbl_dt_mov, lbl_dt_mov},
    {C::cb_nome_arq, cb_nome_arq},
    {C::lbl_dt_ini, lbl_dt_ini},
    {C::cb_nome_arq_ini, cb_nome_arq_ini},
    {C::lbl_dt_fim, lbl_dt_fim},
    {C::cb_nome_arq_fim, cb_nome_arq_fim},
    {C::ok, ok},
    {C::bt_encerra, bt_encerra},
    {C::Label5, Label5},
    {C::lbl_arquivo, lbl_arquivo},
    {C::Gauge, Gauge},
    {C::lbl_geracao_automatica, lbl_geracao_automatica},
    {C::AdicionarCampos1, AdicionarCampos1},
    {C::ConfiguraCampos1, ConfiguraCampos1},
    {C::Historico1, Historico1},
    {C::Encerra1, Encerra1},
});

int IdDe(C controle) {
  for (const Ligacao& ligacao : kLigacoes) {
    if (ligacao.controle == controle) return ligacao.id;
  }
  return -1;
}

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
    for (const C seletor : {C::cb_nome_arq, C::cb_nome_arq_ini, C::cb_nome_arq_fim}) {
      if (IdDe(seletor) == id) Aplica(modelo_.DataMudou(seletor, vista_.DataDe(id)));
    }
    return;
  }
  if (evento != Evento::Clique) return;
  switch (id) {
    case ok:
      Aplica(modelo_.okClick());
      break;
    case bt_encerra:
      Aplica(modelo_.bt_encerraClick());
      break;
    case rb_por_dia:
      Aplica(modelo_.rb_por_diaClick());
      break;
    case rb_por_periodo:
      Aplica(modelo_.rb_por_periodoClick());
      break;
    case AdicionarCampos1:
      Aplica(modelo_.AdicionarCampos1Click());
      break;
    case ConfiguraCampos1:
      Aplica(modelo_.ConfiguraCampos1Click());
      break;
    case Historico1:
      Aplica(modelo_.Historico1Click());
      break;
    case Encerra1:
      Aplica(modelo_.Encerra1Click());
      break;
    default:
      break;
  }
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
  const int id = IdDe(controle);
  switch (controle) {
    case C::F_convlote:
      vista_.DefineTitulo(e.F_convlote.texto);
      break;
    case C::Screen:
      vista_.CursorEspera(e.Screen.espera);
      break;
    case C::GroupBox2:
      MostraRotulo(vista_, id, e.GroupBox2);
      break;
    case C::GroupBox3:
      MostraRotulo(vista_, id, e.GroupBox3);
      break;
    case C::rb_por_dia:
      MostraCaixa(vista_, id, e.rb_por_dia);
      break;
    case C::rb_por_periodo:
      MostraCaixa(vista_, id, e.rb_por_periodo);
      break;
    case C::group_opcao:
      MostraRotulo(vista_, id, e.group_opcao);
      break;
    case C::lbl_dt_mov:
      MostraRotulo(vista_, id, e.lbl_dt_mov);
      break;
    case C::cb_nome_arq:
      MostraSeletor(vista_, id, e.cb_nome_arq);
      break;
    case C::lbl_dt_ini:
      MostraRotulo(vista_, id, e.lbl_dt_ini);
      break;
    case C::cb_nome_arq_ini:
      MostraSeletor(vista_, id, e.cb_nome_arq_ini);
      break;
    case C::lbl_dt_fim:
      MostraRotulo(vista_, id, e.lbl_dt_fim);
      break;
    case C::cb_nome_arq_fim:
      MostraSeletor(vista_, id, e.cb_nome_arq_fim);
      break;
    case C::ok:
      MostraRotulo(vista_, id, e.ok);
      break;
    case C::bt_encerra:
      MostraRotulo(vista_, id, e.bt_encerra);
      break;
    case C::Label5:
      MostraRotulo(vista_, id, e.Label5);
      break;
    case C::lbl_arquivo:
      // O rótulo corta o meio de um caminho comprido; a dica guarda o caminho inteiro.
      MostraRotulo(vista_, id, e.lbl_arquivo);
      break;
    case C::Gauge:
      vista_.DefineMedidor(id, e.Gauge.posicao);
      vista_.DefineHabilitado(id, e.Gauge.habilitado);
      MostraTexto(vista_, id, apresentacao::TextoDoMedidor(e.Gauge));
      vista_.DefineDica(id, e.Gauge.dica);
      break;
    case C::AdicionarCampos1:
      vista_.DefineItemMenu(id, e.AdicionarCampos1.texto);
      break;
    case C::ConfiguraCampos1:
      vista_.DefineItemMenu(id, e.ConfiguraCampos1.texto);
      break;
    case C::Encerra1:
      vista_.DefineItemMenu(id, e.Encerra1.texto);
      break;
    case C::Historico1:
      vista_.DefineItemMenu(id, e.Historico1.texto);
      break;
    case C::Timer1:
      if (vista_.RelogioLigado() != e.Timer1.ativo) vista_.LigaRelogio(e.Timer1.ativo);
      break;
    case C::lbl_geracao_automatica:
      // Inteiro, quebrado em linhas; a dica repete o texto e tem os caminhos dos arquivos.
      MostraRotulo(vista_, id, e.lbl_geracao_automatica);
      vista_.AjustaGeracaoAutomatica();
      break;
    case C::lbl_armado:
    case C::lbl_historico:
      break;  // as partes da linha de status, acima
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
