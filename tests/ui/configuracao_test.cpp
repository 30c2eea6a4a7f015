// O diálogo de configuração no Qt: os cliques e o que se digita chegam ao modelo, as regras
// voltam à tela (a arrumação do grupo do automático, as caixas que uma regra marca, o horário
// habilitado e com o foco), as caixas do modelo aparecem, o Esc encerra, o campo do horário
// edita pelo modelo e o seletor de pastas preenche o caminho. As regras estão em
// tests/apresentacao.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>

#include "../apresentacao/dialogos_teste.h"
#include "apoio_janelas.h"
#include "ui/edit_horario.h"
#include "ui/lista_pastas.h"
#include "ui/painel_botao.h"

using namespace quiramo;
using namespace quiramo::teste;
using quiramo::ui::TfrmConfiguracao;

namespace {

// O diálogo sobre uma instalação de teste, com o relógio da janela principal ligado.
struct DialogoTeste : ConfiguracaoTeste<ui::TfrmDiretorios, TfrmConfiguracao> {
  using ConfiguracaoTeste::ConfiguracaoTeste;

  // Abre como a janela principal abre: cada abertura é uma ativação.
  void Abre() {
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
  }
  void Ativa() {
    Abre();
    dialogo.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialogo));
  }
};

struct EstadoGrupoAutomatico {
  int altura;
  bool caixa_stone_visivel;
  int topo_rotulo;
  int topo_horario;
  bool operator==(const EstadoGrupoAutomatico&) const = default;
};

// Uses isHidden and not isVisible, because isVisible is also false while a parent window is
// closed, whatever the state of the box itself.
EstadoGrupoAutomatico Grupo(const TfrmConfiguracao& d) {
  return {d.GroupBox3->height(), !d.CK_Gera_Automatico_Stone->isHidden(), d.Lbl_horario->y(),
          d.msk_horario_aut->y()};
}

// From the compact to the Stone layout the group grows from 65 to 89, that is 24, while the label
// and the field both go down 26 (36 to 62, 33 to 59) to make room for the Stone box.
const EstadoGrupoAutomatico kCompacto{65, false, 36, 33};
const EstadoGrupoAutomatico kStone{89, true, 62, 59};

}  // namespace

class TesteConfiguracao : public QObject {
  Q_OBJECT

 private slots:
  void abreComOArquivoNosControles();
  void cliquesChegamAoModeloEAsRegrasVoltamATela();
  void horarioHabilitadoRecebeOFocoEADigitacao();
  void campoHorarioEditaPeloModelo();
  void confirmaGravaOQueATelaMostrou();
  void horarioRecusadoMostraACaixaEFocaOCampo();
  void encerraEEscNaoGravam();
  void bordaDoMouseNaoFicaParaAProximaAbertura();
  void dicaDoGrupoSoSobreOGrupo();
  void arrumacaoStoneCabeInteiraEAberturasNoMesmoLugar();
  void codigoDaEmpresaEmMaiusculasAoDigitar();
  void ordemDoTeclado();
  void seletorDePastasPreencheOCaminho();
};

void TesteConfiguracao::abreComOArquivoNosControles() {
  DialogoTeste t(
      "PathArqDestino=/saida\nEmpresa=00012345\nRede_Especifica=265\nGerarAutomaticamente=1\n"
      "HorarioAutomatico=08:00:00\nDataRedeLocal=1\nIncluirSeparadores=1\n",
      true);
  auto& d = t.dialogo;
  t.Abre();
  QCOMPARE(d.windowTitle(), QStringLiteral("Configurar Campos"));
  QCOMPARE(d.txt_dir->text(), QStringLiteral("/saida"));
  QCOMPARE(d.edCodEmpresa->text(), QStringLiteral("00012345"));
  QVERIFY(d.CB_Rede_Stone->isChecked() && d.ChBAspas->isChecked());
  QVERIFY(d.CK_Gera_Automatico->isChecked() && d.CK_Gera_Automatico_Stone->isChecked());
  QVERIFY(!d.check_ano_dt->isChecked());
  QVERIFY(Grupo(d) == kStone);
  QVERIFY(d.RG_data_rede->isChecked() && !d.RG_data_local->isChecked());
  QCOMPARE(d.msk_horario_aut->text(), QStringLiteral("08:00:00"));
  QVERIFY(d.msk_horario_aut->isEnabled() && d.Lbl_horario->isEnabled());
  QCOMPARE(d.RG_data_local->text(), QStringLiteral("Data &Local"));
}

