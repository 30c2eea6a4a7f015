// O diálogo dos campos adicionais no Qt: as linhas marcadas, os botões e o duplo clique chegam
// ao modelo, as listas mostram o que ele diz, a caixa de "Selecione o campo." aparece, e
// "Confirma", "Encerra" e o Esc fecham como ele manda. As regras estão em tests/apresentacao.
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "../apresentacao/dialogos_teste.h"
#include "apoio_janelas.h"
#include "settings/dados_adicionais.h"
#include "ui/painel_botao.h"

using namespace quiramo;
using namespace quiramo::teste;
using quiramo::ui::TfrmCamposAdicionais;

namespace {

const QString kDoc = QStringLiteral("Doc Cancel");
const QString kSaque = QStringLiteral("Valor Saque");
const QString kServico = QStringLiteral("Taxa de Servi\u00e7o");
const QString kEmbarque = QStringLiteral("Taxa de Embarque");
const QString kTerminal = QStringLiteral("Terminal L\u00f3gico");
const QString kProdutos = QStringLiteral("Produtos da Compra");
// Same order as the left list shows, so the tests' row numbers index it: row 1 is Valor Saque, row
// 4 is Terminal Lógico.
const QStringList kSeis{kDoc, kSaque, kServico, kEmbarque, kTerminal, kProdutos};

struct DialogoTeste : CamposTeste<TfrmCamposAdicionais> {
  using CamposTeste::CamposTeste;

  // A failed QVERIFY returns only from this helper, so the calling test keeps running.
  void Abre() {
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
  }

  // Row of the first selected item in the chosen list, or -1 with no selection. It reads the
  // selection, not the current row, which Qt tracks separately.
  int Marcada() const {
    const auto itens = dialogo.ListCamposSelecionados->selectedItems();
    return itens.isEmpty() ? -1 : dialogo.ListCamposSelecionados->row(itens.front());
  }
};

}  // namespace

// Qt Test runs each private slot as one test, in declaration order. Each builds its own
// DialogoTeste, so no choice or message carries over.
class TesteCamposAdicionais : public QObject {
  Q_OBJECT

 private slots:
  void mostraOsSeisCamposNaOrdem();
  void botoesEListasLigadosAoModelo();
  void setasMostramAOrdemEAMarcaDoModelo();
  void aberturaMostraOArquivo();
  void confirmaGravaEFecha();
  void encerraEEscFechamSemGravar();
  void duploCliqueLevaDeUmaListaParaAOutra();
};

void TesteCamposAdicionais::mostraOsSeisCamposNaOrdem() {
  DialogoTeste t;
  QStringList disponiveis;
  for (int i = 0; i < t.dialogo.ListBox1->count(); ++i) {
    disponiveis << t.dialogo.ListBox1->item(i)->text();
  }
  QCOMPARE(disponiveis, kSeis);
  QCOMPARE(t.dialogo.windowTitle(), QStringLiteral("Configure os campos adicionais"));
  QVERIFY(!t.dialogo.windowIcon().isNull());
  QCOMPARE(t.dialogo.bt_todos->text(), QStringLiteral(">>"));
  QCOMPARE(t.dialogo.bt_todos->toolTip(), QStringLiteral("Seleciona todos os campos"));
}

void TesteCamposAdicionais::botoesEListasLigadosAoModelo() {
  DialogoTeste t;
  auto& d = t.dialogo;
  t.Abre();

  // Nothing is marked yet, so this click must raise the warning and move no field.
  QTest::mouseClick(d.bt_selec_um_campo, Qt::LeftButton);
  QCOMPARE(t.ctx.mensagens.mensagens.size(), std::size_t{1});
  QCOMPARE(t.ctx.mensagens.mensagens[0].first, IconeMensagem::Nenhum);
  QCOMPARE(t.ctx.mensagens.mensagens[0].second, std::string("Selecione o campo."));

  d.ListBox1->setCurrentRow(1);
  QCOMPARE(d.Modelo().Estado().ListBox1.marcada, 1);
  QTest::mouseClick(d.bt_selec_um_campo, Qt::LeftButton);
  // Row 1 is still marked: the second click neither repeats Valor Saque nor raises a message, as
  // the count at the end confirms.
  QTest::mouseClick(d.bt_selec_um_campo, Qt::LeftButton);
  d.ListBox1->setCurrentRow(4);
  QTest::mouseClick(d.bt_selec_um_campo, Qt::LeftButton);
  QCOMPARE(d.Escolhidos(), (QStringList{kSaque, kTerminal}));

  d.ListCamposSelecionados->setCurrentRow(0);
  QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
  QCOMPARE(d.Escolhidos(), QStringList{kTerminal});
  // Removing a field leaves the chosen list without a selection, even though Terminal Lógico
  // remains in it.
  QCOMPARE(t.Marcada(), -1);

  // Terminal Lógico is already chosen here; the result must still be the six fields in their
  // standard order, without a duplicate.
  QTest::mouseClick(d.bt_todos, Qt::LeftButton);
  QCOMPARE(d.Escolhidos(), kSeis);
  QTest::mouseClick(d.bt_limpa, Qt::LeftButton);
  QVERIFY(d.Escolhidos().isEmpty());
  // Still the single message from the first click, so none of the later steps warned.
  QCOMPARE(t.ctx.mensagens.mensagens.size(), std::size_t{1});
}

