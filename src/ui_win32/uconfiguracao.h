#pragma once

#include <windows.h>

#include "app/programa.h"
#include "apresentacao/controles.h"
#include "apresentacao/dialogo_configuracao.h"
#include "apresentacao/reacao.h"
#include "ui_win32/edit_horario.h"
#include "ui_win32/vista_configuracao.h"

namespace quiramo::ui_win32 {

class TfrmDiretorios;

// O diálogo de configuração no Win32: a vista ligada ao modelo dele
// (apresentacao::DialogoConfiguracao). Cada abertura é um FormActivate; cada evento chama a ação
// do modelo e aplica a reação; o campo do horário manda cada edição a apresentacao::CampoHorario
// (EditHorario); o "..." abre o seletor de pastas; o Esc vale "Encerra".
class TfrmConfiguracao {
 public:
  // `Timer1` é o relógio da janela principal, que o "Confirma" liga e desliga; a janela principal
  // o mostra quando o diálogo fecha. Os três têm de viver tanto quanto o diálogo.
  TfrmConfiguracao(Programa& ctx, apresentacao::Temporizador& Timer1, TfrmDiretorios& diretorios);
  TfrmConfiguracao(const TfrmConfiguracao&) = delete;
  TfrmConfiguracao& operator=(const TfrmConfiguracao&) = delete;

  // Abre o diálogo modal sobre `dono` e espera ele fechar: Aceito pelo "Confirma".
  apresentacao::Resultado Executa(HWND dono);

 private:
  void AoAbrir();
  void AoEvento(int id, Evento evento);
  void Aplica(const apresentacao::ReacaoConfiguracao& reacao);
  void Mostra(apresentacao::ControleConfiguracao controle);
  void Foca(apresentacao::ControleConfiguracao controle);

  Programa& ctx_;
  TfrmDiretorios& diretorios_;
  apresentacao::DialogoConfiguracao modelo_;
  VistaConfiguracao vista_;
  EditHorario msk_horario_aut_;
  bool calado_ = false;
};

}  // namespace quiramo::ui_win32