void TesteConfiguracao::cliquesChegamAoModeloEAsRegrasVoltamATela() {
  DialogoTeste t;
  auto& d = t.dialogo;
  t.Abre();
  QVERIFY(Grupo(d) == kCompacto);

  QTest::mouseClick(d.CK_Gera_Automatico, Qt::LeftButton);
  QVERIFY(d.Modelo().Estado().CK_Gera_Automatico.marcada);
  QTest::mouseClick(d.CB_Rede_Stone, Qt::LeftButton);
  QVERIFY(Grupo(d) == kStone);
  QVERIFY(!d.CK_Gera_Automatico->isChecked());  // a regra da rede Stone limpou o automático

  // Com a rede Stone, a caixa Stone não se deixa limpar enquanto a padrão estiver marcada: a
  // tela volta a mostrá-la marcada.
  QTest::mouseClick(d.CK_Gera_Automatico, Qt::LeftButton);
  QVERIFY(d.CK_Gera_Automatico_Stone->isChecked());
  QTest::mouseClick(d.CK_Gera_Automatico_Stone, Qt::LeftButton);
  QVERIFY(d.CK_Gera_Automatico_Stone->isChecked());

  // Uma mudança pelo código passa pelo mesmo caminho.
  d.CB_Rede_Stone->setChecked(false);
  QVERIFY(Grupo(d) == kCompacto);
  QVERIFY(!d.CK_Gera_Automatico_Stone->isChecked());

  QTest::mouseClick(d.RG_data_rede, Qt::LeftButton);
  QCOMPARE(d.Modelo().Estado().RG_data.marcado, 1);
  QTest::keyClicks(d.txt_dir, QStringLiteral("/lst"));
  QCOMPARE(d.Modelo().Estado().txt_dir.texto, d.txt_dir->text().toStdString());
}

void TesteConfiguracao::horarioHabilitadoRecebeOFocoEADigitacao() {
  DialogoTeste t;
  auto& d = t.dialogo;
  t.Ativa();
  QVERIFY(!d.msk_horario_aut->isEnabled() && !d.Lbl_horario->isEnabled());

  QTest::mouseClick(d.CK_Gera_Automatico, Qt::LeftButton);
  QVERIFY(d.msk_horario_aut->isEnabled() && d.Lbl_horario->isEnabled());
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.msk_horario_aut));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0730"));
  QCOMPARE(d.msk_horario_aut->text(), QStringLiteral("07:30:__"));
  QCOMPARE(d.Modelo().Estado().msk_horario_aut.Texto(), std::string("07:30:  "));
  QCOMPARE(d.msk_horario_aut->cursorPosition(), 6);
}

