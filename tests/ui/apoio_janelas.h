#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../apresentacao/apoio_instalacao.h"
#include "../platform/pasta_atual_teste.h"
#include "platform/mensagens.h"
#include "support/instalacao.h"
#include "support/pasta_temporaria.h"
#include "support/servicos_falsos.h"
#include "ui/Convlote.h"
#include "ui/Historico.h"
#include "ui/SelecionaCampos.h"
#include "ui/UConfiguracao.h"
#include "ui/diret.h"

namespace quiramo::teste {

// As cinco janelas sobre uma instalação de teste, criadas na ordem do programa, com um relógio
// falso (14/09/2026 10:00:00) e as mensagens gravadas. A pasta atual é a do programa enquanto
// o objeto existe.
class JanelasTeste {
 public:
  // `preparo` roda antes da criação da janela principal, para gravar INIs e logs.
  explicit JanelasTeste(const std::function<void(const InstalacaoTeste&)>& preparo = {},
                        std::vector<std::string> parametros = {"quiramo"});

  InstalacaoTeste instalacao;
  PastaAtualTrocada pasta_atual;
  RelogioFalso relogio;
  MensagensComAcao mensagens;
  std::unique_ptr<ui::TF_convlote> janela;
  std::unique_ptr<ui::TfrmCamposAdicionais> campos;
  std::unique_ptr<ui::TfrmDiretorios> diretorios;
  std::unique_ptr<ui::TfrmConfiguracao> configuracao;
  // A janela "Histórico" lê o histórico desta pasta, vazia no começo.
  PastaTemporaria pasta_historico;
  std::unique_ptr<ui::TfrmHistorico> historico;

  Programa& ctx() { return janela->Ctx(); }
};

// Age sobre a próxima janela modal assim que ela abrir (exec() não volta antes de ela fechar);
// `alem_de` é a modal já aberta por baixo dela, quando há. Falha o teste se nenhuma abrir em
// alguns segundos.
void QuandoModalAbrir(std::function<void(QWidget&)> acao, const QWidget* alem_de = nullptr);

}  // namespace quiramo::teste
