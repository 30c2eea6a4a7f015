#include "ui_win32/historico.h"

#include <utility>

#include "ui_win32/mostra_controles.h"

namespace quiramo::ui_win32 {

namespace {

using apresentacao::ControleHistorico;
using C = ControleHistorico;

int IdDe(C controle) {
  switch (controle) {
    case C::lbl_arquivo:
      return historico::lbl_arquivo;
    case C::mem_execucoes:
      return historico::mem_execucoes;
    case C::bt_encerra:
      return historico::bt_encerra;
    case C::frmHistorico:
      break;
  }
  return -1;
}

}  // namespace

TfrmHistorico::TfrmHistorico(std::optional<std::string> pasta, SaidaMensagens& mensagens)
    : mensagens_(mensagens), modelo_(std::move(pasta)) {
  vista_.DefineAoAbrir([this] { AoAbrir(); });
  vista_.DefineAoEvento([this](int id, Evento evento) { AoEvento(id, evento); });
}

apresentacao::Resultado TfrmHistorico::Executa(HWND dono) {
  return vista_.Executa(dono) ? apresentacao::Resultado::Aceito : apresentacao::Resultado::Recusado;
}

// Os controles nascem a cada abertura: mostrados inteiros, e então a abertura relê o arquivo.
void TfrmHistorico::AoAbrir() {
  for (const C controle : apresentacao::ControlesHistorico()) Mostra(controle);
  Aplica(modelo_.FormActivate());
}

// O Esc e a caixa de fechar chegam como o clique no "Encerra" (DialogoModal).
void TfrmHistorico::AoEvento(int id, Evento evento) {
  if (id == historico::bt_encerra && evento == Evento::Clique) Aplica(modelo_.bt_encerraClick());
}

void TfrmHistorico::Mostra(ControleHistorico controle) {
  const apresentacao::EstadoHistorico& e = modelo_.Estado();
  const int id = IdDe(controle);
  switch (controle) {
    case C::frmHistorico:
      vista_.DefineTitulo(e.frmHistorico.texto);
      break;
    case C::lbl_arquivo:
      // O texto quebra em linhas; a dica é o caminho do arquivo.
      MostraRotulo(vista_, id, e.lbl_arquivo);
      break;
    case C::mem_execucoes:
      MostraTextoSoLeitura(vista_, id, e.mem_execucoes);
      break;
    case C::bt_encerra:
      MostraRotulo(vista_, id, e.bt_encerra);
      break;
  }
}

void TfrmHistorico::Aplica(const apresentacao::ReacaoHistorico& reacao) {
  apresentacao::MostraMensagensControlesEFoco(
      reacao, mensagens_, [this](C controle) { Mostra(controle); },
      [this](C controle) {
        if (const int id = IdDe(controle); id >= 0) vista_.Foca(id);
      });
  if (reacao.fecha) vista_.Fecha(*reacao.fecha == apresentacao::Resultado::Aceito);
}

}  // namespace quiramo::ui_win32
