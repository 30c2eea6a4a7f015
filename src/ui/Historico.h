#pragma once

#include <optional>
#include <string>

#include "apresentacao/janela_historico.h"
#include "ui/dialogo_modelo.h"

class QLabel;
class QPlainTextEdit;

namespace quiramo::ui {

class PainelBotao;

// A janela "Histórico" no Qt: os controles ligados ao modelo dela (apresentacao::JanelaHistorico).
// Cada abertura é um FormActivate; o Esc e a caixa de fechar valem "Encerra".
class TfrmHistorico : public DialogoDoModelo {
  Q_OBJECT

 public:
  // `pasta` é a do histórico (PastaDoHistorico()).
  explicit TfrmHistorico(std::optional<std::string> pasta, QWidget* pai = nullptr);

  apresentacao::JanelaHistorico& Modelo() { return modelo_; }

  QLabel* lbl_arquivo = nullptr;
  QPlainTextEdit* mem_execucoes = nullptr;
  PainelBotao* bt_encerra = nullptr;

 public slots:
  // Cada slot diz o que faz; ao lado, o tratador do formulário que ele chama no modelo.
  void FormActivate() override;
  void Encerra() override;  // bt_encerraClick

 private:
  void CriaControles();
  void Aplica(const apresentacao::ReacaoHistorico& reacao);
  void Mostra(apresentacao::ControleHistorico controle);

  apresentacao::JanelaHistorico modelo_;
};

}  // namespace quiramo::ui
