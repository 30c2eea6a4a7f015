#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "app/programa.h"
#include "apresentacao/janela_principal.h"
#include "platform/mensagens.h"
#include "platform/relogio.h"
#include "ui_win32/vista_principal.h"

namespace quiramo::ui_win32 {

class TfrmCamposAdicionais;
class TfrmConfiguracao;
class TfrmHistorico;

// A janela principal no Win32: a vista ligada ao modelo dela (apresentacao::JanelaPrincipal),
// como a do Qt. Cada evento (os cliques, o menu, as datas, o relógio, a ativação, a caixa de
// fechar) chama a ação do modelo e aplica a reação; o que o motor muda no meio de uma conversão
// chega por Pinta. O relógio e a saída de mensagens vêm de fora. Todo diálogo que a reação abre
// volta ao modelo por DialogoFechou quando fecha, e o relógio da janela continua tocando enquanto
// um diálogo ou uma caixa espera o usuário (os laços modais do Win32 entregam o WM_TIMER): é
// assim que a geração automática que passou do horário atrás deles roda quando eles fecham.
class TF_convlote : public apresentacao::PinturaImediata {
 public:
  // `parametros` é a lista da linha de comando, com o programa na posição 0. A criação roda
  // FormCreate: a pasta atual do processo tem de ser a pasta do programa na instalação.
  TF_convlote(std::vector<std::string> parametros, Relogio& relogio, SaidaMensagens& mensagens);
  TF_convlote(const TF_convlote&) = delete;
  TF_convlote& operator=(const TF_convlote&) = delete;

  apresentacao::JanelaPrincipal& Modelo() { return modelo_; }
  Programa& Ctx() { return modelo_.Ctx(); }
  bool Criada() const { return criada_; }
  HWND Janela() const { return vista_.Janela(); }
  // Mostra a janela; depois que ela aparece, FormShow.
  void Exibe() { vista_.Mostra(); }

  // Os diálogos são criados depois da janela principal, que só os abre.
  void LigaDialogos(TfrmCamposAdicionais& campos, TfrmConfiguracao& configuracao);
  void LigaHistorico(TfrmHistorico& historico);

 private:
  void Pinta(apresentacao::ControlePrincipal controle) override;
  void Mostra(apresentacao::ControlePrincipal controle);
  void Aplica(const apresentacao::ReacaoPrincipal& reacao);
  void AbreDialogo(apresentacao::Dialogo dialogo);
  void AoEvento(int id, Evento evento);

  VistaPrincipal vista_;
  apresentacao::JanelaPrincipal modelo_;
  TfrmCamposAdicionais* frmCamposAdicionais_ = nullptr;
  TfrmConfiguracao* frmConfiguracao_ = nullptr;
  TfrmHistorico* frmHistorico_ = nullptr;
  bool criada_ = false;
  bool calado_ = false;
};

}  // namespace quiramo::ui_win32
