#pragma once

#include <QMainWindow>
#include <string>
#include <vector>

#include "app/driver.h"
#include "app/programa.h"
#include "estado/painel_conversao.h"
#include "platform/progresso.h"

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

// A janela principal: escolhe um dia ou um período e pede a conversão. É dona do estado do
// processo (o Programa) e presta ao motor o painel da conversão e o medidor de progresso.
// O relógio e a saída de mensagens vêm de fora, para que os testes os troquem.
class TF_convlote : public QMainWindow, public PainelConversao, public SaidaProgresso {
  Q_OBJECT

 public:
  // `parametros` é a lista da linha de comando, com o programa na posição 0. A criação roda
  // FormCreate: a pasta atual do processo tem de ser a pasta do programa na instalação.
  TF_convlote(std::vector<std::string> parametros, Relogio& relogio, SaidaMensagens& mensagens,
              QWidget* pai = nullptr);
  ~TF_convlote() override;

  Programa& Ctx() { return contexto_; }
  QTimer& Timer1() { return *Timer1_; }

  // Os diálogos são criados depois da janela principal, que só os mostra.
  void LigaDialogos(TfrmCamposAdicionais& campos, TfrmConfiguracao& configuracao);

  // O painel da conversão.
  bool PorPeriodo() const override;
  void SelecionaPorDia() override;
  void SelecionaPorPeriodo() override;
  Data DataDia() const override;
  void DefineDataDia(const Data& data) override;
  Data DataInicial() const override;
  void DefineDataInicial(const Data& data) override;
  Data DataFinal() const override;
  void DefineDataFinal(const Data& data) override;
  void MostraGeracao(bool visivel) override;
  void DefineArquivo(const std::string& caminho) override;
  void DefineLogLido(const std::string& dia, const std::string& log) override;
  void CursorEspera(bool espera) override;

  // O medidor.
  void Posiciona(int posicao) override;
  void Habilita(bool habilitado) override;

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
  QAction* Encerra1 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QLabel* lbl_geracao_automatica = nullptr;  // a última geração automática
  QLabel* lbl_armado = nullptr;              // o horário automático e o modo Stone

 public slots:
  void rb_por_diaClick();
  void rb_por_periodoClick();
  void okClick();
  void bt_encerraClick();
  void AdicionarCampos1Click();
  void ConfiguraCampos1Click();
  void Encerra1Click();
  void Timer1Timer();
  void FormActivate();

 protected:
  bool event(QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;

 private:
  void CriaControles();
  void CriaSelecaoData();
  void CriaMenu();
  void CriaLinhaStatus();
  void AtualizaStatus();
  void MostraGeracaoAutomatica(const Data& dia, const HoraDoDia& hora,
                               const std::vector<PedidoConcluido>& pedidos);
  void FormCreate();
  void AplicaCoresJanela();
  void AvisaForaDaInstalacao();
  template <typename Rotina>
  void ExecutaNoMotor(Rotina rotina);

  Programa contexto_;
  QTimer* Timer1_ = nullptr;
  TfrmCamposAdicionais* frmCamposAdicionais_ = nullptr;
  TfrmConfiguracao* frmConfiguracao_ = nullptr;
  bool em_tratamento_ = false;  // um tratador do motor está rodando
  bool cursor_espera_ = false;
  bool centralizada_ = false;
};

}  // namespace quiramo::ui
