#pragma once

#include <windows.h>

#include <functional>
#include <span>

#include "ui_win32/vista.h"

namespace quiramo::ui_win32 {

// O desenho de um diálogo além dos controles.
struct DesenhoDialogo {
  int largura_cliente, altura_cliente;
  const char* titulo;    // Windows-1252; vazio é sem legenda
  bool caixa_de_fechar;  // o seletor de pastas e o histórico têm
  int painel_fechar;     // o id do "Encerra"/"Cancelar": o Esc e a caixa de fechar valem um clique
                         // nele, e quem liga o diálogo às regras o fecha
  int icone;             // recurso do ícone da janela, ou 0
  std::span<const int> ordem_tab;  // a ordem do Tab dos controles (Vista::DefineOrdemTab)
};

// Um diálogo modal (a classe de diálogo do sistema, #32770, como as caixas de mensagem): abre
// centrado sobre a tela, desabilita a janela de baixo até fechar e anda pelos controles com Tab e
// com as setas. O Esc e a caixa de fechar chegam como um clique no "Encerra" (ou "Cancelar"), e o
// Enter num controle que não o trata, como Evento::Enter nele; quem liga o diálogo às regras
// decide quando fechar (Fecha). Os controles são criados a cada abertura; o que eles mostram vem
// de quem abre, por `ao_abrir`.
class DialogoModal : public Vista {
 public:
  // Só volta quando o diálogo fecha; true quando quem o ligou às regras chamou Fecha(true).
  bool Executa(HWND dono);
  void Fecha(bool confirmado);
  bool Aberto() const { return Janela() != nullptr && ::IsWindow(Janela()); }
  // Roda a cada abertura, com os controles já criados (FormActivate).
  void DefineAoAbrir(std::function<void()> ao_abrir) { ao_abrir_ = std::move(ao_abrir); }

 protected:
  DialogoModal(std::span<const DesenhoControle> desenho, const DesenhoDialogo& dialogo);

 private:
  static INT_PTR CALLBACK Procedimento(HWND janela, UINT mensagem, WPARAM wp, LPARAM lp);
  INT_PTR Trata(UINT mensagem, WPARAM wp, LPARAM lp);
  void Inicia(HWND janela);
  void Dimensiona(const RECT* sugerido);

  DesenhoDialogo dialogo_;
  std::function<void()> ao_abrir_;
  bool confirmado_ = false;
};

}  // namespace quiramo::ui_win32
