#include "ui/janelas.h"

#include <QApplication>
#include <string>
#include <vector>

#include "app/inicio.h"
#include "platform/nomes_sistema.h"
#include "platform/relogio.h"
#include "ui/Convlote.h"
#include "ui/SelecionaCampos.h"
#include "ui/UConfiguracao.h"
#include "ui/caixas_mensagem.h"
#include "ui/diret.h"
#include "ui/texto_qt.h"

namespace quiramo::ui {

int ExecutaJanelas(int argc, char** argv) {
  // A lista vem antes do QApplication, que tira de argv as opções que são dele; os parâmetros
  // entram no motor em Windows-1252, como os da execução sem janela.
  std::vector<std::string> parametros = ArgumentosDoSistema(argc, argv);

  QApplication aplicacao(argc, argv);
  QApplication::setApplicationName(Texto(kTituloMensagens));

  CaixasMensagem caixas;
  RelogioSistema relogio;
  TF_convlote F_convlote(std::move(parametros), relogio, caixas);
  Programa& ctx = F_convlote.Ctx();
  // Com dois ou mais parâmetros a conversão roda uma vez e o processo termina antes de os
  // diálogos existirem, sem mostrar a janela.
  if (ctx.opcoes.linha.converte_sem_janela) return ExecutaLinhaComando(ctx);

  TfrmCamposAdicionais frmCamposAdicionais(ctx);
  TfrmDiretorios frmDiretorios;
  TfrmConfiguracao frmConfiguracao(ctx, F_convlote.Modelo().Timer1(), frmDiretorios);
  F_convlote.LigaDialogos(frmCamposAdicionais, frmConfiguracao);
  F_convlote.show();
  return QApplication::exec();
}

}  // namespace quiramo::ui
