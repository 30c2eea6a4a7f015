// Fotografa as cinco janelas no seu estado principal, sobre uma instalação de teste, para o
// README: capturas_janelas <pasta de saída>. Roda sem tela (QT_QPA_PLATFORM=offscreen).
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "apoio_janelas.h"
#include "app/historico.h"
#include "ui/lista_pastas.h"
#include "ui/painel_botao.h"

using namespace quiramo;
using namespace quiramo::teste;

namespace {

bool Grava(QWidget& janela, const QDir& pasta, const char* nome) {
  janela.show();
  if (!QTest::qWaitForWindowExposed(&janela)) return false;
  QTest::qWait(100);
  const QString caminho = pasta.filePath(QString::fromLatin1(nome));
  const bool gravou = janela.grab().save(caminho);
  std::printf("%s %s\n", gravou ? "gravada" : "FALHOU", caminho.toUtf8().constData());
  return gravou;
}

// `rede` é a Rede_Especifica: a janela principal sai no modo padrão e a configuração na
// arrumação Stone, a mais cheia.
void GravaConfiguracaoDaFoto(const InstalacaoTeste& inst, const std::string& rede) {
  GravaConfiguracao(
      inst,
      "Empresa=\nIncluirAnoLancamento=1\nDesprezaRegInvalido=1\nDataRedeLocal=0\n"
      "IncluirRedeAutoriz=1\nIncluirCNPJ=0\nNsu_host_tam12=0\nGerarAutomaticamente=1\n"
      "HorarioAutomatico=06:30:00\nRede_Especifica=" +
          rede + "\n");
}

void PreparaInstalacao(const InstalacaoTeste& inst) {
  inst.CriaPasta("log/empresas/00000001");
  GravaConfiguracaoDaFoto(inst, "");
  inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
  inst.GravaIni("config/Converte.ini",
                "[DadosAdicionais]\nDoc Cancel=1\nValor Saque=2\nTerminal L\xf3gico=3\n");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication aplicacao(argc, argv);
  // Absoluta: as janelas de teste mudam a pasta atual para a da instalação.
  const QDir pasta(
      QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs")).absolutePath());
  if (!pasta.exists()) {
    std::fprintf(stderr,
                 "pasta de sa\xc3\xad"
                 "da inexistente\n");
    return 2;
  }

  JanelasTeste t(PreparaInstalacao);
  t.janela->Timer1().stop();
  // O histórico da janela "Histórico" tem a geração automática abaixo.
  MensagensGravadas avisos;
  HistoricoEmArquivo historico(avisos, t.pasta_historico.Caminho());
  t.ctx().servicos.historico = &historico;
  // A janela depois da geração automática das 06:30, com o foco no "Gera Arquivo".
  t.relogio.agora = {6, 30, 0};
  t.janela->ToqueDoRelogio();
  t.janela->show();
  t.janela->activateWindow();
  t.janela->ok->setFocus();
  bool tudo = Grava(*t.janela, pasta, "janela_principal.png");
  GravaConfiguracaoDaFoto(t.instalacao, "265");
  tudo = Grava(*t.configuracao, pasta, "configuracao.png") && tudo;
  t.configuracao->hide();
  t.campos->ListBox1->setCurrentRow(1);
  tudo = Grava(*t.campos, pasta, "campos_adicionais.png") && tudo;
  t.campos->hide();
  t.diretorios->AbrePasta(t.instalacao.Raiz());
  tudo = Grava(*t.diretorios, pasta, "pastas.png") && tudo;
  t.diretorios->hide();
  tudo = Grava(*t.historico, pasta, "historico.png") && tudo;
  return tudo ? 0 : 1;
}