void TesteCamposAdicionais::setasMostramAOrdemEAMarcaDoModelo() {
  // The INI bytes are Windows-1252, where \xe7 is ç; comparing with the Unicode kServico also
  // checks the decoding.
  DialogoTeste t("[DadosAdicionais]\nDoc Cancel=1\nValor Saque=2\nTaxa de Servi\xe7o=3\n");
  auto& d = t.dialogo;
  t.Abre();
  d.ListCamposSelecionados->setCurrentRow(0);
  QTest::mouseClick(d.BitBtn3, Qt::LeftButton);  // o primeiro sobe para o fim
  // Wrapping shifts the other rows instead of swapping the two ends: Doc, Saque, Serviço becomes
  // Saque, Serviço, Doc. The mark follows the moved field from row 0 to row 2.
  QCOMPARE(d.Escolhidos(), (QStringList{kSaque, kServico, kDoc}));
  QCOMPARE(t.Marcada(), 2);
  QTest::mouseClick(d.BitBtn4, Qt::LeftButton);  // o último desce para o topo
  QCOMPARE(d.Escolhidos(), (QStringList{kDoc, kSaque, kServico}));
  QCOMPARE(t.Marcada(), 0);
  // The list keeps the keyboard focus after the arrow clicks.
  QCOMPARE(d.focusWidget(), static_cast<QWidget*>(d.ListCamposSelecionados));
}

void TesteCamposAdicionais::aberturaMostraOArquivo() {
  // The keys are deliberately out of numeric order: Embarque=9 comes before Doc Cancel=1, and the
  // expected list follows the position in the file, not the numbers.
  DialogoTeste t("[DadosAdicionais]\nTaxa de Embarque=9\nDoc Cancel=1\n");
  auto& d = t.dialogo;
  t.Abre();
  QCOMPARE(d.Escolhidos(), (QStringList{kEmbarque, kDoc}));
  QCOMPARE(d.focusWidget(), static_cast<QWidget*>(d.ListBox1));
}

void TesteCamposAdicionais::confirmaGravaEFecha() {
  DialogoTeste t;
  auto& d = t.dialogo;
  t.Abre();
  d.ListBox1->setCurrentRow(2);
  QTest::mouseClick(d.bt_selec_um_campo, Qt::LeftButton);
  d.BitBtn1->Clica();
  QVERIFY(!d.isVisible());
  QCOMPARE(d.result(), int(QDialog::Accepted));
  // Reads the settings back from disk, so it checks what was written and not what the dialog
  // holds. The name must return in Windows-1252.
  QCOMPARE(LeArquivoDadosAdicionais(t.ctx->ref), (DadosAdicionais{"Taxa de Servi\xe7o"}));
}

void TesteCamposAdicionais::encerraEEscFechamSemGravar() {
  DialogoTeste t("[DadosAdicionais]\nValor Saque=1\n");
  auto& d = t.dialogo;
  // Taken before the dialog opens, so the last comparison covers both ways of closing, byte for
  // byte.
  const std::string antes = t.instalacao.Le("config/Converte.ini");
  t.Abre();
  QTest::mouseClick(d.bt_todos, Qt::LeftButton);
  d.BitBtn2->Clica();
  QVERIFY(!d.isVisible());
  QCOMPARE(d.result(), int(QDialog::Rejected));

  t.Abre();
  // The six fields picked before closing are gone: opening again shows the file's single field.
  QCOMPARE(d.Escolhidos(), QStringList{kSaque});
  QTest::mouseClick(d.bt_todos, Qt::LeftButton);
  // The key goes to the list, not to the dialog, so the list must let Esc through for the dialog
  // to close.
  QTest::keyClick(d.ListBox1, Qt::Key_Escape);
  QVERIFY(!d.isVisible());
  QCOMPARE(d.result(), int(QDialog::Rejected));
  QCOMPARE(t.instalacao.Le("config/Converte.ini"), antes);
}

void TesteCamposAdicionais::duploCliqueLevaDeUmaListaParaAOutra() {
  DialogoTeste t;
  auto& d = t.dialogo;
  t.Abre();
  // O primeiro clique do duplo clique, que o QTest não manda sozinho.
  const auto duplo_clique = [](QListWidget& lista, int linha) {
    // visualItemRect uses viewport coordinates, which is why the clicks target the viewport and
    // not the list widget.
    const QPoint ponto = lista.visualItemRect(lista.item(linha)).center();
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {}, ponto);
  };
  duplo_clique(*d.ListBox1, 1);
  duplo_clique(*d.ListBox1, 4);
  duplo_clique(*d.ListBox1, 1);  // já escolhido: não repete
  QCOMPARE(d.Escolhidos(), (QStringList{kSaque, kTerminal}));
  // In the chosen list a double click removes the field: row 0 is Valor Saque, leaving Terminal
  // Lógico.
  duplo_clique(*d.ListCamposSelecionados, 0);
  QCOMPARE(d.Escolhidos(), QStringList{kTerminal});
  // Unlike the button, double clicks on a row never reach the "Selecione o campo." warning here.
  QVERIFY(t.ctx.mensagens.mensagens.empty());
}

QTEST_MAIN(TesteCamposAdicionais)
#include "campos_adicionais_test.moc"
