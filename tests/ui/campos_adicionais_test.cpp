// O diálogo dos campos adicionais: acrescentar, tirar, todos, limpar, subir e descer, a
// releitura de Converte.ini a cada abertura e o "Confirma" que grava a lista na ordem escolhida.
#include <QListWidget>
#include <QPushButton>
#include <QTest>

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
// The row order of ListBox1. The tests pick fields by index, so row 1 is kSaque, row 2 is kServico
// and row 4 is kTerminal; a change of order here moves those picks too.
const QStringList kSeis{kDoc, kSaque, kServico, kEmbarque, kTerminal, kProdutos};

// The dialog over its own installation. The members are built in declaration order: instalacao
// first, then pasta_atual, whose initializer writes the INI and enters the program folder, then
// ctx and dialogo. Destruction runs backwards, so the old directory is back before instalacao goes
// away. Reordering the members breaks both.
struct DialogoTeste {
  explicit DialogoTeste(const std::string& converte_ini = {})
      : pasta_atual(Prepara(instalacao, converte_ini)), ctx(instalacao), dialogo(*ctx) {}

  // An empty text writes no file at all, so the default constructor tests an installation without
  // a Converte.ini of its own making.
  static std::string Prepara(const InstalacaoTeste& inst, const std::string& ini) {
    if (!ini.empty()) inst.GravaIni("config/Converte.ini", ini);
    return inst.PastaPrograma();
  }

  // A failed QVERIFY returns from Abre alone; the failure is recorded, but the calling test goes
  // on to its next line.
  void Abre() {
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
  }

  // Põe a lista escolhida direto, sem passar pelo arquivo.
  void Escolhidos(const QStringList& campos, int marcada) {
    dialogo.ListCamposSelecionados->clear();
    dialogo.ListCamposSelecionados->addItems(campos);
    if (marcada >= 0) dialogo.ListCamposSelecionados->setCurrentRow(marcada);
  }

  // Reads the selection and not the current row, because a list can keep a current row with
  // nothing selected. Gives -1 when nothing is marked, the same value Escolhidos takes for no
  // mark.
  int Marcada() const {
    const auto itens = dialogo.ListCamposSelecionados->selectedItems();
    return itens.isEmpty() ? -1 : dialogo.ListCamposSelecionados->row(itens.front());
  }

  std::string Converte() const { return instalacao.Caminho("config/Converte.ini"); }

  InstalacaoTeste instalacao;
  PastaAtualTemporaria pasta_atual;
  ProgramaTeste ctx;
  TfrmCamposAdicionais dialogo;
};

}  // namespace

class TesteCamposAdicionais : public QObject {
  Q_OBJECT

 private slots:
  void mostraOsSeisCamposNaOrdem();
  void acrescentaUmCampoUmaVezSo();
  void tiraOMarcadoETodosELimpa();
  void sobeEDesceDandoAVolta_data();
  void sobeEDesceDandoAVolta();
  void aberturaLeOArquivoNaOrdemDele();
  void confirmaGravaAOrdemEscolhida();
  void encerraDescartaOQueMudou();
  void confirmaQueNaoGravaDeixaODialogoAberto();
  void duploCliqueLevaDeUmaListaParaAOutra();
  void escEncerraSemGravar();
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
}

void TesteCamposAdicionais::acrescentaUmCampoUmaVezSo() {
  DialogoTeste t;
  auto& d = t.dialogo;
  t.Abre();

  // No row of ListBox1 has been chosen yet, so the click must produce the message and leave the
  // list empty.
  QTest::mouseClick(d.bt_selec_um_campo, Qt::LeftButton);
  QCOMPARE(t.ctx.mensagens.mensagens.size(), std::size_t{1});
  QCOMPARE(t.ctx.mensagens.mensagens[0].first, IconeMensagem::Nenhum);
  QCOMPARE(t.ctx.mensagens.mensagens[0].second, std::string("Selecione o campo."));
  QCOMPARE(d.ListCamposSelecionados->count(), 0);

  // Row 1 is clicked twice and row 4 once, giving two fields. The message count stays at 1 from
  // the first click, which shows that a repeated field is ignored silently.
  d.ListBox1->setCurrentRow(1);
  QTest::mouseClick(d.bt_selec_um_campo, Qt::LeftButton);
  QTest::mouseClick(d.bt_selec_um_campo, Qt::LeftButton);
  d.ListBox1->setCurrentRow(4);
  QTest::mouseClick(d.bt_selec_um_campo, Qt::LeftButton);
  QCOMPARE(d.Escolhidos(), (QStringList{kSaque, kTerminal}));
  QCOMPARE(t.ctx.mensagens.mensagens.size(), std::size_t{1});
}

