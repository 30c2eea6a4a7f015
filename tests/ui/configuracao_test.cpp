// O diálogo de configuração: as regras das caixas (por clique e por código), a releitura do
// arquivo a cada abertura, o "Confirma" que grava, relê e acerta o relógio, o "Encerra" que
// descarta, o campo do horário e o seletor de pastas.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <filesystem>

#include "apoio_janelas.h"
#include "app/driver.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "ui/edit_horario.h"
#include "ui/lista_pastas.h"
#include "ui/painel_botao.h"

using namespace quiramo;
using namespace quiramo::teste;
using quiramo::ui::TfrmConfiguracao;

namespace {

// O diálogo sobre uma instalação de teste, com o relógio da janela principal rodando.
struct DialogoTeste {
  // `grava_arquivo` separates a missing file from a file holding just the section header, since
  // the dialog treats the two differently. The dialog receives relogio_principal and pastas from
  // this struct, so both are declared before it and outlive it.
  explicit DialogoTeste(const std::string& configuracao_ini = {}, bool grava_arquivo = false)
      : pasta_atual(Prepara(instalacao, configuracao_ini, grava_arquivo)),
        ctx(instalacao),
        dialogo(*ctx, relogio_principal, pastas) {
    // The timer starts out running so that a confirmation without any automatic option can be seen
    // to stop it.
    relogio_principal.setInterval(1000);
    relogio_principal.start();
  }

  // Abre como a janela principal abre: cada abertura é uma ativação.
  void Abre() {
    dialogo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
  }

  std::string Ini() const { return instalacao.Caminho("config/Configuracao.ini"); }
  std::string Valor(const std::string& chave) const {
    return ValorIni(Ini(), "Configuracao", chave);
  }

  // The section header is added here, so the tests pass just the key lines. It runs in the
  // initializer of pasta_atual, which puts the file on disk before ctx and dialogo are built.
  static std::string Prepara(const InstalacaoTeste& inst, const std::string& ini, bool grava) {
    if (grava) inst.GravaIni("config/Configuracao.ini", "[Configuracao]\n" + ini);
    return inst.PastaPrograma();
  }

  InstalacaoTeste instalacao;
  PastaAtualTemporaria pasta_atual;
  ProgramaTeste ctx;
  QTimer relogio_principal;
  ui::TfrmDiretorios pastas;
  TfrmConfiguracao dialogo;
};

// What changes in the automatic group between the two layouts, gathered so that a whole layout can
// be compared at once.
struct EstadoGrupoAutomatico {
  int altura;
  bool caixa_stone_visivel;
  int topo_rotulo;
  int topo_horario;
};

// Uses isHidden and not isVisible, because isVisible is also false while a parent window is
// closed, whatever the state of the box itself.
EstadoGrupoAutomatico Grupo(const TfrmConfiguracao& d) {
  return {d.GroupBox3->height(), !d.CK_Gera_Automatico_Stone->isHidden(), d.Lbl_horario->y(),
          d.msk_horario_aut->y()};
}

bool operator==(const EstadoGrupoAutomatico& a, const EstadoGrupoAutomatico& b) {
  return a.altura == b.altura && a.caixa_stone_visivel == b.caixa_stone_visivel &&
         a.topo_rotulo == b.topo_rotulo && a.topo_horario == b.topo_horario;
}

// From the compact to the Stone layout the group grows from 65 to 89, that is 24, while the label
// and the field both go down 26 (36 to 62, 33 to 59) to make room for the Stone box.
const EstadoGrupoAutomatico kCompacto{65, false, 36, 33};
const EstadoGrupoAutomatico kStone{89, true, 62, 59};

// An empty time still has 8 characters: three pairs of blanks and two colons.
const QString kHorarioVazio = QStringLiteral("  :  :  ");

}  // namespace

class TesteConfiguracao : public QObject {
  Q_OBJECT

 private slots:
  void redeStoneTrocaOLayoutELimpaOAutomatico();
  void automaticoPadraoArrastaOStone();
  void horarioSoComAlgumAutomatico();
  void aberturaMostraOArquivo_data();
  void aberturaMostraOArquivo();
  void encerraNaoGravaEAProximaAberturaRele();
  void confirmaGravaReleEAcertaORelogio_data();
  void confirmaGravaReleEAcertaORelogio();
  void campoHorarioGuardaBrancos_data();
  void campoHorarioGuardaBrancos();
  void horarioDigitadoEORelogio_data();
  void horarioDigitadoEORelogio();
  void confirmaQueNaoGravaFicaAberto();
  void bordaDoMouseNaoFicaParaAProximaAbertura();
  void dicaDoGrupoSoSobreOGrupo();
  void escEncerraSemGravar();
  void arrumacaoStoneCabeInteiraEAberturasNoMesmoLugar();
  void codigoDaEmpresaEmMaiusculas();
  void ordemDoTeclado();
  void seletorDePastasPreencheOCaminho();
  void pastaAcentuadaDoSeletorChegaAoMotorEmWindows1252();
};

