#include "ui/janelas.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ajuda.h"
#include "app/codigos_saida.h"
#include "app/historico.h"
#include "app/saida_terminal.h"
#include "platform/historico_arquivo.h"
#include "platform/nomes_sistema.h"
#include "platform/relogio.h"
#include "platform/terminal.h"
#include "ui/Convlote.h"
#include "ui/Historico.h"
#include "ui/SelecionaCampos.h"
#include "ui/UConfiguracao.h"
#include "ui/caixas_mensagem.h"
#include "ui/diret.h"
#include "ui/texto_qt.h"

namespace quiramo::ui {

namespace {

// Quem digita "quiramo" numa sessão SSH não tem tela: em vez do abortar do Qt (código 134 e uma
// mensagem em inglês), o motivo e o caminho da linha de comando, e o código da construção sem
// janelas.
[[noreturn]] void SaiSemTela(const std::string& motivo) {
  EscreveNoTerminal(stderr, "Quiramo: n\xe3o h\xe1 tela para abrir a janela (" + motivo + "). " +
                                TextoConverteSemJanela());
  std::_Exit(kSaidaLinhaComandoInvalida);
}

bool Definida(const char* variavel) {
  const char* valor = std::getenv(variavel);
  return valor != nullptr && *valor != '\0';
}

// Nos sistemas de tela X11 ou Wayland, sem nenhuma das duas e sem outra plataforma do Qt escolhida
// (QT_QPA_PLATFORM=offscreen, por exemplo) não há onde abrir a janela.
bool SemTelaNoAmbiente() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  return !Definida("DISPLAY") && !Definida("WAYLAND_DISPLAY") && !Definida("QT_QPA_PLATFORM");
#else
  return false;
#endif
}

std::string TelaDoAmbiente() {
  for (const char* variavel : {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"}) {
    if (Definida(variavel)) return std::string(variavel) + "=" + std::getenv(variavel);
  }
  return "nenhuma";
}

// Enquanto o QApplication nasce, uma falha fatal do Qt é a tela que não conecta (um DISPLAY de uma
// tela que não existe, uma permissão negada). Os avisos dessa hora, em inglês, são os da mesma
// tentativa, e ficam de fora.
void AoAbrirATela(QtMsgType tipo, const QMessageLogContext&, const QString&) {
  if (tipo == QtFatalMsg) SaiSemTela("a conex\xe3o com a tela [" + TelaDoAmbiente() + "] falhou");
}

}  // namespace

int ExecutaJanelas(int argc, char** argv) {
  // A lista vem antes do QApplication, que tira de argv as opções que são dele; os parâmetros
  // entram no motor em Windows-1252, como os da execução sem janela.
  std::vector<std::string> parametros = ArgumentosDoSistema(argc, argv);

  if (SemTelaNoAmbiente()) SaiSemTela("DISPLAY e WAYLAND_DISPLAY n\xe3o est\xe3o definidas");
  qInstallMessageHandler(AoAbrirATela);
  QApplication aplicacao(argc, argv);
  qInstallMessageHandler(nullptr);
  QApplication::setApplicationName(Texto(kTituloMensagens));

  CaixasMensagem caixas;
  RelogioSistema relogio;
  TF_convlote F_convlote(std::move(parametros), relogio, caixas);
  Programa& ctx = F_convlote.Ctx();
  // As conversões da janela e do relógio ficam no histórico, como as da linha de comando; uma
  // falha dele é dita no terminal de onde a janela foi aberta, e a conversão segue.
  SaidaTerminal avisos_historico;
  HistoricoEmArquivo historico(avisos_historico, PastaDoHistorico());
  ctx.servicos.historico = &historico;

  TfrmCamposAdicionais frmCamposAdicionais(ctx);
  TfrmDiretorios frmDiretorios;
  TfrmConfiguracao frmConfiguracao(ctx, F_convlote.Modelo().Timer1(), frmDiretorios);
  F_convlote.LigaDialogos(frmCamposAdicionais, frmConfiguracao);
  TfrmHistorico frmHistorico(PastaDoHistorico());
  F_convlote.LigaHistorico(frmHistorico);
  F_convlote.show();
  return QApplication::exec();
}

}  // namespace quiramo::ui
