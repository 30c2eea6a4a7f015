#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "ui_win32/vista.h"

namespace quiramo::ui_win32 {

// Os controles da janela principal, com os nomes do desenho; os itens do menu vêm depois deles.
namespace principal {
enum Id : int {
  Image2,
  pnl_fundo,
  GroupBox2,
  GroupBox3,
  rb_por_dia,
  rb_por_periodo,
  group_opcao,
  lbl_dt_mov,
  cb_nome_arq,
  lbl_dt_ini,
  cb_nome_arq_ini,
  lbl_dt_fim,
  cb_nome_arq_fim,
  ok,
  bt_encerra,
  Label5,
  lbl_arquivo,
  Gauge,
  lbl_geracao_automatica,  // abaixo do desenho, acima da linha de status
  kControles,
  AdicionarCampos1 = kControles,
  ConfiguraCampos1,
  Historico1,
  Encerra1,
};
}  // namespace principal

// As partes da linha de status, da esquerda para a direita: a falha do histórico das conversões e
// o que está armado. O rastro da geração automática fica acima dela, em lbl_geracao_automatica:
// uma parte da linha de status não quebra em linhas, e o rastro de uma geração padrão e Stone
// atrasada não cabe numa.
enum class ParteStatus { Historico, Armado, kTotal };

// O que a janela principal avisa além dos cliques nos controles e no menu.
struct EventosVistaPrincipal {
  std::function<void()> relogio;   // o toque de um segundo (Timer1)
  std::function<void()> ativada;   // a janela ficou ativa
  std::function<void()> fechar;    // o usuário pediu para fechar (caixa de fechar, Alt+F4)
  std::function<void()> mostrada;  // a janela acabou de aparecer
};

// A janela principal (TF_convlote) no Win32: a faixa, a escolha de dia ou período com os
// seletores de data, "Gera Arquivo" e "Encerra", os rótulos da geração, o medidor, o rastro da
// geração automática, o menu com os quatro itens, a linha de status e o relógio de um segundo. Só
// a vista: as regras chegam pelos eventos e voltam pelos acessos.
class VistaPrincipal : public Vista {
 public:
  VistaPrincipal();
  ~VistaPrincipal() override;

  // Cria a janela, ainda escondida; false quando o sistema não a criou.
  bool Cria(EventosVistaPrincipal eventos);
  void Mostra();
  // Fecha a janela, o que termina o laço de mensagens com o código 0.
  void Fecha();

  // Uma parte escondida não ocupa lugar; a dica aparece com o mouse parado sobre a parte.
  void DefineStatus(ParteStatus parte, std::string_view texto, std::string_view dica, bool visivel);
  // Pinta a linha de status agora, no meio de uma conversão.
  void RepintaLinhaStatus();
  // Dá ao rastro da geração automática as linhas que o texto dele pede na largura da janela, e à
  // janela a altura para mostrá-las todas, crescendo ou encolhendo para baixo; sem texto, ele não
  // ocupa lugar.
  void AjustaGeracaoAutomatica();
  // A legenda de um item da barra de menu.
  void DefineItemMenu(int id, std::string_view texto);
  void CursorEspera(bool espera);
  // O relógio de um segundo, acertado ao segundo do relógio da máquina.
  void LigaRelogio(bool ligado);
  bool RelogioLigado() const { return relogio_ligado_; }

 private:
  static LRESULT CALLBACK Procedimento(HWND janela, UINT mensagem, WPARAM wp, LPARAM lp);
  LRESULT Trata(UINT mensagem, WPARAM wp, LPARAM lp);
  void CriaLinhaStatus();
  void AjustaLinhaStatus();
  void AjustaDicaStatus(ParteStatus parte, int indice);
  int LarguraDoTexto(const std::string& texto) const;
  int AlturaDaGeracaoAutomatica() const;
  // Põe o rastro no lugar e na altura do texto; true quando a altura mudou.
  bool PoeGeracaoAutomatica();
  SIZE ClienteInteiro() const;
  void Dimensiona(const RECT* sugerido);
  void ArmaRelogio();

  struct Parte {
    std::string texto;
    std::string dica;
    bool visivel = false;
  };

  EventosVistaPrincipal eventos_;
  HWND status_ = nullptr;
  HWND dicas_status_ = nullptr;
  std::array<Parte, static_cast<std::size_t>(ParteStatus::kTotal)> partes_{};
  int altura_automatica_ = 0;  // pixels do monitor; 0 sem rastro
  bool espera_ = false;
  bool relogio_ligado_ = false;
};

}  // namespace quiramo::ui_win32