void TesteConfiguracao::redeStoneTrocaOLayoutELimpaOAutomatico() {
  DialogoTeste t;
  auto& d = t.dialogo;
  t.Abre();
  QVERIFY(Grupo(d) == kCompacto);

  // The standard automatic option and a time are set first, so that the click on the Stone network
  // has something to clear.
  QTest::mouseClick(d.CK_Gera_Automatico, Qt::LeftButton);
  d.msk_horario_aut->DefineHorario(QStringLiteral("10:30:00"));
  QTest::mouseClick(d.CB_Rede_Stone, Qt::LeftButton);
  QVERIFY(d.CB_Rede_Stone->isChecked());
  QVERIFY(Grupo(d) == kStone);
  QVERIFY(!d.CK_Gera_Automatico->isChecked());
  QCOMPARE(d.msk_horario_aut->TextoHorario(), kHorarioVazio);

  // Limpar a rede Stone limpa o automático Stone, também quando a mudança vem do código.
  d.CK_Gera_Automatico_Stone->setChecked(true);
  // setChecked emits no clicked signal, so this passes only if the rule hangs on the change of
  // state. Loading the file depends on that as well, since it sets the boxes from code.
  d.CB_Rede_Stone->setChecked(false);
  QVERIFY(Grupo(d) == kCompacto);
  QVERIFY(!d.CK_Gera_Automatico_Stone->isChecked());
}

// Walks the two automatic boxes through their dependency: with the Stone network on, marking the
// standard one marks the Stone one and holds it there; clearing the standard one releases it
// without clearing it.
void TesteConfiguracao::automaticoPadraoArrastaOStone() {
  DialogoTeste t;
  auto& d = t.dialogo;
  t.Abre();

  // Sem a rede Stone, o automático padrão vai sozinho.
  QTest::mouseClick(d.CK_Gera_Automatico, Qt::LeftButton);
  QVERIFY(!d.CK_Gera_Automatico_Stone->isChecked());
  // Takes the standard box back to unmarked, so that the next click on it is a marking one.
  QTest::mouseClick(d.CK_Gera_Automatico, Qt::LeftButton);

  d.CB_Rede_Stone->setChecked(true);
  QTest::mouseClick(d.CK_Gera_Automatico, Qt::LeftButton);
  QVERIFY(d.CK_Gera_Automatico_Stone->isChecked());

  // A caixa Stone não se deixa limpar enquanto a padrão estiver marcada...
  QTest::mouseClick(d.CK_Gera_Automatico_Stone, Qt::LeftButton);
  QVERIFY(d.CK_Gera_Automatico_Stone->isChecked());
  // ...e fica marcada quando só a padrão é limpa.
  QTest::mouseClick(d.CK_Gera_Automatico, Qt::LeftButton);
  QVERIFY(d.CK_Gera_Automatico_Stone->isChecked());
  QTest::mouseClick(d.CK_Gera_Automatico_Stone, Qt::LeftButton);
  QVERIFY(!d.CK_Gera_Automatico_Stone->isChecked());
}

void TesteConfiguracao::horarioSoComAlgumAutomatico() {
  DialogoTeste t;
  auto& d = t.dialogo;
  t.Abre();
  // focusWidget returns null while the application has no active window, so the focus check
  // further down needs this activation and wait.
  d.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&d));
  QVERIFY(!d.msk_horario_aut->isEnabled() && !d.Lbl_horario->isEnabled());

  QTest::mouseClick(d.CK_Gera_Automatico, Qt::LeftButton);
  QVERIFY(d.msk_horario_aut->isEnabled() && d.Lbl_horario->isEnabled());
  // Marking the option also moves the focus to the time field, ready for typing.
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.msk_horario_aut));
  // O horário esvaziado recebe a digitação do começo.
  QTest::keyClicks(d.msk_horario_aut, QStringLiteral("0730"));
  QCOMPARE(d.msk_horario_aut->TextoHorario(), QStringLiteral("07:30:  "));

  // Cada mudança de caixa esvazia o horário: um horário nunca sobra de outra escolha.
  d.CB_Rede_Stone->setChecked(true);
  d.CK_Gera_Automatico_Stone->setChecked(true);
  // The 07:30 typed above is gone, yet the field stays enabled because the Stone option is on.
  QCOMPARE(d.msk_horario_aut->TextoHorario(), kHorarioVazio);
  QVERIFY(d.msk_horario_aut->isEnabled());
  d.CK_Gera_Automatico_Stone->setChecked(false);
  // Turning on the Stone network had already cleared the standard option, so clearing the Stone
  // one leaves no automatic option and the field is disabled.
  QVERIFY(!d.msk_horario_aut->isEnabled() && !d.Lbl_horario->isEnabled());
}

