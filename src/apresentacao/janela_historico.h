#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "apresentacao/controles.h"
#include "apresentacao/reacao.h"

namespace quiramo::apresentacao {

// Os controles da janela do histórico (TfrmHistorico).
enum class ControleHistorico {
  frmHistorico,   // a própria janela: a legenda
  lbl_arquivo,    // de que arquivo vêm as conversões
  mem_execucoes,  // as conversões, a mais recente primeiro
  bt_encerra,     // "Encerra" (Tag 1)
};

struct EstadoHistorico {
  Rotulo frmHistorico;
  Rotulo lbl_arquivo;
  TextoSoLeitura mem_execucoes;
  Rotulo bt_encerra;
};

using ReacaoHistorico = Reacao<ControleHistorico>;

std::vector<ControleHistorico> ControlesHistorico();

// As regras da janela "Histórico", sem toolkit: as últimas conversões do histórico (da janela, do
// relógio e da linha de comando), como `quiramo --historico` as conta, a mais recente no alto, só
// para ler. Cada abertura relê o arquivo.
//
// O front-end mostra o estado, chama FormActivate a cada abertura e aplica a reação (reacao.h);
// "Encerra", o Esc e a caixa de fechar chamam bt_encerraClick.
class JanelaHistorico {
 public:
  // Quantas conversões a janela mostra: as de umas semanas de gerações diárias.
  static constexpr std::size_t kConversoes = 50;

  // `pasta` é a do histórico (PastaDoHistorico()); nullopt quando o ambiente não dá nenhuma.
  explicit JanelaHistorico(std::optional<std::string> pasta);

  const EstadoHistorico& Estado() const { return estado_; }

  ReacaoHistorico FormActivate();
  ReacaoHistorico bt_encerraClick();

 private:
  template <typename Regra>
  ReacaoHistorico Acao(Regra regra);

  std::optional<std::string> pasta_;
  EstadoHistorico estado_;
  EstadoHistorico visto_;
};

}  // namespace quiramo::apresentacao