// O campo do horário edita pelo modelo: cada tecla de edição muda o modelo e a tela mostra o que
// ele diz, cursor inclusive; o que o Qt faria por conta própria (desfazer, apagar palavras) não
// mexe nas casas.
void TesteConfiguracao::campoHorarioEditaPeloModelo() {
  apresentacao::CampoHorario modelo;
  ui::EditHorario campo(modelo);
  campo.show();
  QVERIFY(QTest::qWaitForWindowExposed(&campo));
  QCOMPARE(campo.text(), QStringLiteral("__:__:__"));

  QTest::keyClicks(&campo, QStringLiteral(" 93000x"));
  QCOMPARE(campo.text(), QStringLiteral("_9:30:00"));
  QCOMPARE(modelo.Texto(), std::string(" 9:30:00"));

  campo.setCursorPosition(4);  // o Qt move o cursor; o modelo fica sabendo na próxima edição
  QTest::keyClick(&campo, Qt::Key_Backspace);
  QCOMPARE(campo.text(), QStringLiteral("_9:_0:00"));
  QCOMPARE(campo.cursorPosition(), 3);
  QTest::keyClick(&campo, Qt::Key_Right);
  QTest::keyClick(&campo, Qt::Key_Delete);
  QCOMPARE(campo.text(), QStringLiteral("_9:__:00"));
  QTest::keyClick(&campo, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(campo.text(), QStringLiteral("_9:__:00"));

  campo.selectAll();
  QApplication::clipboard()->setText(QStringLiteral("10:45:00"));
  QTest::keyClick(&campo, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(modelo.Texto(), std::string("10:45:00"));

  modelo.DefineHorario("9 :30:00");
  campo.Mostra();
  QCOMPARE(campo.text(), QStringLiteral("9_:30:00"));
  QFocusEvent saida(QEvent::FocusOut);
  QApplication::sendEvent(&campo, &saida);
  QCOMPARE(campo.text(), QStringLiteral("09:30:00"));
}

void TesteConfiguracao::confirmaGravaOQueATelaMostrou() {
  DialogoTeste t("PathArqDestino=/saida\nIncluirSeparadores=1\nChaveDeOutroPrograma=fica\n", true);
  auto& d = t.dialogo;
  t.Ativa();
  d.txt_dir->clear();
  QTest::keyClicks(d.txt_dir, QStringLiteral("/lst"));
  QTest::keyClicks(d.edCodEmpresa, QStringLiteral("loja"));
  QTest::mouseClick(d.ChBAspas, Qt::LeftButton);
  QTest::mouseClick(d.RG_data_rede, Qt::LeftButton);
  QTest::mouseClick(d.CK_Gera_Automatico, Qt::LeftButton);
  QTest::keyClicks(d.msk_horario_aut, QStringLiteral("9:30:00"));

  d.bt_confirma->Clica();

  QVERIFY(!d.isVisible());
  QCOMPARE(d.result(), int(QDialog::Accepted));
  QCOMPARE(t.Valor("PathArqDestino"), std::string("/lst"));
  QCOMPARE(t.Valor("Empresa"), std::string("LOJA"));
  QCOMPARE(t.Valor("IncluirSeparadores"), std::string("0"));
  QCOMPARE(t.Valor("DataRedeLocal"), std::string("1"));
  QCOMPARE(t.Valor("GerarAutomaticamente"), std::string("1"));
  QCOMPARE(t.Valor("HorarioAutomatico"), std::string("09:30:00"));
  QCOMPARE(t.Valor("ChaveDeOutroPrograma"), std::string("fica"));
  QVERIFY(t.Timer1.ativo);
}

void TesteConfiguracao::horarioRecusadoMostraACaixaEFocaOCampo() {
  DialogoTeste t("IncluirSeparadores=1\n", true);
  auto& d = t.dialogo;
  t.Ativa();
  const std::string antes = t.instalacao.Le("config/Configuracao.ini");
  QTest::mouseClick(d.CK_Gera_Automatico, Qt::LeftButton);
  QTest::keyClicks(d.msk_horario_aut, QStringLiteral("0930"));
  d.bt_confirma->setFocus();

  d.bt_confirma->Clica();

  QVERIFY(d.isVisible());
  QCOMPARE(t.instalacao.Le("config/Configuracao.ini"), antes);
  QCOMPARE(t.ctx.mensagens.mensagens.size(), std::size_t{1});
  QCOMPARE(t.ctx.mensagens.mensagens[0].first, IconeMensagem::Informacao);
  QVERIFY(t.ctx.mensagens.mensagens[0].second.find("campo Horario") != std::string::npos);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.msk_horario_aut));
}