void TesteConfiguracao::aberturaMostraOArquivo_data() {
  QTest::addColumn<bool>("grava_arquivo");
  QTest::addColumn<QString>("ini");
  QTest::addColumn<bool>("rede_stone");
  QTest::addColumn<bool>("automatico");
  QTest::addColumn<bool>("automatico_stone");
  QTest::addColumn<bool>("caixa_stone_visivel");
  QTest::addColumn<QString>("horario");
  QTest::addColumn<bool>("horario_habilitado");
  QTest::addColumn<bool>("separadores");
  QTest::addColumn<int>("item_data");

  // Without a file the separators come on by default. In an existing file a missing key counts as
  // off: the row without a time has no IncluirSeparadores either and expects false.
  QTest::newRow("sem arquivo: separadores e filtro ligados")
      << false << "" << false << false << false << false << kHorarioVazio << false << true << 0;
  QTest::newRow("automático padrão")
      << true << "GerarAutomaticamente=1\nHorarioAutomatico=10:30:00\nIncluirSeparadores=0\n"
      << false << true << false << false << "10:30:00" << true << false << 0;
  QTest::newRow("automático sem horário")
      << true << "GerarAutomaticamente=1\n"
      << false << true << false << false << kHorarioVazio << true << false << 0;
  // The file has no Stone key; the mark comes from the rule that the standard option carries the
  // Stone one along. The time must still read 08:00:00, although a change of these boxes empties
  // the field, so the time has to be filled in after the boxes.
  QTest::newRow("rede Stone com automático padrão marca o Stone")
      << true << "Rede_Especifica=265\nGerarAutomaticamente=1\nHorarioAutomatico=08:00:00\n"
      << true << true << true << true << "08:00:00" << true << false << 0;
  // The Stone mark is kept as the file has it even without its network, just not shown, and the
  // time comes from the Stone key because the standard option is off.
  QTest::newRow("automático Stone sem a rede: marcado mas escondido")
      << true << "GerarAutomaticamenteStone=1\nHorarioAutomaticoStone=07:15:00\nRede_Especifica=\n"
      << false << false << true << false << "07:15:00" << true << false << 0;
  // O INI apara o branco da frente: a primeira casa da hora em branco volta para o seu lugar.
  // O INI apara o branco da frente, e o campo antigo gravava "9 :30:00": as duas voltam com o
  // zero, o horário que o relógio compara.
  QTest::newRow("hora de um dígito, aparada pelo arquivo")
      << true << "GerarAutomaticamente=1\nHorarioAutomatico= 9:30:00\n"
      << false << true << false << false << "09:30:00" << true << false << 0;
  QTest::newRow("hora de um dígito com o branco depois")
      << true << "GerarAutomaticamente=1\nHorarioAutomatico=9 :30:00\n"
      << false << true << false << false << "09:30:00" << true << false << 0;
  // With no automatic option the field is empty and disabled, while the Stone layout stays, since
  // it depends on the network alone. DataRedeLocal=1 selects item 1.
  QTest::newRow("rede Stone sem automático, data da rede")
      << true << "Rede_Especifica=265\nDataRedeLocal=1\nIncluirSeparadores=1\n"
      << true << false << false << true << kHorarioVazio << false << true << 1;
}

