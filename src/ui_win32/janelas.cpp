#include "ui_win32/janelas.h"

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "app/codigos_saida.h"
#include "app/historico.h"
#include "app/inicio.h"
#include "platform/historico_arquivo.h"
#include "platform/nomes_sistema.h"
#include "platform/relogio.h"
#include "ui_win32/caixas_mensagem.h"
#include "ui_win32/convlote.h"
#include "ui_win32/diret.h"
#include "ui_win32/historico.h"
#include "ui_win32/seleciona_campos.h"
#include "ui_win32/uconfiguracao.h"

namespace quiramo::ui_win32 {

namespace {

int LacoDeMensagens(HWND principal) {
  MSG mensagem;
  while (::GetMessageW(&mensagem, nullptr, 0, 0) > 0) {
    // O gerenciador de diálogos dá à janela principal o Tab, as setas entre os rádios e o Enter
    // nos painéis, como nos diálogos.
    if (::IsDialogMessageW(principal, &mensagem)) continue;
    ::TranslateMessage(&mensagem);
    ::DispatchMessageW(&mensagem);
  }
  return static_cast<int>(mensagem.wParam);
}

}  // namespace

int ExecutaJanelas(int argc, char** argv) {
  // Os parâmetros entram no motor em Windows-1252, como os da execução sem janela.
  std::vector<std::string> parametros = ArgumentosDoSistema(argc, argv);

  INITCOMMONCONTROLSEX controles{sizeof(INITCOMMONCONTROLSEX),
                                 ICC_STANDARD_CLASSES | ICC_DATE_CLASSES | ICC_PROGRESS_CLASS |
                                     ICC_BAR_CLASSES | ICC_TAB_CLASSES};
  ::InitCommonControlsEx(&controles);

  CaixasMensagem caixas;
  RelogioSistema relogio;
  TF_convlote F_convlote(std::move(parametros), relogio, caixas);
  Programa& ctx = F_convlote.Ctx();
  const bool sem_janela = ctx.opcoes.linha.converte_sem_janela;
  // As conversões da janela e do relógio ficam no histórico, como as da linha de comando. A
  // janela não tem saída de erro: uma falha dele fica na linha de status, e a conversão segue.
  HistoricoEmArquivo historico(sem_janela ? caixas : F_convlote.Modelo().AvisosDoHistorico(),
                               PastaDoHistorico());
  ctx.servicos.historico = &historico;
  // Com dois ou mais parâmetros a conversão roda uma vez e o processo termina antes de os
  // diálogos existirem, sem mostrar a janela.
  if (sem_janela) return ExecutaLinhaComando(ctx);
  if (!F_convlote.Criada()) {
    caixas.Mostra(IconeMensagem::Erro, "N\xe3o foi poss\xedvel abrir a janela do Quiramo.");
    return kSaidaPedidoAbandonado;
  }

  TfrmCamposAdicionais frmCamposAdicionais(ctx);
  TfrmDiretorios frmDiretorios;
  TfrmConfiguracao frmConfiguracao(ctx, F_convlote.Modelo().Timer1(), frmDiretorios);
  F_convlote.LigaDialogos(frmCamposAdicionais, frmConfiguracao);
  TfrmHistorico frmHistorico(PastaDoHistorico(), ctx.servicos.mensagens);
  F_convlote.LigaHistorico(frmHistorico);
  F_convlote.Exibe();
  return LacoDeMensagens(F_convlote.Janela());
}

}  // namespace quiramo::ui_win32
