#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "apresentacao/janela_historico.h"
#include "apresentacao/reacao.h"
#include "platform/mensagens.h"
#include "ui_win32/vista_historico.h"

namespace quiramo::ui_win32 {

// A janela "Histórico" no Win32: a vista ligada ao modelo dela (apresentacao::JanelaHistorico).
// Cada abertura é um FormActivate, que relê o arquivo; o Esc, a caixa de fechar e "Encerra" valem
// bt_encerraClick.
class TfrmHistorico {
 public:
  // `pasta` é a do histórico (PastaDoHistorico()); `mensagens` é a do programa
  // (ctx.servicos.mensagens), que sabe quando há uma caixa aberta, e tem de viver tanto quanto o
  // diálogo.
  TfrmHistorico(std::optional<std::string> pasta, SaidaMensagens& mensagens);
  TfrmHistorico(const TfrmHistorico&) = delete;
  TfrmHistorico& operator=(const TfrmHistorico&) = delete;

  // Abre a janela modal sobre `dono` e espera ela fechar; ela só fecha recusando.
  apresentacao::Resultado Executa(HWND dono);

 private:
  void AoAbrir();
  void AoEvento(int id, Evento evento);
  void Aplica(const apresentacao::ReacaoHistorico& reacao);
  void Mostra(apresentacao::ControleHistorico controle);

  SaidaMensagens& mensagens_;
  apresentacao::JanelaHistorico modelo_;
  VistaHistorico vista_;
};

}  // namespace quiramo::ui_win32