void TesteCamposAdicionais::tiraOMarcadoETodosELimpa() {
  DialogoTeste t;
  auto& d = t.dialogo;
  t.Abre();

  // Row 1 is marked, so kDoc is the one that leaves.
  t.Escolhidos({kTerminal, kDoc, kEmbarque}, 1);
  QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
  QCOMPARE(d.Escolhidos(), (QStringList{kTerminal, kEmbarque}));
  // Depois de tirar, nada fica marcado: um segundo "<" não leva o vizinho.
  QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
  QCOMPARE(d.Escolhidos(), (QStringList{kTerminal, kEmbarque}));

  // The list still holds kTerminal and kEmbarque at this point. The result must be the six fields
  // in their standard order, with neither of those two repeated or kept in front.
  QTest::mouseClick(d.bt_todos, Qt::LeftButton);
  QCOMPARE(d.Escolhidos(), kSeis);
  QTest::mouseClick(d.bt_limpa, Qt::LeftButton);
  QVERIFY(d.Escolhidos().isEmpty());
  QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);  // lista vazia: nada acontece
  QVERIFY(d.Escolhidos().isEmpty());
}

void TesteCamposAdicionais::sobeEDesceDandoAVolta_data() {
  QTest::addColumn<QStringList>("antes");
  QTest::addColumn<int>("marcada");
  QTest::addColumn<bool>("sobe");
  QTest::addColumn<QStringList>("depois");
  QTest::addColumn<int>("marcada_depois");

  // In these rows -1 stands for no mark, both before and after the click. The mark follows the
  // field that moved: kSaque going down from row 1 ends marked on row 2.
  const QStringList tres{kDoc, kSaque, kServico};
  QTest::newRow("sobe do meio") << tres << 1 << true << QStringList{kSaque, kDoc, kServico} << 0;
  // The wrap is a rotation, not a swap of the two ends: kDoc goes last and the others move up one,
  // giving kSaque, kServico, kDoc. A swap would have given kServico, kSaque, kDoc.
  QTest::newRow("o primeiro sobe para o fim")
      << tres << 0 << true << QStringList{kSaque, kServico, kDoc} << 2;
  // Going up without a mark acts on the first row, which wraps to the end and becomes marked, so 2
  // fields end with the mark on row 1. Going down without a mark changes nothing, as the last row
  // of this table shows.
  QTest::newRow("sem marca, sobe o primeiro")
      << QStringList{kDoc, kSaque} << -1 << true << QStringList{kSaque, kDoc} << 1;
  QTest::newRow("lista vazia não sobe") << QStringList{} << -1 << true << QStringList{} << -1;
  QTest::newRow("desce do meio") << tres << 1 << false << QStringList{kDoc, kServico, kSaque} << 2;
  QTest::newRow("o último desce para o topo")
      << tres << 2 << false << QStringList{kServico, kDoc, kSaque} << 0;
  QTest::newRow("sem marca não desce") << tres << -1 << false << tres << -1;
}

void TesteCamposAdicionais::sobeEDesceDandoAVolta() {
  QFETCH(QStringList, antes);
  QFETCH(int, marcada);
  QFETCH(bool, sobe);
  DialogoTeste t;
  t.Abre();
  // The list is filled after Abre because opening rereads Converte.ini and would replace anything
  // put there earlier.
  t.Escolhidos(antes, marcada);

  QTest::mouseClick(sobe ? t.dialogo.BitBtn3 : t.dialogo.BitBtn4, Qt::LeftButton);

  QFETCH(QStringList, depois);
  QFETCH(int, marcada_depois);
  QCOMPARE(t.dialogo.Escolhidos(), depois);
  QCOMPARE(t.Marcada(), marcada_depois);
}

void TesteCamposAdicionais::aberturaLeOArquivoNaOrdemDele() {
  // A ordem do arquivo manda, não os números.
  DialogoTeste t(
      "[DadosAdicionais]\nTaxa de Embarque=9\nDoc Cancel=1\nTerminal L\xf3gico=2\n"
      "[ConfNomeProd]\nAumentaTamNomeProduto=1\n");
  t.Abre();
  // The values 9, 1 and 2 would sort as Doc, Terminal, Embarque; the expected list follows the
  // lines of the file instead. The byte F3 in the INI is the Windows-1252 ó and has to match the
  // Unicode name in kTerminal.
  QCOMPARE(t.dialogo.Escolhidos(), (QStringList{kEmbarque, kDoc, kTerminal}));
}