void TesteConfiguracao::aberturaMostraOArquivo() {
  QFETCH(bool, grava_arquivo);
  QFETCH(QString, ini);
  DialogoTeste t(ini.toStdString(), grava_arquivo);
  auto& d = t.dialogo;
  // O que sobrou de uma abertura anterior não pode vazar para esta.
  d.CB_Rede_Stone->setChecked(true);
  d.CK_Gera_Automatico->setChecked(true);
  t.Abre();

  QFETCH(bool, rede_stone);
  QFETCH(bool, automatico);
  QFETCH(bool, automatico_stone);
  QFETCH(bool, caixa_stone_visivel);
  QFETCH(QString, horario);
  QFETCH(bool, horario_habilitado);
  QFETCH(bool, separadores);
  QFETCH(int, item_data);
  QCOMPARE(d.CB_Rede_Stone->isChecked(), rede_stone);
  // The layout must follow the network box, whichever automatic options are marked.
  QCOMPARE(d.LayoutStone(), rede_stone);
  QCOMPARE(d.CK_Gera_Automatico->isChecked(), automatico);
  QCOMPARE(d.CK_Gera_Automatico_Stone->isChecked(), automatico_stone);
  QCOMPARE(!d.CK_Gera_Automatico_Stone->isHidden(), caixa_stone_visivel);
  QCOMPARE(d.msk_horario_aut->TextoHorario(), horario);
  QCOMPARE(d.msk_horario_aut->isEnabled(), horario_habilitado);
  QCOMPARE(d.ChBAspas->isChecked(), separadores);
  QCOMPARE(d.ItemDataSelecionado(), item_data);
  // These two defaults are checked just for the missing file: the destination is lst under the
  // installation root and the filter for invalid records is on.
  if (!grava_arquivo) {
    QCOMPARE(d.txt_dir->text(), QString::fromStdString(t.instalacao.Raiz() + "lst"));
    QVERIFY(d.cb_despreza_reg_inv->isChecked());
  }
}

void TesteConfiguracao::encerraNaoGravaEAProximaAberturaRele() {
  DialogoTeste t("IncluirSeparadores=1\nEmpresa=00012345\nPathArqDestino=/saida\n", true);
  auto& d = t.dialogo;
  const std::string antes = t.instalacao.Le("config/Configuracao.ini");
  t.Abre();
  QCOMPARE(d.edCodEmpresa->text(), QStringLiteral("00012345"));
  QCOMPARE(d.txt_dir->text(), QStringLiteral("/saida"));

  // Changes one box and one text without confirming, so that both kinds of control are seen to go
  // back to the file's values at the next opening.
  QTest::mouseClick(d.ChBAspas, Qt::LeftButton);
  d.txt_dir->setText(QStringLiteral("/outra"));
  d.BitBtn2->Clica();
  QVERIFY(!d.isVisible());
  QCOMPARE(d.result(), int(QDialog::Rejected));
  QCOMPARE(t.instalacao.Le("config/Configuracao.ini"), antes);

  t.Abre();
  QVERIFY(d.ChBAspas->isChecked());
  QCOMPARE(d.txt_dir->text(), QStringLiteral("/saida"));
}

void TesteConfiguracao::confirmaGravaReleEAcertaORelogio_data() {
  QTest::addColumn<bool>("rede_stone");
  QTest::addColumn<bool>("automatico");
  QTest::addColumn<bool>("automatico_stone");
  QTest::addColumn<QString>("gera");
  QTest::addColumn<QString>("horario");
  QTest::addColumn<QString>("gera_stone");
  QTest::addColumn<QString>("horario_stone");
  QTest::addColumn<QString>("rede");
  QTest::addColumn<bool>("relogio_ativo");
  QTest::addColumn<bool>("modo_stone");

  // Must be the same text ValorIni returns for a missing key. It is not the same as the empty
  // string expected for Rede_Especifica, where the key stays in the file with no value.
  const QString ausente = QStringLiteral("<ausente>");
  QTest::newRow("automático padrão") << false << true << false << "1"
                                     << "10:30:00" << ausente << ausente << "" << true << false;
  QTest::newRow("nenhum automático: as chaves saem e o relógio para")
      << false << false << false << ausente << ausente << ausente << ausente << "" << false
      << false;
  QTest::newRow("automático Stone liga o modo Stone")
      << true << false << true << ausente << ausente << "1"
      << "10:30:00"
      << "265" << true << true;
  // In these rows the Stone mode is on when the network is marked and the standard option is not.
  // Here both options are on, so the standard one wins and the mode is off, although 265 is still
  // written.
  QTest::newRow("os dois: o padrão vem primeiro") << true << true << true << "1"
                                                  << "10:30:00"
                                                  << "1"
                                                  << "10:30:00"
                                                  << "265" << true << false;
  // The mode depends on the network and not on an automatic option: it is on here while the timer
  // is stopped.
  QTest::newRow("rede Stone sem automático") << true << false << false << ausente << ausente
                                             << ausente << ausente << "265" << false << true;
}

