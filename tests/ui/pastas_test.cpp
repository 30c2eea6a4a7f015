// O seletor de pastas: a lista mostra a pasta aberta com as de cima e as de dentro, o duplo
// clique abre, "Ok" entrega a pasta aberta (não a marcada), "Cancelar" e a caixa de fechar não
// entregam nada, e as unidades são os volumes montados.
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QStorageInfo>
#include <QTest>
#include <QTimer>

#include "apoio_janelas.h"
#include "support/pasta_temporaria.h"
#include "ui/lista_pastas.h"
#include "ui/painel_botao.h"

using namespace quiramo;
using namespace quiramo::teste;
using quiramo::ui::TfrmDiretorios;

namespace {

// Uma árvore pequena: <tmp>/raiz com as subpastas "b", "A2" e "a1" (e um arquivo, que não
// aparece).
struct ArvoreTeste {
  ArvoreTeste() {
    QDir base(QString::fromStdString(pasta.Caminho()));
    base.mkpath(QStringLiteral("raiz/b/dentro"));
    base.mkpath(QStringLiteral("raiz/A2"));
    base.mkpath(QStringLiteral("raiz/a1"));
    QFile arquivo(base.filePath(QStringLiteral("raiz/log_0914.dat")));
    arquivo.open(QIODevice::WriteOnly);
    raiz = QDir(base.filePath(QStringLiteral("raiz"))).canonicalPath();
  }
  QString Sub(const QString& nome) const { return QDir::toNativeSeparators(raiz + '/' + nome); }

  PastaTemporaria pasta;
  QString raiz;
};

QStringList PastasDasLinhas(const ui::ListaPastas& lista) {
  QStringList pastas;
  for (int i = 0; i < lista.count(); ++i) pastas << lista.PastaDaLinha(i);
  return pastas;
}

int LinhaDe(const ui::ListaPastas& lista, const QString& pasta) {
  return PastasDasLinhas(lista).indexOf(pasta);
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
  void comecaNaPastaAtual();
  void listaMostraAsDeCimaEAsDeDentro();
  void okDaAPastaAbertaNaoAMarcada();
  void cancelarEFecharNaoEntregam();
  void unidadeAbreARaizDoVolume();
  void enterAbreAMarcadaEOCaminhoTemPastasAbertas();
};

void TestePastas::comecaNaPastaAtual() {
  ArvoreTeste arvore;
  PastaAtualTemporaria atual(arvore.raiz.toStdString() + "/b");
  TfrmDiretorios seletor;
  QCOMPARE(seletor.PastaAberta(), arvore.Sub(QStringLiteral("b")));
  // A unidade mostrada é a do volume da pasta aberta.
  QCOMPARE(seletor.drive->currentData().toString(), QStorageInfo(arvore.raiz).rootPath());
  // A janela não tem legenda; um título vazio a barra da janela troca pelo nome do programa.
  QVERIFY(!seletor.windowTitle().isEmpty());
  QVERIFY(seletor.windowTitle().trimmed().isEmpty());
}

void TestePastas::listaMostraAsDeCimaEAsDeDentro() {
  ArvoreTeste arvore;
  ui::ListaPastas lista;
  QVERIFY(lista.AbrePasta(arvore.raiz));

  QStringList esperada;
  QDir acima(arvore.raiz);
  esperada.prepend(QDir::toNativeSeparators(acima.absolutePath()));
  while (acima.cdUp()) esperada.prepend(QDir::toNativeSeparators(acima.absolutePath()));
  const int linha_aberta = esperada.size() - 1;
  // As de dentro sem distinguir maiúsculas; arquivos não entram.
  esperada << arvore.Sub(QStringLiteral("a1")) << arvore.Sub(QStringLiteral("A2"))
           << arvore.Sub(QStringLiteral("b"));
  QCOMPARE(PastasDasLinhas(lista), esperada);
  QCOMPARE(lista.currentRow(), linha_aberta);
  // Cada nível fica um degrau mais para dentro.
  QVERIFY(lista.item(linha_aberta + 1)->text().startsWith(QString(2 * (linha_aberta + 1), ' ')));

  // Uma pasta que não existe deixa tudo como estava.
  QVERIFY(!lista.AbrePasta(arvore.raiz + QStringLiteral("/nao_existe")));
  QCOMPARE(PastasDasLinhas(lista), esperada);
}

void TestePastas::okDaAPastaAbertaNaoAMarcada() {
  ArvoreTeste arvore;
  TfrmDiretorios seletor;
  seletor.diret->AbrePasta(arvore.raiz);

  // Um clique só marca "b": "Ok" entrega a pasta aberta.
  const int resultado = Executa(seletor, [&] {
    auto& lista = *seletor.diret;
    const int linha_b = LinhaDe(lista, arvore.Sub(QStringLiteral("b")));
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {},
                      lista.visualItemRect(lista.item(linha_b)).center());
    QCOMPARE(lista.currentRow(), linha_b);
    seletor.bt_ok->Clica();
  });
  QCOMPARE(resultado, int(QDialog::Accepted));
  QCOMPARE(seletor.PastaAberta(), QDir::toNativeSeparators(arvore.raiz));

