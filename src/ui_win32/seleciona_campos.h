#pragma once

#include <windows.h>

#include "app/programa.h"
#include "apresentacao/dialogo_campos_adicionais.h"
#include "apresentacao/reacao.h"
#include "ui_win32/vista_campos_adicionais.h"

namespace quiramo::ui_win32 {

// O diálogo dos campos adicionais no Win32: a vista ligada ao modelo dele
// (apresentacao::DialogoCamposAdicionais). Cada abertura é um FormActivate; cada evento chama a
// ação de mesmo nome e aplica a reação; o Esc vale "Encerra".
class TfrmCamposAdicionais {
 public:
  // `ctx` tem de viver tanto quanto o diálogo.
  explicit TfrmCamposAdicionais(Programa& ctx);
  TfrmCamposAdicionais(const TfrmCamposAdicionais&) = delete;
  TfrmCamposAdicionais& operator=(const TfrmCamposAdicionais&) = delete;

  // Abre o diálogo modal sobre `dono` e espera ele fechar: Aceito pelo "Confirma".
  apresentacao::Resultado Executa(HWND dono);

 private:
  void AoAbrir();
  void AoEvento(int id, Evento evento);
  void Aplica(const apresentacao::ReacaoCampos& reacao);
  void Mostra(apresentacao::ControleCampos controle);
  void Foca(apresentacao::ControleCampos controle);

  Programa& ctx_;
  apresentacao::DialogoCamposAdicionais modelo_;
  VistaCamposAdicionais vista_;
  bool calado_ = false;
};

}  // namespace quiramo::ui_win32
