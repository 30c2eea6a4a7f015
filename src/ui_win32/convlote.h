#pragma once

#include <string>
#include <vector>

#include "app/programa.h"
#include "estado/painel_conversao.h"
#include "platform/mensagens.h"
#include "platform/progresso.h"
#include "platform/relogio.h"
#include "ui_win32/vista_campos_adicionais.h"
#include "ui_win32/vista_configuracao.h"
#include "ui_win32/vista_pastas.h"
#include "ui_win32/vista_principal.h"

namespace quiramo::ui_win32 {

// A janela principal ligada ao motor: dona do estado do processo (o Programa), presta ao
// condutor o painel da conversão e o medidor, e leva "Gera Arquivo", o relógio e "Encerra" às
// rotinas de app. O menu abre os diálogos; as regras deles chegam quando as vistas forem ligadas
// ao modelo das janelas.
class TF_convlote : public PainelConversao, public SaidaProgresso {
 public:
  // `parametros` é a lista da linha de comando, com o programa na posição 0. A criação roda
  // FormCreate: a pasta atual do processo tem de ser a pasta do programa na instalação.
  TF_convlote(std::vector<std::string> parametros, Relogio& relogio, SaidaMensagens& mensagens);

  Programa& Ctx() { return contexto_; }
  bool Criada() const { return criada_; }
  HWND Janela() const { return vista_.Janela(); }
  void Mostra() { vista_.Mostra(); }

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

 private:
  void FormCreate();
  void AoEvento(int controle, Evento evento);
  void okClick();
  void Timer1Timer();
  void FormActivate();
  void rb_por_diaClick();
  void rb_por_periodoClick();
  void AdicionarCampos1Click();
  void ConfiguraCampos1Click();
  void Encerra();
  void AvisaForaDaInstalacao();
  template <typename Rotina>
  void ExecutaNoMotor(Rotina rotina);

  Programa contexto_;
  VistaPrincipal vista_;
  VistaCamposAdicionais frmCamposAdicionais_;
  VistaPastas frmDiretorios_;
  VistaConfiguracao frmConfiguracao_;
  bool criada_ = false;
  bool em_tratamento_ = false;  // um tratador do motor está rodando
  bool cursor_espera_ = false;
};

}  // namespace quiramo::ui_win32