void TesteConfiguracao::confirmaGravaReleEAcertaORelogio() {
  // O arquivo começa com tudo ligado, para que se veja cada chave sair.
  DialogoTeste t(
      "PathArqDestino=/saida\nRede_Especifica=265\nGerarAutomaticamente=1\n"
      "HorarioAutomatico=06:00:00\nGerarAutomaticamenteStone=1\nHorarioAutomaticoStone=06:00:00\n"
      "ChaveDeOutroPrograma=fica\n",
      true);
  auto& d = t.dialogo;
  t.Abre();
  QFETCH(bool, rede_stone);
  QFETCH(bool, automatico);
  QFETCH(bool, automatico_stone);
  // The order matters. Changing the network clears automatic options, so it goes first; the Stone
  // box refuses to be cleared while the standard one is marked, so it goes last. In the row with
  // neither option, clearing Stone before the standard one would leave it marked.
  d.CB_Rede_Stone->setChecked(rede_stone);
  d.CK_Gera_Automatico->setChecked(automatico);
  d.CK_Gera_Automatico_Stone->setChecked(automatico_stone);
  QCOMPARE(d.CK_Gera_Automatico_Stone->isChecked(), automatico_stone);
  // Set after the boxes, because a change in them empties the time. The single field feeds both
  // time keys, which is why the row with both options expects 10:30:00 twice.
  d.msk_horario_aut->DefineHorario(QStringLiteral("10:30:00"));

  d.bt_confirma->Clica();

  QFETCH(QString, gera);
  QFETCH(QString, horario);
  QFETCH(QString, gera_stone);
  QFETCH(QString, horario_stone);
  QFETCH(QString, rede);
  QFETCH(bool, relogio_ativo);
  QFETCH(bool, modo_stone);
  QCOMPARE(QString::fromStdString(t.Valor("GerarAutomaticamente")), gera);
  QCOMPARE(QString::fromStdString(t.Valor("HorarioAutomatico")), horario);
  QCOMPARE(QString::fromStdString(t.Valor("GerarAutomaticamenteStone")), gera_stone);
  QCOMPARE(QString::fromStdString(t.Valor("HorarioAutomaticoStone")), horario_stone);
  QCOMPARE(QString::fromStdString(t.Valor("Rede_Especifica")), rede);
  QCOMPARE(t.Valor("PathArqDestino"), std::string("/saida"));
  // A key the dialog does not know must survive the save.
  QCOMPARE(t.Valor("ChaveDeOutroPrograma"), std::string("fica"));
  QCOMPARE(t.relogio_principal.isActive(), relogio_ativo);
  // Checks the options in memory, not the file: confirming has to reload them, or the running
  // program would go on with the old ones.
  QCOMPARE(t.ctx->opcoes.config.ModoStone, modo_stone);
  QCOMPARE(t.ctx->opcoes.config.GerarAutomaticamente, automatico);
  QVERIFY(!d.isVisible());
  QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TesteConfiguracao::campoHorarioGuardaBrancos_data() {
  // false passes the text to DefineHorario, as when loading a file; true types it key by key. The
  // two paths have different rules for short input.
  QTest::addColumn<bool>("digitado");
  QTest::addColumn<QString>("entrada");
  QTest::addColumn<QString>("texto");

  QTest::newRow("vazio") << false << "" << kHorarioVazio;
  QTest::newRow("completo") << false << "10:30:00"
                            << "10:30:00";
  QTest::newRow("primeiro dígito da hora em branco") << false << " 9:30:00"
                                                     << " 9:30:00";
  // Como o INI devolve o horário gravado com brancos na frente: cada parte volta à sua casa.
  QTest::newRow("hora de um dígito sem o branco") << false << "9:30:00"
                                                  << " 9:30:00";
  QTest::newRow("hora inteira em branco sem os brancos") << false << ":30:00"
                                                         << "  :30:00";
  // A partial minute keeps its digit on the left, \"10:3\" becoming \"10:3 :  \", while a lone
  // hour digit goes to the right, \"9:30:00\" becoming \" 9:30:00\".
  QTest::newRow("metade") << false << "10:3"
                          << "10:3 :  ";
  QTest::newRow("digitado completo") << true << "103045"
                                     << "10:30:45";
  QTest::newRow("digitado sem segundos") << true << "1030"
                                         << "10:30:  ";
  // A rejected letter does not use up a position: after 12 the a and the b are dropped, and 34
  // lands in the minutes.
  QTest::newRow("letras não entram") << true << "12ab34"
                                     << "12:34:  ";
  // Eight counts the colons, which leaves six digits. Of the seven typed, the final 9 has no place
  // and is dropped.
  QTest::newRow("no máximo oito") << true << "1030459"
                                  << "10:30:45";
}

void TesteConfiguracao::campoHorarioGuardaBrancos() {
  QFETCH(bool, digitado);
  QFETCH(QString, entrada);
  QFETCH(QString, texto);
  ui::EditHorario campo;
  if (digitado) {
    // The typed digits go in at the cursor, so the field is emptied and the cursor put on the
    // first position before the keys.
    campo.Esvazia();
    campo.setCursorPosition(0);
    QTest::keyClicks(&campo, entrada);
  } else {
    campo.DefineHorario(entrada);
  }
  QCOMPARE(campo.TextoHorario(), texto);
  // The length stays 8 whatever was entered, with blanks holding the missing digits.
  QCOMPARE(campo.TextoHorario().size(), 8);
}

void TesteConfiguracao::horarioDigitadoEORelogio_data() {
  QTest::addColumn<QString>("digitado");
  QTest::addColumn<QString>("gravado");  // vazio: o "Confirma" recusa e nada é gravado

  QTest::newRow("hora de um dígito com os dois-pontos") << "9:30:00"
                                                        << "09:30:00";
  QTest::newRow("branco na frente") << " 9:30:00"
                                    << "09:30:00";
  // The blank takes the tens position of the hour, so 9, 30 and 00 fall in their places as \"
  // 9:30:00\", and the save turns the blank into a zero.
  QTest::newRow("branco na frente, só os dígitos") << " 93000"
                                                   << "09:30:00";
  QTest::newRow("dois dígitos") << "09:30:00"
                                << "09:30:00";
  QTest::newRow("vazio") << ""
                         << "";
  QTest::newRow("sem os segundos") << "0930"
                                   << "";
  // A one-digit hour is completed with a zero, but a one-digit minute is refused. The last row
  // shows that a full field is not enough either: 25:00:00 has its six digits and is still
  // refused.
  QTest::newRow("minuto de um dígito") << "09:3:00"
                                       << "";
  QTest::newRow("hora que não existe") << "250000"
                                       << "";
}

// O usuário marca o automático e digita o horário como o vê no relógio: o que fica gravado é o
// que o relógio da janela compara, e ele dispara às 09:30:00; um horário que nunca dispararia é
// recusado no "Confirma" com o nome do campo, e o diálogo fica aberto.
void TesteConfiguracao::horarioDigitadoEORelogio() {
  QFETCH(QString, digitado);
  QFETCH(QString, gravado);
  DialogoTeste t("IncluirSeparadores=1\n", true);
  auto& d = t.dialogo;
  t.Abre();
  const std::string antes = t.instalacao.Le("config/Configuracao.ini");
  // This click enables the field; before it the keys would have nowhere to go.
  QTest::mouseClick(d.CK_Gera_Automatico, Qt::LeftButton);
  QTest::keyClicks(d.msk_horario_aut, digitado);

  d.bt_confirma->Clica();

  if (gravado.isEmpty()) {
    QVERIFY(d.isVisible());
    QCOMPARE(t.instalacao.Le("config/Configuracao.ini"), antes);
    QCOMPARE(t.ctx.mensagens.mensagens.size(), std::size_t{1});
    QVERIFY(t.ctx.mensagens.mensagens[0].second.find("campo Horario") != std::string::npos);
    // The focus goes to the field at fault, so the user can correct the time straight away.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d.msk_horario_aut));
    return;
  }
  QVERIFY(!d.isVisible());
  QCOMPARE(QString::fromStdString(t.Valor("HorarioAutomatico")), gravado);
  // The accepted rows in the table all save 09:30:00. The clock is set to that second and the tick
  // is called by hand, with no waiting for relogio_principal; the run starts just if the saved
  // text and the clock agree.
  t.ctx.relogio.agora = HoraDoDia{9, 30, 0};
  Timer1Timer(*t.ctx);
  QVERIFY(t.ctx->exec.ExecucaoAutomatica);
}

// Fora de uma instalação (sem a pasta config) o "Confirma" não tem onde gravar: ele diz isso e
// o diálogo fica aberto com a escolha do usuário, em vez de fechar como se tivesse salvo.
void TesteConfiguracao::confirmaQueNaoGravaFicaAberto() {
  DialogoTeste t;
  auto& d = t.dialogo;
  // Removed after the dialog is built and before it opens, so the failure is met at the
  // confirmation itself.
  std::filesystem::remove_all(t.instalacao.Caminho("config"));
  t.Abre();
  QTest::mouseClick(d.ChBAspas, Qt::LeftButton);
  // Keeps the state after the click, whatever the default was, to compare with the state after the
  // failed save.
  const bool separadores = d.ChBAspas->isChecked();

  d.bt_confirma->Clica();

  QVERIFY(d.isVisible());
  QCOMPARE(d.ChBAspas->isChecked(), separadores);
  // The failed save must not create the folder as a side effect.
  QVERIFY(!t.instalacao.Existe("config"));
  QCOMPARE(t.ctx.mensagens.mensagens.size(), std::size_t{1});
  QCOMPARE(t.ctx.mensagens.mensagens[0].first, IconeMensagem::Erro);
  const std::string esperado = "[" + t.instalacao.Raiz() + "config/Configuracao.ini]";
  QVERIFY(t.ctx.mensagens.mensagens[0].second.find(esperado) != std::string::npos);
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
  // Hides the previous tip first, so that the text returned belongs to this control and not to the
  // one tested before it. The help event is sent straight to the control, without waiting for the
  // hover delay, and an empty string means no tip appeared.
  const auto dica_sobre = [](QWidget* controle) {
    QToolTip::hideText();
    QHelpEvent evento(QEvent::ToolTip, QPoint(2, 2), controle->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(controle, &evento);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  // Qt offers a tooltip event that a widget does not answer to its parent, so a control without a
  // tip can end up showing the group's. These four must show none.
  for (QWidget* sem_dica :
       {static_cast<QWidget*>(d.Ck_IncluirCNPJ), static_cast<QWidget*>(d.RG_data),
        static_cast<QWidget*>(d.RG_data_local), static_cast<QWidget*>(d.txt_dir)}) {
    QCOMPARE(dica_sobre(sem_dica), QString());
  }
  QCOMPARE(dica_sobre(d.GroupBox2), d.GroupBox2->toolTip());
  QCOMPARE(dica_sobre(d.edCodEmpresa), d.edCodEmpresa->toolTip());
  QToolTip::hideText();
}

void TesteConfiguracao::codigoDaEmpresaEmMaiusculas() {
  DialogoTeste t("Empresa=ab12\n", true);
  auto& d = t.dialogo;
  t.Abre();
  QCOMPARE(d.edCodEmpresa->text(), QStringLiteral("AB12"));
  d.edCodEmpresa->clear();
  // Nine characters are typed and the field keeps eight: the final z is dropped and the rest goes
  // to upper case.
  QTest::keyClicks(d.edCodEmpresa, QStringLiteral("loja01xyz"));
  QCOMPARE(d.edCodEmpresa->text(), QStringLiteral("LOJA01XY"));
  // Colado, com acento: maiúscula também, e em Windows-1252 para o arquivo.
  d.edCodEmpresa->clear();
  // insert puts the text in at once, without key events, so the upper case cannot depend on the
  // handling of keys.
  d.edCodEmpresa->insert(QStringLiteral("fran\u00e7a"));
  QCOMPARE(d.edCodEmpresa->text(), QStringLiteral("FRAN\u00c7A"));
  // The Ç goes out as the single byte C7. The literal is split because a hex escape takes all the
  // hex digits that follow, and \"\\xc7A\" would be read as one escape.
  QCOMPARE(d.Valores().Empresa, std::string("FRAN\xc7"
                                            "A"));
}

void TesteConfiguracao::ordemDoTeclado() {
  // Tudo habilitado e visível: rede Stone e automático marcados.
  DialogoTeste t("Rede_Especifica=265\nGerarAutomaticamente=1\nHorarioAutomatico=10:00:00\n", true);
  auto& d = t.dialogo;
  t.Abre();
  d.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&d));

  // The expected Tab order, from the path to BitBtn2. Tab skips disabled and hidden controls, so
  // the INI above has to leave the Stone box visible and the time field enabled, or the sequence
  // would come out short.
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
    // The key goes to whichever widget has the focus at that moment, so a wrong stop shows up in
    // the list at the place where it happened.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    percorrida << QApplication::focusWidget();
  }
  QCOMPARE(percorrida, esperada);
}

