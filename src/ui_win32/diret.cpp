/*
 * Joins the folder picker's dialog to its model. An event from a control calls one model action,
 * and the reaction that comes back names the controls to show again and may carry a result that
 * closes the dialog. What the controls show is read from the model's state, so a new opening
 * starts where the last one stopped.
 */
#include "ui_win32/diret.h"

#include <string>
#include <vector>

#include "ui_win32/mostra_controles.h"

namespace quiramo::ui_win32 {

namespace {

using apresentacao::ControlePastas;
using C = ControlePastas;
using namespace pastas;

// Keeps one entry per unit in the model's order, because the list's selection goes back to
// driveChange as a position.
std::vector<std::string> RaizesDe(const std::vector<Unidade>& unidades) {
  std::vector<std::string> raizes;
  for (const Unidade& unidade : unidades) raizes.push_back(unidade.raiz);
  return raizes;
}

std::vector<std::string> TextosDe(const std::vector<apresentacao::LinhaPasta>& linhas) {
  std::vector<std::string> textos;
  for (const apresentacao::LinhaPasta& linha : linhas) textos.push_back(linha.texto);
  return textos;
}

}  // namespace

TfrmDiretorios::TfrmDiretorios() {
  // Both callbacks capture this, so the object has to stay at the same address while the view can
  // call them.
  vista_.DefineAoAbrir([this] { AoAbrir(); });
  vista_.DefineAoEvento([this](int id, Evento evento) { AoEvento(id, evento); });
}

apresentacao::Resultado TfrmDiretorios::Executa(HWND dono) {
  // Blocks until the dialog ends; only a close with Aceito gives true, so any other ending counts
  // as Recusado.
  return vista_.Executa(dono) ? apresentacao::Resultado::Aceito : apresentacao::Resultado::Recusado;
}

// Os controles nascem a cada abertura; o que mostram é o que o modelo guardou.
void TfrmDiretorios::AoAbrir() {
  for (const C controle : apresentacao::ControlesPastas()) Mostra(controle);
}

void TfrmDiretorios::AoEvento(int id, Evento evento) {
  if (calado_) return;
  switch (id) {
    case drive:
      if (evento == Evento::Mudou) Aplica(modelo_.driveChange(vista_.Selecao(drive)));
      break;
    case diret:
      // O Enter na linha marcada abre a pasta, como o duplo clique.
      if (evento == Evento::Mudou) Aplica(modelo_.diretClick(vista_.Selecao(diret)));
      if (evento == Evento::DuploClique || evento == Evento::Enter) {
        Aplica(modelo_.diretDblClick(vista_.Selecao(diret)));
      }
      break;
    case bt_ok:
      if (evento == Evento::Clique) Aplica(modelo_.bt_okClick());
      break;
    case bt_cancelar:
      if (evento == Evento::Clique) Aplica(modelo_.bt_cancelarClick());
      break;
    default:
      break;
  }
}

void TfrmDiretorios::Mostra(ControlePastas controle) {
  // Held until the return: AoEvento drops events while calado_ is set, so filling a list here does
  // not come back as a user's choice.
  const Calado calado(calado_);
  const apresentacao::EstadoPastas& e = modelo_.Estado();
  switch (controle) {
    case C::frmDiretorios:
      vista_.DefineTitulo(e.frmDiretorios.texto);
      break;
    case C::Label1:
      MostraRotulo(vista_, Label1, e.Label1);
      break;
    case C::Label2:
      MostraRotulo(vista_, Label2, e.Label2);
      break;
    case C::drive:
      MostraLista(vista_, drive, RaizesDe(e.drive.unidades), e.drive.marcada);
      break;
    case C::diret:
      MostraLista(vista_, diret, TextosDe(e.diret.linhas), e.diret.marcada);
      break;
    case C::bt_ok:
      MostraRotulo(vista_, bt_ok, e.bt_ok);
      break;
    case C::bt_cancelar:
      MostraRotulo(vista_, bt_cancelar, e.bt_cancelar);
      break;
  }
}

void TfrmDiretorios::Aplica(const apresentacao::ReacaoPastas& reacao) {
  for (const C controle : reacao.atualiza) Mostra(controle);
  // Closing comes after the redraw, while the controls still exist; an empty fecha leaves the
  // dialog open.
  if (reacao.fecha) vista_.Fecha(*reacao.fecha == apresentacao::Resultado::Aceito);
}

}  // namespace quiramo::ui_win32
