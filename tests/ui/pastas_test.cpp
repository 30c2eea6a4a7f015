// O seletor de pastas no Qt: a lista e as unidades mostram o modelo (com as figuras da pasta
// aberta e da fechada), o clique marca, o duplo clique e o Enter abrem, a unidade escolhida abre
// a raiz, e "Ok", "Cancelar" e a caixa de fechar fecham como devem. As regras estão em
// tests/apresentacao.
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "apoio_janelas.h"
#include "platform/caminhos.h"
#include "support/pasta_temporaria.h"
#include "ui/lista_pastas.h"
#include "ui/painel_botao.h"
#include "ui/texto_qt.h"

using namespace quiramo;
using namespace quiramo::teste;
using quiramo::ui::TfrmDiretorios;

namespace {

// Uma árvore pequena: <tmp>/raiz com as subpastas "b" (com "dentro"), "A2" e "a1".
struct ArvoreTeste {
  ArvoreTeste() {
    QDir base(QString::fromStdString(pasta.Caminho()));
    base.mkpath(QStringLiteral("raiz/b/dentro"));
    base.mkpath(QStringLiteral("raiz/A2"));
    base.mkpath(QStringLiteral("raiz/a1"));
    raiz = QDir(base.filePath(QStringLiteral("raiz"))).canonicalPath().toStdString();
  }
  std::string Sub(const std::string& nome) const { return JuntaCaminho(raiz, nome); }

  PastaTemporaria pasta;
  std::string raiz;
};

int LinhaDe(const TfrmDiretorios& seletor, const std::string& pasta) {
  const auto& linhas = seletor.Modelo().Estado().diret.linhas;
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    if (linhas[i].caminho == pasta) return static_cast<int>(i);
  }
  return -1;
}

// Roda o seletor como o diálogo de configuração o roda e devolve o resultado de exec().
int Executa(TfrmDiretorios& seletor, std::function<void()> acao) {
  QuandoModalAbrir([acao = std::move(acao)](QWidget&) { acao(); });
  return seletor.exec();
}

}  // namespace

class TestePastas : public QObject {
  Q_OBJECT

 private slots:
  void mostraAsLinhasEAsUnidadesDoModelo();
  void cliqueMarcaDuploCliqueAbreEOkEntregaAAberta();
  void cancelarEFecharNaoEntregam();
  void unidadeEscolhidaAbreARaiz();
  void enterAbreAMarcada();
};

void TestePastas::mostraAsLinhasEAsUnidadesDoModelo() {
  ArvoreTeste arvore;
  PastaAtualTrocada atual(arvore.Sub("b"));
  TfrmDiretorios seletor;
  QCOMPARE(seletor.PastaAberta(), ui::Texto(arvore.Sub("b")));
  // A janela não tem legenda; um título vazio a barra da janela troca pelo nome do programa.
  QVERIFY(!seletor.windowTitle().isEmpty());
  QVERIFY(seletor.windowTitle().trimmed().isEmpty());

  const auto& estado = seletor.Modelo().Estado();
  QCOMPARE(seletor.drive->count(), static_cast<int>(estado.drive.unidades.size()));
  QCOMPARE(seletor.drive->currentIndex(), estado.drive.marcada);
  QCOMPARE(seletor.diret->count(), static_cast<int>(estado.diret.linhas.size()));
  QCOMPARE(seletor.diret->currentRow(), estado.diret.marcada);
  for (int i = 0; i < seletor.diret->count(); ++i) {
    QCOMPARE(seletor.diret->item(i)->text(),
             ui::Texto(estado.diret.linhas[static_cast<std::size_t>(i)].texto));
  }
  // A pasta aberta e as de cima têm a figura da pasta aberta; as subpastas, a da fechada.
  const int linha_aberta = estado.diret.marcada;
  const QImage aberta = seletor.diret->item(linha_aberta)->icon().pixmap(16, 16).toImage();
  const QImage fechada = seletor.diret->item(linha_aberta + 1)->icon().pixmap(16, 16).toImage();
  QVERIFY(aberta != fechada);
  QCOMPARE(seletor.diret->item(0)->icon().pixmap(16, 16).toImage(), aberta);
}

void TestePastas::cliqueMarcaDuploCliqueAbreEOkEntregaAAberta() {
  ArvoreTeste arvore;
  TfrmDiretorios seletor;
  seletor.AbrePasta(arvore.raiz);

  const int resultado = Executa(seletor, [&] {
    auto& lista = *seletor.diret;
    const int linha_b = LinhaDe(seletor, arvore.Sub("b"));
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {},
                      lista.visualItemRect(lista.item(linha_b)).center());
    QCOMPARE(seletor.Modelo().Estado().diret.marcada, linha_b);
    seletor.bt_ok->Clica();
  });
  QCOMPARE(resultado, int(QDialog::Accepted));
  QCOMPARE(seletor.PastaAberta(), ui::Texto(arvore.raiz));

  Executa(seletor, [&] {
    auto& lista = *seletor.diret;
    const int linha_b = LinhaDe(seletor, arvore.Sub("b"));
    QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {},
                       lista.visualItemRect(lista.item(linha_b)).center());
    seletor.bt_ok->Clica();
  });
  QCOMPARE(seletor.PastaAberta(), ui::Texto(arvore.Sub("b")));
  const int dentro = LinhaDe(seletor, JuntaCaminho(arvore.Sub("b"), "dentro"));
  QVERIFY(dentro >= 0);
  QCOMPARE(seletor.diret->item(dentro)->text().trimmed(), QStringLiteral("dentro"));
}

void TestePastas::cancelarEFecharNaoEntregam() {
  ArvoreTeste arvore;
  TfrmDiretorios seletor;
  QCOMPARE(Executa(seletor, [&] { seletor.bt_cancelar->Clica(); }), int(QDialog::Rejected));
  QCOMPARE(Executa(seletor, [&] { seletor.close(); }), int(QDialog::Rejected));
}

void TestePastas::unidadeEscolhidaAbreARaiz() {
  ArvoreTeste arvore;
  TfrmDiretorios seletor;
  seletor.AbrePasta(arvore.raiz);
  QVERIFY(seletor.drive->count() > 0);
  const int barra = seletor.drive->findText(QStringLiteral("/"));
  QVERIFY(barra >= 0);

  seletor.drive->setCurrentIndex(barra);
  emit seletor.drive->activated(barra);
  QCOMPARE(seletor.PastaAberta(), QStringLiteral("/"));
  QCOMPARE(seletor.diret->currentRow(), 0);
  QCOMPARE(seletor.diret->item(0)->text(), QStringLiteral("/"));
}

void TestePastas::enterAbreAMarcada() {
  ArvoreTeste arvore;
  TfrmDiretorios seletor;
  seletor.AbrePasta(arvore.raiz);
  auto& lista = *seletor.diret;
  lista.setCurrentRow(LinhaDe(seletor, arvore.Sub("b")));
  QTest::keyClick(&lista, Qt::Key_Return);
  QCOMPARE(seletor.PastaAberta(), ui::Texto(arvore.Sub("b")));
}

QTEST_MAIN(TestePastas)
#include "pastas_test.moc"