void TesteConfiguracao::seletorDePastasPreencheOCaminho() {
  DialogoTeste t("PathArqDestino=/saida\n", true);
  auto& d = t.dialogo;
  t.Abre();
  const QString destino = QString::fromStdString(t.instalacao.Caminho("lst"));
  t.instalacao.CriaPasta("lst");

  // Armed before the click, because the click does not return until the folder window closes. For
  // the same reason the lambda can capture the locals by reference: it runs while they are still
  // alive.
  QuandoModalAbrir([&](QWidget&) {
    // A folder is chosen before cancelling, to show that the choice is dropped and the path stays
    // /saida.
    t.pastas.diret->AbrePasta(destino);
    t.pastas.bt_cancelar->Clica();
  });
  QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
  QCOMPARE(d.txt_dir->text(), QStringLiteral("/saida"));

  // Nothing is chosen this time: the confirmation takes the folder left open in the folder window
  // by the cancelled visit.
  QuandoModalAbrir([&](QWidget&) { t.pastas.bt_ok->Clica(); });
  QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
  // canonicalPath resolves links and needs the folder to exist, and the text is shown with the
  // platform's separators, so the expected value goes through the same two steps.
  QCOMPARE(d.txt_dir->text(), QDir::toNativeSeparators(QDir(destino).canonicalPath()));
}

