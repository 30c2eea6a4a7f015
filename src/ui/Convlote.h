#pragma once

#include <QMainWindow>
#include <string>
#include <vector>

#include "app/programa.h"
#include "apresentacao/janela_principal.h"
#include "platform/mensagens.h"
#include "platform/relogio.h"

class QAction;
class QDateEdit;
class QGroupBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class QStatusBar;
class QTimer;

namespace quiramo::ui {

class PainelBotao;
class TfrmCamposAdicionais;
class TfrmConfiguracao;
class TfrmHistorico;

// A janela principal no Qt: os controles ligados ao modelo dela (apresentacao::JanelaPrincipal).
// Cada sinal chama a ação do modelo e aplica a reação; o que o motor muda no meio de uma
// conversão chega por Pinta. O relógio e a saída de mensagens vêm de fora, para que os testes os
// troquem.
class TF_convlote : public QMainWindow, public apresentacao::PinturaImediata {
  Q_OBJECT

 public:
  // `parametros` é a lista da linha de comando, com o programa na posição 0. A criação roda
  // FormCreate: a pasta atual do processo tem de ser a pasta do programa na instalação.
  TF_convlote(std::vector<std::string> parametros, Relogio& relogio, SaidaMensagens& mensagens,
              QWidget* pai = nullptr);
  ~TF_convlote() override;

  apresentacao::JanelaPrincipal& Modelo() { return modelo_; }
  Programa& Ctx() { return modelo_.Ctx(); }
  QTimer& Timer1() { return *Timer1_; }

  // Os diálogos são criados depois da janela principal, que só os mostra.
  void LigaDialogos(TfrmCamposAdicionais& campos, TfrmConfiguracao& configuracao);
  void LigaHistorico(TfrmHistorico& historico);

  // Os controles, com os nomes do desenho da janela.
  QLabel* Image2 = nullptr;
  QWidget* pnl_fundo = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QRadioButton* rb_por_dia = nullptr;
  QRadioButton* rb_por_periodo = nullptr;
  QGroupBox* group_opcao = nullptr;
  QLabel* lbl_dt_mov = nullptr;
  QDateEdit* cb_nome_arq = nullptr;
  QLabel* lbl_dt_ini = nullptr;
  QDateEdit* cb_nome_arq_ini = nullptr;
  QLabel* lbl_dt_fim = nullptr;
  QDateEdit* cb_nome_arq_fim = nullptr;
  PainelBotao* ok = nullptr;
  PainelBotao* bt_encerra = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* lbl_arquivo = nullptr;
  QProgressBar* Gauge = nullptr;
  QAction* AdicionarCampos1 = nullptr;
  QAction* ConfiguraCampos1 = nullptr;
  QAction* Historico1 = nullptr;
  QAction* Encerra1 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QLabel* lbl_geracao_automatica = nullptr;
  QLabel* lbl_armado = nullptr;

 public slots:
  // Cada slot diz o que faz; ao lado, o tratador do formulário que ele chama no modelo.
  void EscolhePorDia();         // rb_por_diaClick
  void EscolhePorPeriodo();     // rb_por_periodoClick
  void GeraArquivo();           // okClick
  void Encerra();               // bt_encerraClick
  void AbreCamposAdicionais();  // AdicionarCampos1Click
  void AbreConfiguracao();      // ConfiguraCampos1Click
  void AbreHistorico();         // Historico1Click
  void EncerraPeloMenu();       // Encerra1Click
  void ToqueDoRelogio();        // Timer1Timer
  void FormActivate();

 protected:
  bool event(QEvent* evento) override;
  bool eventFilter(QObject* alvo, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  void Pinta(apresentacao::ControlePrincipal controle) override;
  void Mostra(apresentacao::ControlePrincipal controle);
  void Aplica(const apresentacao::ReacaoPrincipal& reacao);
  void AbreDialogo(apresentacao::Dialogo dialogo);
  QWidget* Controle(apresentacao::ControlePrincipal controle) const;
  void CriaControles();
  void CriaSelecaoData();
  void CriaMenu();
  void CriaLinhaStatus();
  void AplicaCoresJanela();
  void MostraArquivo();
  void MostraMedidor();
  void MostraCursor();
  void MostraLinhaDeStatus();
  void AjustaAlturaDaLinhaDeStatus();

  apresentacao::JanelaPrincipal modelo_;
  QTimer* Timer1_ = nullptr;
  TfrmCamposAdicionais* frmCamposAdicionais_ = nullptr;
  TfrmConfiguracao* frmConfiguracao_ = nullptr;
  TfrmHistorico* frmHistorico_ = nullptr;
  bool cursor_espera_ = false;
  bool centralizada_ = false;
};

}  // namespace quiramo::ui
