#pragma once

#include <string>
#include <vector>

#include "platform/datas.h"

namespace quiramo {

// O que o condutor da conversão lê e muda na janela principal: a escolha dia/período, os
// seletores de data, os rótulos de geração e o cursor. A janela o implementa; a linha de comando
// e os testes usam PainelMemoria.
class PainelConversao {
 public:
  virtual ~PainelConversao() = default;

  virtual bool PorPeriodo() const = 0;  // rb_por_periodo selecionado
  // Selecionar por código tem o efeito do clique (rb_por_diaClick, rb_por_periodoClick).
  virtual void SelecionaPorDia() = 0;
  virtual void SelecionaPorPeriodo() = 0;

  virtual Data DataDia() const = 0;  // cb_nome_arq
  virtual void DefineDataDia(const Data& data) = 0;
  virtual Data DataInicial() const = 0;  // cb_nome_arq_ini
  virtual void DefineDataInicial(const Data& data) = 0;
  virtual Data DataFinal() const = 0;  // cb_nome_arq_fim
  virtual void DefineDataFinal(const Data& data) = 0;

  virtual void MostraGeracao(bool visivel) = 0;                // Label5 e lbl_arquivo
  virtual void DefineArquivo(const std::string& caminho) = 0;  // legenda de lbl_arquivo
  // O log que o pedido está lendo e o seu dia ("DD/MM"), para o usuário saber onde ele está
  // num período longo.
  virtual void DefineLogLido(const std::string& dia, const std::string& log) = 0;
  virtual void CursorEspera(bool espera) = 0;
};

// Um painel sem janela: guarda os valores e ignora o que é só visual.
class PainelMemoria : public PainelConversao {
 public:
  bool PorPeriodo() const override { return por_periodo; }
  void SelecionaPorDia() override { por_periodo = false; }
  void SelecionaPorPeriodo() override {
    por_periodo = true;
    data_inicial = data_final = data_abertura;
  }
  Data DataDia() const override { return data_dia; }
  void DefineDataDia(const Data& data) override { data_dia = data; }
  Data DataInicial() const override { return data_inicial; }
  void DefineDataInicial(const Data& data) override { data_inicial = data; }
  Data DataFinal() const override { return data_final; }
  void DefineDataFinal(const Data& data) override { data_final = data; }
  void MostraGeracao(bool visivel) override { gerando_visivel = visivel; }
  void DefineArquivo(const std::string& caminho) override { arquivo = caminho; }
  void DefineLogLido(const std::string& dia, const std::string& log) override {
    logs_lidos.push_back(dia + " " + log);
  }
  void CursorEspera(bool espera) override { cursor_espera = espera; }

  bool por_periodo = false;
  Data data_abertura;
  Data data_dia;
  Data data_inicial;
  Data data_final;
  bool gerando_visivel = false;
  std::string arquivo;
  std::vector<std::string> logs_lidos;  // "DD/MM caminho", na ordem da leitura
  bool cursor_espera = false;
};

}  // namespace quiramo