// A pasta acentuada escolhida na janela vai ao INI e ao motor em Windows-1252, e o motor grava
// na pasta que o disco tem (nome em UTF-8).
void TesteConfiguracao::pastaAcentuadaDoSeletorChegaAoMotorEmWindows1252() {
  DialogoTeste t("PathArqDestino=/saida\n", true);
  auto& d = t.dialogo;
  t.Abre();
  t.instalacao.CriaPasta("relat\xc3\xb3rios");
  const QString destino =
      QDir(QString::fromStdString(t.instalacao.Caminho("relat\xc3\xb3rios"))).canonicalPath();
  // canonicalPath gives an empty string for a folder that does not exist; without this check the
  // comparisons below could be made against nothing.
  QVERIFY(!destino.isEmpty());

  QuandoModalAbrir([&](QWidget&) {
    QVERIFY(t.pastas.diret->AbrePasta(destino));
    t.pastas.bt_ok->Clica();
  });
  QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
  QCOMPARE(d.txt_dir->text(), QDir::toNativeSeparators(destino));
  d.bt_confirma->Clica();

  const std::string no_motor = t.Valor("PathArqDestino");
  // The folder name has 10 characters. They are cut from the Unicode path and put back with the
  // byte F3 for ó, where UTF-8 on disk uses the two bytes C3 B3.
  QCOMPARE(no_motor, destino.left(destino.size() - 10).toStdString() + "relat\xf3rios");
  // The file is created from the Windows-1252 path and then looked for through Qt by its Unicode
  // name. Finding it proves that the path was converted on the way and that no second folder with
  // a raw F3 byte was needed.
  std::optional<Arquivo> convertido = Arquivo::Cria(JuntaCaminho(no_motor, "log_0914.txt"));
  QVERIFY(convertido && convertido->Escreve("x\r\n") && convertido->Fecha());
  QVERIFY(QFile::exists(destino + QStringLiteral("/log_0914.txt")));
}