void TesteCamposAdicionais::confirmaGravaAOrdemEscolhida() {
  DialogoTeste t("[DadosAdicionais]\nDoc Cancel=1\n[ConfNomeProd]\nAumentaTamNomeProduto=1\n");
  auto& d = t.dialogo;
  t.Abre();
  d.ListBox1->setCurrentRow(2);  // Taxa de Serviço
  QTest::mouseClick(d.bt_selec_um_campo, Qt::LeftButton);
  // The new field was appended after kDoc, so it sits on row 1 and one step up puts it on top.
  d.ListCamposSelecionados->setCurrentRow(1);
  QTest::mouseClick(d.BitBtn3, Qt::LeftButton);  // sobe para o topo

  d.BitBtn1->Clica();

  QVERIFY(!d.isVisible());
  QCOMPARE(d.result(), int(QDialog::Accepted));
  // The values are renumbered from 1 by position: the added field gets 1 and Doc Cancel, which was
  // 1 in the file, becomes 2. The key is looked up with the Windows-1252 byte E7 for ç. The
  // ConfNomeProd section must survive the rewrite.
  QCOMPARE(ValorIni(t.Converte(), "DadosAdicionais", "Taxa de Servi\xe7o"), std::string("1"));
  QCOMPARE(ValorIni(t.Converte(), "DadosAdicionais", "Doc Cancel"), std::string("2"));
  QCOMPARE(ValorIni(t.Converte(), "ConfNomeProd", "AumentaTamNomeProduto"), std::string("1"));
  // Reads the file back through the program's own reader, so the order is checked as well as the
  // numbers.
  QCOMPARE(LeArquivoDadosAdicionais(t.ctx->ref),
           (DadosAdicionais{"Taxa de Servi\xe7o", "Doc Cancel"}));

  // Uma lista vazia confirmada tira todos os campos.
  t.Abre();
  QTest::mouseClick(d.bt_limpa, Qt::LeftButton);
  d.BitBtn1->Clica();
  QVERIFY(LeArquivoDadosAdicionais(t.ctx->ref).empty());
  QCOMPARE(ValorIni(t.Converte(), "ConfNomeProd", "AumentaTamNomeProduto"), std::string("1"));
}

// Fills the list with the six fields and leaves through BitBtn2. The file must stay identical byte
// for byte, and the next opening must show the single field of the file rather than the six left
// in the dialog.
void TesteCamposAdicionais::encerraDescartaOQueMudou() {
  DialogoTeste t("[DadosAdicionais]\nValor Saque=1\n");
  auto& d = t.dialogo;
  const std::string antes = t.instalacao.Le("config/Converte.ini");
  t.Abre();
  QTest::mouseClick(d.bt_todos, Qt::LeftButton);
  d.BitBtn2->Clica();
  QVERIFY(!d.isVisible());
  QCOMPARE(d.result(), int(QDialog::Rejected));
  QCOMPARE(t.instalacao.Le("config/Converte.ini"), antes);

  t.Abre();
  QCOMPARE(d.Escolhidos(), QStringList{kSaque});
}

void TesteCamposAdicionais::confirmaQueNaoGravaDeixaODialogoAberto() {
  DialogoTeste t;
  // Uma pasta no lugar do arquivo: a gravação não tem como dar certo.
  t.instalacao.CriaPasta("config/Converte.ini");
  auto& d = t.dialogo;
  t.Abre();
  QTest::mouseClick(d.bt_todos, Qt::LeftButton);
  d.BitBtn1->Clica();

  QVERIFY(d.isVisible());
  QCOMPARE(t.ctx.mensagens.mensagens.size(), std::size_t{1});
  QCOMPARE(t.ctx.mensagens.mensagens[0].first, IconeMensagem::Erro);
  // The middle of the message holds the installation path, which differs between runs, so the
  // fixed start and end are compared.
  QVERIFY(t.ctx.mensagens.mensagens[0].second.starts_with("Problemas ao gravar no arquivo ["));
  QVERIFY(t.ctx.mensagens.mensagens[0].second.ends_with("Converte.ini]."));
}

void TesteCamposAdicionais::duploCliqueLevaDeUmaListaParaAOutra() {
  DialogoTeste t;
  auto& d = t.dialogo;
  t.Abre();
  // O primeiro clique do duplo clique, que o QTest não manda sozinho.
  const auto duplo_clique = [](QListWidget& lista, int linha) {
    // visualItemRect answers in viewport coordinates, so the clicks go to the viewport and not to
    // the list widget itself.
    const QPoint ponto = lista.visualItemRect(lista.item(linha)).center();
    QTest::mouseClick(lista.viewport(), Qt::LeftButton, {}, ponto);
    QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {}, ponto);
  };
  duplo_clique(*d.ListBox1, 1);
  duplo_clique(*d.ListBox1, 4);
  duplo_clique(*d.ListBox1, 1);  // já escolhido: não repete
  QCOMPARE(d.Escolhidos(), (QStringList{kSaque, kTerminal}));
  duplo_clique(*d.ListCamposSelecionados, 0);
  QCOMPARE(d.Escolhidos(), QStringList{kTerminal});
  // Double-clicking a field already chosen must be silent too, with no message recorded.
  QVERIFY(t.ctx.mensagens.mensagens.empty());
}

void TesteCamposAdicionais::escEncerraSemGravar() {
  DialogoTeste t("[DadosAdicionais]\nValorSaque=1\n");
  auto& d = t.dialogo;
  const std::string antes = t.instalacao.Le("config/Converte.ini");
  t.Abre();
  QTest::mouseClick(d.bt_todos, Qt::LeftButton);
  // The key goes to a child that has no use for Escape, so it climbs to the dialog, which rejects.
  // Sending it to the dialog directly would not show that the list lets it through.
  QTest::keyClick(d.ListBox1, Qt::Key_Escape);
  QVERIFY(!d.isVisible());
  QCOMPARE(d.result(), int(QDialog::Rejected));
  QCOMPARE(t.instalacao.Le("config/Converte.ini"), antes);
}

QTEST_MAIN(TesteCamposAdicionais)
#include "campos_adicionais_test.moc"
