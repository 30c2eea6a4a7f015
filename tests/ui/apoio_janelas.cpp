/*
 * Builds the set of program windows over a test installation, and lets a test act on a modal
 * dialog while exec() blocks the caller. Each window is created after what it borrows, then wired
 * to the main one.
 */
#include "apoio_janelas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

namespace quiramo::teste {

JanelasTeste::JanelasTeste(const std::function<void(const InstalacaoTeste&)>& preparo,
                           std::vector<std::string> parametros)
    : pasta_atual(Preparada(instalacao, preparo).PastaPrograma()) {
  // First of the windows, because ctx() dereferences janela and the configuration dialog borrows
  // its timer.
  janela = std::make_unique<ui::TF_convlote>(std::move(parametros), relogio, mensagens);
  campos = std::make_unique<ui::TfrmCamposAdicionais>(ctx());
  diretorios = std::make_unique<ui::TfrmDiretorios>();
  configuracao =
      std::make_unique<ui::TfrmConfiguracao>(ctx(), janela->Modelo().Timer1(), *diretorios);
  janela->LigaDialogos(*campos, *configuracao);
  historico = std::make_unique<ui::TfrmHistorico>(pasta_historico.Caminho());
  janela->LigaHistorico(*historico);
}

void QuandoModalAbrir(std::function<void(QWidget&)> acao, const QWidget* alem_de) {
  auto* espera = new QTimer(qApp);
  auto inicio = std::make_shared<QElapsedTimer>();
  inicio->start();
  espera->setInterval(10);
  QObject::connect(espera, &QTimer::timeout, [espera, inicio, alem_de, acao = std::move(acao)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != alem_de && modal->isVisible()) {
      // Stopped before the action runs: an action that processes events would otherwise let the
      // timer fire again and repeat it.
      espera->stop();
      espera->deleteLater();
      acao(*modal);
    } else if (inicio->elapsed() > 5000) {
      // Polling every 10 ms ends after 5 seconds.
      espera->stop();
      espera->deleteLater();
      QTest::qFail("nenhuma janela modal abriu", __FILE__, __LINE__);
    }
  });
  espera->start();
}

}  // namespace quiramo::teste