void TesteConfiguracao::encerraEEscNaoGravam() {
  DialogoTeste t("IncluirSeparadores=1\nPathArqDestino=/saida\n", true);
  auto& d = t.dialogo;
  const std::string antes = t.instalacao.Le("config/Configuracao.ini");
  t.Abre();
  QTest::mouseClick(d.ChBAspas, Qt::LeftButton);
  d.BitBtn2->Clica();
  QVERIFY(!d.isVisible());
  QCOMPARE(d.result(), int(QDialog::Rejected));

  t.Abre();
  QVERIFY(d.ChBAspas->isChecked());  // a abertura releu o arquivo
  QTest::mouseClick(d.ChBAspas, Qt::LeftButton);
  QTest::keyClick(d.txt_dir, Qt::Key_Escape);
  QVERIFY(!d.isVisible());
  QCOMPARE(d.result(), int(QDialog::Rejected));
  QCOMPARE(t.instalacao.Le("config/Configuracao.ini"), antes);
}

// O mouse sobre "Encerra" fecha o diálogo sem sair do painel: na abertura seguinte só o painel
// que tem o foco pode mostrar a borda.
void TesteConfiguracao::bordaDoMouseNaoFicaParaAProximaAbertura() {
  DialogoTeste t("IncluirSeparadores=1\n", true);
  auto& d = t.dialogo;
  t.Abre();
  // The event is sent by hand, so the result does not depend on where the real pointer is. No
  // leave event follows it, which is the situation of a dialog closed under the mouse.
  QEnterEvent entrada(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(d.BitBtn2, &entrada);
  QVERIFY(d.BitBtn2->BordaVisivel());
  QTest::mouseClick(d.BitBtn2, Qt::LeftButton);
  QVERIFY(!d.isVisible());

  t.Abre();
  QVERIFY(!d.BitBtn2->BordaVisivel());
  // Asks the dialog and not the application, since the dialog remembers its focus child even while
  // its window is not active.
  QCOMPARE(d.focusWidget(), static_cast<QWidget*>(d.txt_dir));  // cada abertura começa do início
  d.bt_confirma->setFocus();
  QVERIFY(d.bt_confirma->BordaVisivel() && d.bt_confirma->FocoVisivel());
  QVERIFY(!d.BitBtn2->BordaVisivel() && !d.BitBtn2->FocoVisivel());
}

// A dica do grupo das opções fala do NSU de 12 posições: ela só aparece sobre o próprio grupo,
// e os controles com dica própria continuam com a sua.
void TesteConfiguracao::dicaDoGrupoSoSobreOGrupo() {
  DialogoTeste t;
  auto& d = t.dialogo;
  t.Abre();
  const auto dica_sobre = [](QWidget* controle) {
    QToolTip::hideText();
    QHelpEvent evento(QEvent::ToolTip, QPoint(2, 2), controle->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(controle, &evento);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  for (QWidget* sem_dica :
       {static_cast<QWidget*>(d.Ck_IncluirCNPJ), static_cast<QWidget*>(d.RG_data),
        static_cast<QWidget*>(d.RG_data_local), static_cast<QWidget*>(d.txt_dir)}) {
    QCOMPARE(dica_sobre(sem_dica), QString());
  }
  QVERIFY(d.GroupBox2->toolTip().contains(QStringLiteral("12 posi\u00e7\u00f5es")));
  QCOMPARE(dica_sobre(d.GroupBox2), d.GroupBox2->toolTip());
  QCOMPARE(dica_sobre(d.edCodEmpresa), d.edCodEmpresa->toolTip());
  QToolTip::hideText();
}

// Na arrumação Stone o grupo do automático cabe inteiro no grupo de fora, sem cobrir os botões;
// e o diálogo abre centrado no mesmo lugar da primeira abertura em diante.
void TesteConfiguracao::arrumacaoStoneCabeInteiraEAberturasNoMesmoLugar() {
  DialogoTeste t("Rede_Especifica=265\n", true);
  auto& d = t.dialogo;
  t.Abre();
  QVERIFY(Grupo(d) == kStone);
  QVERIFY(d.GroupBox2->rect().adjusted(1, 1, -1, -1).contains(d.GroupBox3->geometry()));
  QVERIFY(d.GroupBox2->geometry().bottom() < d.bt_confirma->geometry().top());
  const QRect primeira = d.geometry();
  QVERIFY((primeira.center() - d.screen()->availableGeometry().center()).manhattanLength() <= 2);
  d.BitBtn2->Clica();
  t.Abre();
  QCOMPARE(d.geometry(), primeira);
}

void TesteConfiguracao::codigoDaEmpresaEmMaiusculasAoDigitar() {
  DialogoTeste t("Empresa=ab12\n", true);
  auto& d = t.dialogo;
  t.Abre();
  QCOMPARE(d.edCodEmpresa->text(), QStringLiteral("AB12"));
  d.edCodEmpresa->clear();
  QTest::keyClicks(d.edCodEmpresa, QStringLiteral("loja01xyz"));
  QCOMPARE(d.edCodEmpresa->text(), QStringLiteral("LOJA01XY"));
  // Colado, com acento: maiúscula também, e em Windows-1252 no modelo.
  d.edCodEmpresa->clear();
  d.edCodEmpresa->insert(QStringLiteral("fran\u00e7a"));
  QCOMPARE(d.edCodEmpresa->text(), QStringLiteral("FRAN\u00c7A"));
  QCOMPARE(d.Modelo().Valores().Empresa, std::string("FRAN\xc7"
                                                     "A"));
}

void TesteConfiguracao::ordemDoTeclado() {
  // Tudo habilitado e visível: rede Stone e automático marcados.
  DialogoTeste t("Rede_Especifica=265\nGerarAutomaticamente=1\nHorarioAutomatico=10:00:00\n", true);
  auto& d = t.dialogo;
  t.Ativa();

  const QList<QWidget*> esperada{
      d.txt_dir,         d.edCodEmpresa,        d.ChBAspas,
      d.check_ano_dt,    d.cb_despreza_reg_inv, d.RG_data_local,
      d.Ck_IncluirRede,  d.CK_Gera_Automatico,  d.CK_Gera_Automatico_Stone,
      d.msk_horario_aut, d.Ck_IncluirCNPJ,      d.CB_Rede_Stone,
      d.ck_nsu_host_12,  d.SpeedButton1,        d.bt_confirma,
      d.BitBtn2};
  d.txt_dir->setFocus();
  QList<QWidget*> percorrida{QApplication::focusWidget()};
  for (int i = 1; i < esperada.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    percorrida << QApplication::focusWidget();
  }
  QCOMPARE(percorrida, esperada);
}

void TesteConfiguracao::seletorDePastasPreencheOCaminho() {
  DialogoTeste t("PathArqDestino=/saida\n", true);
  auto& d = t.dialogo;
  t.Abre();
  const std::string destino = t.instalacao.Caminho("lst");
  t.instalacao.CriaPasta("lst");

  QuandoModalAbrir([&](QWidget& modal) {
    QCOMPARE(&modal, static_cast<QWidget*>(&t.pastas));
    t.pastas.AbrePasta(destino);
    t.pastas.bt_cancelar->Clica();
  });
  QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
  QCOMPARE(d.txt_dir->text(), QStringLiteral("/saida"));

  QuandoModalAbrir([&](QWidget&) { t.pastas.bt_ok->Clica(); });
  QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
  QCOMPARE(d.txt_dir->text(), QDir(QString::fromStdString(destino)).canonicalPath());
}

QTEST_MAIN(TesteConfiguracao)
#include "configuracao_test.moc"