void TesteConfiguracao::escEncerraSemGravar() {
  DialogoTeste t("IncluirSeparadores=1\n", true);
  auto& d = t.dialogo;
  const std::string antes = t.instalacao.Le("config/Configuracao.ini");
  t.Abre();
  QTest::mouseClick(d.ChBAspas, Qt::LeftButton);
  // The path field does not consume Escape, so the key climbs to the dialog and closes it as
  // rejected. The box changed just before gives the unchanged file something to prove.
  QTest::keyClick(d.txt_dir, Qt::Key_Escape);
  QVERIFY(!d.isVisible());
  QCOMPARE(d.result(), int(QDialog::Rejected));
  QCOMPARE(t.instalacao.Le("config/Configuracao.ini"), antes);
}

// Na arrumação Stone o grupo do automático cabe inteiro no grupo de fora, sem cobrir os botões;
// e o diálogo abre centrado no mesmo lugar da primeira abertura em diante.
void TesteConfiguracao::arrumacaoStoneCabeInteiraEAberturasNoMesmoLugar() {
  DialogoTeste t("Rede_Especifica=265\n", true);
  auto& d = t.dialogo;
  t.Abre();
  QVERIFY(d.LayoutStone());
  // The geometry of GroupBox3 is relative to its parent, so it is compared with the inner rect of
  // GroupBox2, shrunk by 1 pixel on each side so that the inner group cannot touch the edge.
  QVERIFY(d.GroupBox2->rect().adjusted(1, 1, -1, -1).contains(d.GroupBox3->geometry()));
  QVERIFY(d.GroupBox2->geometry().bottom() < d.bt_confirma->geometry().top());
  const QRect primeira = d.geometry();
  // Allows 2 pixels in total over both axes, because the centre of a rectangle is rounded to whole
  // pixels.
  QVERIFY((primeira.center() - d.screen()->availableGeometry().center()).manhattanLength() <= 2);
  d.BitBtn2->Clica();
  t.Abre();
  // The second opening follows a close, so a dialog that drifted or was centred again with another
  // size would differ from the first geometry.
  QCOMPARE(d.geometry(), primeira);
}

QTEST_MAIN(TesteConfiguracao)
#include "configuracao_test.moc"