  // O duplo clique abre "b"; entre uma abertura e outra o seletor fica nela.
  Executa(seletor, [&] {
    auto& lista = *seletor.diret;
    const int linha_b = LinhaDe(lista, arvore.Sub(QStringLiteral("b")));
    QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {},
                       lista.visualItemRect(lista.item(linha_b)).center());
    seletor.bt_ok->Clica();
  });
  QCOMPARE(seletor.PastaAberta(), arvore.Sub(QStringLiteral("b")));
  QVERIFY(LinhaDe(*seletor.diret, arvore.Sub(QStringLiteral("b/dentro"))) >= 0);
}

void TestePastas::cancelarEFecharNaoEntregam() {
  ArvoreTeste arvore;
  TfrmDiretorios seletor;
  QCOMPARE(Executa(seletor, [&] { seletor.bt_cancelar->Clica(); }), int(QDialog::Rejected));
  QCOMPARE(Executa(seletor, [&] { seletor.close(); }), int(QDialog::Rejected));
}

void TestePastas::unidadeAbreARaizDoVolume() {
  ArvoreTeste arvore;
  TfrmDiretorios seletor;
  seletor.diret->AbrePasta(arvore.raiz);
  QVERIFY(seletor.drive->count() > 0);
  const int barra = seletor.drive->findData(QStringLiteral("/"));
  QVERIFY(barra >= 0);

  seletor.drive->setCurrentIndex(barra);
  emit seletor.drive->activated(barra);
  QCOMPARE(seletor.PastaAberta(), QStringLiteral("/"));
  QCOMPARE(seletor.diret->currentRow(), 0);
}

void TestePastas::enterAbreAMarcadaEOCaminhoTemPastasAbertas() {
  ArvoreTeste arvore;
  TfrmDiretorios seletor;
  auto& lista = *seletor.diret;
  lista.AbrePasta(arvore.raiz);
  const int linha_b = LinhaDe(lista, arvore.Sub(QStringLiteral("b")));
  const int linha_raiz = LinhaDe(lista, QDir::toNativeSeparators(arvore.raiz));
  // A pasta aberta e as de cima têm a figura da pasta aberta; as subpastas, a da fechada.
  const QImage aberta = lista.item(linha_raiz)->icon().pixmap(16, 16).toImage();
  const QImage fechada = lista.item(linha_b)->icon().pixmap(16, 16).toImage();
  QVERIFY(aberta != fechada);
  QCOMPARE(lista.item(0)->icon().pixmap(16, 16).toImage(), aberta);

  lista.setCurrentRow(linha_b);
  QTest::keyClick(&lista, Qt::Key_Return);
  QCOMPARE(seletor.PastaAberta(), arvore.Sub(QStringLiteral("b")));
}

QTEST_MAIN(TestePastas)
#include "pastas_test.moc"
