// A janela principal no Qt: o estado do modelo chega aos controles, os cliques e o menu chegam
// ao modelo, o que o motor pinta no meio de uma conversão aparece na hora, as caixas saem com
// título e ícone, e o foco anda como o modelo pede. As regras estão em tests/apresentacao.
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "apoio_janelas.h"
#include "app/historico.h"
#include "support/registros.h"
#include "ui/caixas_mensagem.h"
#include "ui/edit_horario.h"
#include "ui/painel_botao.h"
#include "ui/texto_qt.h"

using namespace quiramo;
using namespace quiramo::teste;

namespace {

const QDate kHoje(2026, 9, 14);

// Conta as pinturas de um controle e guarda o valor do medidor em cada uma.
class ContaPinturas : public QObject {
 public:
  explicit ContaPinturas(QProgressBar& medidor) : medidor_(medidor) {
    medidor.installEventFilter(this);
  }
  std::vector<int> valores_pintados;

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Paint) valores_pintados.push_back(medidor_.value());
    return false;
  }

 private:
  QProgressBar& medidor_;
};

const char* const kAutomaticoDuplo =
    "GerarAutomaticamente=1\nHorarioAutomatico=10:00:05\n"
    "GerarAutomaticamenteStone=1\nHorarioAutomaticoStone=10:00:05\nRede_Especifica=265\n";

}  // namespace

class TesteJanelaPrincipal : public QObject {
  Q_OBJECT

 private slots:
  void abreComOEstadoDoModelo();
  void botoesDeOpcaoESeletoresLigadosAoModelo();
  void configurarCamposAbreODialogoEVoltaPorDia();
  void confirmaDaConfiguracaoLigaEDesligaORelogioDaJanela();
  void tabAlcancaOsPaineisEEnterClica();
  void painelDaConversaoPintaNaHora();
  void geraArquivoMostraOAndamentoEOResultado();
  void geraArquivoDoPeriodoVoltaOsSeletores();
  void seletorInicialPassaDoUltimoDiaEscolhido();
  void relogioDaJanelaChamaTimer1Timer();
  void ativacaoDaJanelaChegaAoModelo();
  void linhaDeStatusMostraOQueOModeloDiz();
  void caixasDeMensagemModaisComTituloEIcone_data();
  void caixasDeMensagemModaisComTituloEIcone();
  void calendarioDosSeletoresEmPortugues();
  void foraDaInstalacaoAvisaUmaVezQuandoAparece();
  void digitosDepoisDeUmCliqueTrocamAParteDaData();
  void caixaDeMensagemCurtaCabeOTitulo();
  void historicoAbrePeloMenuEFechaComEsc();
};

void TesteJanelaPrincipal::abreComOEstadoDoModelo() {
  JanelasTeste t;
  auto& j = *t.janela;
  QCOMPARE(j.windowTitle(), QStringLiteral("Quiramo  1.1.0.2"));
  QCOMPARE(j.centralWidget()->size(), QSize(546, 371));
  QCOMPARE(j.Image2->pixmap().size(), QSize(546, 65));
  QVERIFY(j.rb_por_dia->isChecked());
  QCOMPARE(j.group_opcao->title(), QStringLiteral("Por Dia"));
  QCOMPARE(j.cb_nome_arq->date(), kHoje);
  QVERIFY(!j.cb_nome_arq->isHidden());
  QVERIFY(j.cb_nome_arq_ini->isHidden());
  QVERIFY(j.cb_nome_arq_fim->isHidden());
  QVERIFY(j.Label5->isHidden());
  QVERIFY(j.lbl_arquivo->isHidden());
  QCOMPARE(j.Gauge->value(), 0);
  QVERIFY(!j.Gauge->isEnabled());
  QCOMPARE(j.Gauge->text(), QStringLiteral("0%"));
  QVERIFY(j.Timer1().isActive());
  QCOMPARE(j.Timer1().interval(), 1000);

  QStringList menu;
  for (QAction* item : j.menuBar()->actions()) menu << item->text();
  QCOMPARE(menu, (QStringList{"Adicionar Campos", "&Configurar Campos",
                              QStringLiteral("&Hist\u00f3rico"), "&Encerra"}));
  QCOMPARE(j.ok->Legenda(), QStringLiteral("Gera Arquivo"));
  QCOMPARE(j.ok->palette().color(QPalette::Window), QColor(255, 102, 0));
  QCOMPARE(j.bt_encerra->palette().color(QPalette::Window), QColor(102, 102, 102));
  QVERIFY(t.mensagens.mensagens.empty());
}

void TesteJanelaPrincipal::botoesDeOpcaoESeletoresLigadosAoModelo() {
  JanelasTeste t;
  auto& j = *t.janela;
  j.show();
  QVERIFY(QTest::qWaitForWindowExposed(&j));
  const auto& e = j.Modelo().Estado();

  QTest::mouseClick(j.rb_por_periodo, Qt::LeftButton);
  QVERIFY(e.rb_por_periodo.marcada);
  QCOMPARE(j.group_opcao->title(), QStringLiteral("Por Per\u00edodo"));
  QVERIFY(j.cb_nome_arq->isHidden());
  QVERIFY(j.cb_nome_arq_ini->isVisible() && j.cb_nome_arq_fim->isVisible());
  QVERIFY(j.lbl_dt_ini->isVisible() && j.lbl_dt_fim->isVisible());

  // A data escolhida no seletor chega ao modelo; o segundo clique do modelo volta à tela.
  j.cb_nome_arq_ini->setDate(QDate(2026, 9, 1));
  QCOMPARE(e.cb_nome_arq_ini.data, (Data{2026, 9, 1}));
  QTest::mouseClick(j.rb_por_periodo, Qt::LeftButton);
  QCOMPARE(j.cb_nome_arq_ini->date(), kHoje);

  QTest::mouseClick(j.rb_por_dia, Qt::LeftButton);
  QVERIFY(e.rb_por_dia.marcada);
  QVERIFY(j.cb_nome_arq->isVisible() && j.lbl_dt_mov->isVisible());
  QVERIFY(j.cb_nome_arq_ini->isHidden() && j.lbl_dt_fim->isHidden());
  QVERIFY(j.rb_por_dia->isChecked() && !j.rb_por_periodo->isChecked());
}

void TesteJanelaPrincipal::configurarCamposAbreODialogoEVoltaPorDia() {
  JanelasTeste t;
  auto& j = *t.janela;
  j.rb_por_periodo->click();

  bool por_dia_com_dialogo_aberto = false;
  bool modal_no_modelo = false;
  QuandoModalAbrir([&](QWidget& modal) {
    por_dia_com_dialogo_aberto = j.rb_por_dia->isChecked() && j.cb_nome_arq_ini->isHidden();
    modal_no_modelo = j.Modelo().ModalAberto();
    QCOMPARE(&modal, static_cast<QWidget*>(t.configuracao.get()));
    j.rb_por_periodo->click();  // o que quer que mude enquanto o diálogo está aberto
    t.configuracao->BitBtn2->Clica();
  });
  j.ConfiguraCampos1->trigger();

  QVERIFY(por_dia_com_dialogo_aberto);
  QVERIFY(modal_no_modelo);
  QVERIFY(!j.Modelo().ModalAberto());
  QVERIFY(j.rb_por_dia->isChecked());
  QVERIFY(j.cb_nome_arq_ini->isHidden());
  QVERIFY(!t.configuracao->isVisible());
}

// O "Confirma" da configuração mexe no relógio do modelo da janela; o QTimer dela o segue quando
// o diálogo fecha, e a linha de status mostra o que ficou armado.
void TesteJanelaPrincipal::confirmaDaConfiguracaoLigaEDesligaORelogioDaJanela() {
  JanelasTeste t([](const InstalacaoTeste& inst) { GravaConfiguracao(inst); });
  auto& j = *t.janela;
  QVERIFY(j.Timer1().isActive());

  QuandoModalAbrir([&](QWidget&) { t.configuracao->bt_confirma->Clica(); });
  j.ConfiguraCampos1->trigger();
  QVERIFY(!j.Timer1().isActive());

  QuandoModalAbrir([&](QWidget&) {
    t.configuracao->CK_Gera_Automatico->click();
    QTest::keyClicks(t.configuracao->msk_horario_aut, QStringLiteral("063000"));
    t.configuracao->bt_confirma->Clica();
  });
  j.ConfiguraCampos1->trigger();
  QVERIFY(j.Timer1().isActive());
  QCOMPARE(j.lbl_armado->text(), QStringLiteral("Autom\u00e1tico \u00e0s 06:30:00"));
}

void TesteJanelaPrincipal::tabAlcancaOsPaineisEEnterClica() {
  JanelasTeste t([](const InstalacaoTeste& inst) {
    GravaConfiguracao(inst);
    inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
  });
  auto& j = *t.janela;
  j.Timer1().stop();
  j.show();
  j.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&j));

  j.cb_nome_arq->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(j.ok));
  QVERIFY(j.ok->BordaVisivel() && j.ok->FocoVisivel());
  QVERIFY(!j.bt_encerra->BordaVisivel());

  // A caixa do resultado é a de verdade, e o Enter a fecha.
  ui::CaixasMensagem caixas;
  t.mensagens.ao_mostrar = [&](IconeMensagem icone, const std::string& texto) {
    QuandoModalAbrir([](QWidget& caixa) { QTest::keyClick(&caixa, Qt::Key_Return); });
    caixas.Mostra(icone, texto);
  };
  QSignalSpy cliques(j.ok, &ui::PainelBotao::clicado);
  QTest::keyClick(j.ok, Qt::Key_Return);
  QCOMPARE(cliques.count(), 1);
  QCOMPARE(t.mensagens.mensagens.size(), std::size_t{1});  // o sucesso
  // O sistema devolve a janela ao usuário quando a caixa fecha, com o foco onde ela o guardou.
  QCOMPARE(j.focusWidget(), static_cast<QWidget*>(j.cb_nome_arq));
  j.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&j));

  // O foco que o modelo pede depois do resultado chega ao seletor: o Enter a mais não converte.
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(j.cb_nome_arq));
  QVERIFY(!j.ok->FocoVisivel());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCOMPARE(cliques.count(), 1);
  QCOMPARE(t.mensagens.mensagens.size(), std::size_t{1});

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(j.ok));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(j.bt_encerra));
  QVERIFY(!j.ok->BordaVisivel());
  QTest::keyClick(j.bt_encerra, Qt::Key_Enter);
  QVERIFY(!j.isVisible());  // "Encerra" fecha a janela
}

// O que o motor muda pelas portas do modelo aparece dentro da própria chamada, sem voltar ao
// laço de mensagens.
void TesteJanelaPrincipal::painelDaConversaoPintaNaHora() {
  JanelasTeste t;
  auto& j = *t.janela;
  j.show();
  QVERIFY(QTest::qWaitForWindowExposed(&j));
  ContaPinturas pinturas(*j.Gauge);
  SaidaProgresso& medidor = t.ctx().servicos.progresso;
  PainelConversao& painel = t.ctx().servicos.painel;

  medidor.Habilita(true);
  medidor.Posiciona(40);
  QCOMPARE(j.Gauge->value(), 40);
  QVERIFY(j.Gauge->isEnabled());
  QVERIFY(!pinturas.valores_pintados.empty());
  QCOMPARE(pinturas.valores_pintados.back(), 40);

  painel.DefineLogLido("14/09", "/tmp/log/log_0914.dat");
  QCOMPARE(j.Gauge->text(), QStringLiteral("14/09  log_0914.dat  40%"));
  QCOMPARE(j.Gauge->toolTip(), QStringLiteral("/tmp/log/log_0914.dat"));

  painel.DefineArquivo("/tmp/Relat\xf3rios/log_0914.txt");
  painel.MostraGeracao(true);
  QVERIFY(j.Label5->isVisible() && j.lbl_arquivo->isVisible());
  QCOMPARE(j.lbl_arquivo->text(), QStringLiteral("/tmp/Relat\u00f3rios/log_0914.txt"));
  // Um caminho comprido perde o meio na tela, não o nome do arquivo; a dica o guarda inteiro.
  const std::string comprido = "/tmp/" + std::string(300, 'x') + "/log_0914.txt";
  painel.DefineArquivo(comprido);
  QVERIFY(j.lbl_arquivo->text().endsWith(QStringLiteral("log_0914.txt")));
  QVERIFY(j.lbl_arquivo->fontMetrics().horizontalAdvance(j.lbl_arquivo->text()) <=
          j.lbl_arquivo->width());
  QCOMPARE(j.lbl_arquivo->toolTip(), QString::fromStdString(comprido));
  painel.MostraGeracao(false);
  QVERIFY(j.Label5->isHidden() && j.lbl_arquivo->isHidden());

  // O cursor de espera não se empilha: um pedido de volta basta.
  painel.CursorEspera(true);
  painel.CursorEspera(true);
  QVERIFY(QApplication::overrideCursor() != nullptr);
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  painel.CursorEspera(false);
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

void TesteJanelaPrincipal::geraArquivoMostraOAndamentoEOResultado() {
  JanelasTeste t([](const InstalacaoTeste& inst) {
    GravaConfiguracao(inst);
    inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
  });
  auto& j = *t.janela;
  j.show();
  QVERIFY(QTest::qWaitForWindowExposed(&j));
  j.Timer1().stop();
  ContaPinturas pinturas(*j.Gauge);

  bool gerando_visivel = false;
  QString arquivo_mostrado;
  QString medidor_durante;
  bool espera_durante = false;
  t.mensagens.ao_mostrar = [&](IconeMensagem, const std::string&) {
    gerando_visivel = j.Label5->isVisible() && j.lbl_arquivo->isVisible();
    arquivo_mostrado = j.lbl_arquivo->text();
    medidor_durante = j.Gauge->text();
    espera_durante = QApplication::overrideCursor() != nullptr;
  };
  QTest::mouseClick(j.ok, Qt::LeftButton);

  QVERIFY(t.instalacao.Existe("lst/log_0914.txt"));
  QCOMPARE(t.mensagens.mensagens.size(), std::size_t{1});
  QCOMPARE(t.mensagens.mensagens[0].first, IconeMensagem::Informacao);
  QVERIFY(gerando_visivel);
  QVERIFY(arquivo_mostrado.endsWith(QStringLiteral("log_0914.txt")));
  QCOMPARE(medidor_durante, QStringLiteral("14/09  log_0914.dat  100%"));
  QVERIFY(espera_durante);
  QVERIFY(std::any_of(pinturas.valores_pintados.begin(), pinturas.valores_pintados.end(),
                      [](int valor) { return valor > 0; }));
  QCOMPARE(j.Gauge->value(), 0);
  QCOMPARE(j.Gauge->text(), QStringLiteral("0%"));
  QVERIFY(!j.Gauge->isEnabled());
  QVERIFY(j.Label5->isHidden() && j.lbl_arquivo->isHidden());
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

void TesteJanelaPrincipal::geraArquivoDoPeriodoVoltaOsSeletores() {
  JanelasTeste t([](const InstalacaoTeste& inst) {
    GravaConfiguracao(inst);
    inst.GravaLogPadrao("log/log_0912.dat", TresCompras());
  });
  auto& j = *t.janela;
  j.Timer1().stop();
  QTest::mouseClick(j.rb_por_periodo, Qt::LeftButton);
  j.cb_nome_arq_ini->setDate(QDate(2026, 9, 12));
  j.cb_nome_arq_fim->setDate(QDate(2026, 9, 13));

  QTest::mouseClick(j.ok, Qt::LeftButton);

  QVERIFY(t.instalacao.Existe("lst/log_0912_0913.txt"));
  QVERIFY(j.rb_por_periodo->isChecked());
  QCOMPARE(j.cb_nome_arq_ini->date(), kHoje);
  QCOMPARE(j.cb_nome_arq_fim->date(), kHoje);
}

void TesteJanelaPrincipal::seletorInicialPassaDoUltimoDiaEscolhido() {
  // Durante o período o primeiro seletor mostra o dia seguinte ao que está sendo convertido: o
  // último dia que se pode escolher tem de ter um dia seguinte no seletor.
  JanelasTeste t;
  auto& j = *t.janela;
  j.rb_por_periodo->click();
  const QDate maior = j.cb_nome_arq_fim->maximumDate();
  j.cb_nome_arq_fim->setDate(maior);
  t.ctx().servicos.painel.DefineDataInicial(SomaDias(ui::ParaData(maior), 1));
  QCOMPARE(j.cb_nome_arq_ini->date(), maior.addDays(1));
}

void TesteJanelaPrincipal::relogioDaJanelaChamaTimer1Timer() {
  JanelasTeste t([](const InstalacaoTeste& inst) {
    GravaConfiguracao(inst, "GerarAutomaticamente=1\nHorarioAutomatico=10:00:05\n");
    inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
  });
  t.relogio.agora = {10, 0, 5};
  QTRY_VERIFY_WITH_TIMEOUT(t.instalacao.Existe("lst/log_0914.txt"), 3000);
}

void TesteJanelaPrincipal::ativacaoDaJanelaChegaAoModelo() {
  JanelasTeste t;
  auto& j = *t.janela;
  j.Timer1().stop();
  t.ctx().sessao.ExecucaoAutomatica = true;
  QEvent ativacao(QEvent::WindowActivate);
  QApplication::sendEvent(&j, &ativacao);
  QVERIFY(!t.ctx().sessao.ExecucaoAutomatica);
}

// Depois de uma geração padrão e Stone, a linha de status mostra os dois arquivos inteiros: o
// texto do modelo quebra em linhas, e a janela cresce o que for preciso para mostrá-las todas.
void TesteJanelaPrincipal::linhaDeStatusMostraOQueOModeloDiz() {
  JanelasTeste t([](const InstalacaoTeste& inst) {
    GravaConfiguracao(inst, kAutomaticoDuplo);
    inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
    inst.GravaLogStone("log/log_0914.265", {RegistroStone().st_nsu_tef("000001")});
  });
  auto& j = *t.janela;
  j.Timer1().stop();
  j.show();
  QVERIFY(QTest::qWaitForWindowExposed(&j));
  QCOMPARE(j.lbl_armado->text(), QStringLiteral("Autom\u00e1tico \u00e0s 10:00:05  |  Stone"));
  QVERIFY(j.lbl_geracao_automatica->text().isEmpty());
  const int altura_antes = j.height();

  t.relogio.agora = {10, 0, 5};
  j.ToqueDoRelogio();
  QCoreApplication::processEvents();

  const QString texto = j.lbl_geracao_automatica->text();
  QCOMPARE(texto, QStringLiteral("\u00daltimo autom\u00e1tico 14/09 10:00:05: log_0914.txt, 3 "
                                 "linhas; log_Stone_0914.txt, 1 linha"));
  QLabel& rotulo = *j.lbl_geracao_automatica;
  const QRect necessario = rotulo.fontMetrics().boundingRect(QRect(0, 0, rotulo.width(), 10000),
                                                             Qt::TextWordWrap, texto);
  QVERIFY2(necessario.height() > rotulo.fontMetrics().height(), "o texto cabia numa linha");
  QVERIFY(rotulo.wordWrap());
  QTRY_VERIFY(rotulo.height() >= necessario.height());
  QTRY_VERIFY(j.height() > altura_antes);
  QVERIFY(rotulo.mapTo(&j, QPoint(0, rotulo.height())).y() <= j.height());
  // O desenho da janela fica como era: a linha de status cresce abaixo dele.
  QVERIFY(j.StatusBar1->geometry().top() >= j.centralWidget()->geometry().bottom());
  // A dica repete o texto e dá o caminho inteiro de cada arquivo.
  const QStringList dica = rotulo.toolTip().split(u'\n');
  QCOMPARE(dica.size(), 3);
  QCOMPARE(dica[0], texto);
  QCOMPARE(dica[1], QString::fromStdString(t.instalacao.Caminho("lst/log_0914.txt")));
}

void TesteJanelaPrincipal::caixasDeMensagemModaisComTituloEIcone_data() {
  QTest::addColumn<int>("icone");
  QTest::addColumn<int>("icone_qt");
  QTest::newRow("erro") << int(IconeMensagem::Erro) << int(QMessageBox::Critical);
  QTest::newRow("informa\u00e7\u00e3o")
      << int(IconeMensagem::Informacao) << int(QMessageBox::Information);
  QTest::newRow("sem \u00edcone") << int(IconeMensagem::Nenhum) << int(QMessageBox::NoIcon);
}

void TesteJanelaPrincipal::caixasDeMensagemModaisComTituloEIcone() {
  QFETCH(int, icone);
  QFETCH(int, icone_qt);
  ui::CaixasMensagem caixas;
  QString titulo;
  QString texto;
  int icone_mostrado = -1;
  QuandoModalAbrir([&](QWidget& modal) {
    auto* caixa = qobject_cast<QMessageBox*>(&modal);
    QVERIFY(caixa != nullptr);
    titulo = caixa->windowTitle();
    texto = caixa->text();
    icone_mostrado = int(caixa->icon());
    caixa->button(QMessageBox::Ok)->click();
  });
  // O texto vem do motor em Windows-1252.
  caixas.Mostra(static_cast<IconeMensagem>(icone),
                "N\xe3o foi poss\xedvel gerar [/tmp/log_0914.txt].");
  QCOMPARE(titulo, QStringLiteral("Quiramo"));
  QCOMPARE(texto, QStringLiteral("N\u00e3o foi poss\u00edvel gerar [/tmp/log_0914.txt]."));
  QCOMPARE(icone_mostrado, icone_qt);
}

// A janela é toda em português, qualquer que seja o idioma da máquina: o calendário também.
void TesteJanelaPrincipal::calendarioDosSeletoresEmPortugues() {
  JanelasTeste t;
  auto& j = *t.janela;
  for (QDateEdit* seletor : {j.cb_nome_arq, j.cb_nome_arq_ini, j.cb_nome_arq_fim}) {
    const QCalendarWidget* calendario = seletor->calendarWidget();
    QCOMPARE(calendario->locale().standaloneMonthName(12), QStringLiteral("dezembro"));
    QCOMPARE(calendario->firstDayOfWeek(), Qt::Sunday);
  }
}

// A caixa do aviso de fora da instalação vem depois que a janela aparece, e só na primeira vez.
void TesteJanelaPrincipal::foraDaInstalacaoAvisaUmaVezQuandoAparece() {
  JanelasTeste t(
      [](const InstalacaoTeste& inst) { std::filesystem::remove_all(inst.Caminho("config")); });
  auto& j = *t.janela;
  j.Timer1().stop();
  QVERIFY(t.mensagens.mensagens.empty());
  j.show();
  QVERIFY(QTest::qWaitForWindowExposed(&j));
  QTest::qWait(20);
  j.hide();
  j.show();
  QTest::qWait(20);
  QCOMPARE(t.mensagens.mensagens.size(), std::size_t{1});
  QCOMPARE(t.mensagens.mensagens[0].first, IconeMensagem::Erro);
  QVERIFY(t.mensagens.mensagens[0].second.find("config") != std::string::npos);
}

// Um clique no dia e dois dígitos trocam o dia, sem precisar de uma seta antes.
void TesteJanelaPrincipal::digitosDepoisDeUmCliqueTrocamAParteDaData() {
  JanelasTeste t;
  auto& j = *t.janela;
  j.Timer1().stop();
  j.show();
  QVERIFY(QTest::qWaitForWindowExposed(&j));
  QDateEdit& seletor = *j.cb_nome_arq;
  // O ano começa depois de "dd/MM/" e da margem do campo.
  const int meio_do_ano = 4 + seletor.fontMetrics().horizontalAdvance(QStringLiteral("20/09/20"));
  QWidget* campo = seletor.findChild<QLineEdit*>();
  QVERIFY(campo);
  QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(8, campo->height() / 2));
  QTest::keyClicks(&seletor, QStringLiteral("20"));
  QCOMPARE(seletor.date(), QDate(2026, 9, 20));
  QTest::mouseClick(campo, Qt::LeftButton, {}, QPoint(meio_do_ano, campo->height() / 2));
  QTest::keyClicks(&seletor, QStringLiteral("2025"));
  QCOMPARE(seletor.date(), QDate(2025, 9, 20));
  QCOMPARE(j.Modelo().Estado().cb_nome_arq.data, (Data{2025, 9, 20}));
}

void TesteJanelaPrincipal::caixaDeMensagemCurtaCabeOTitulo() {
  int largura = 0;
  int largura_titulo = 0;
  QuandoModalAbrir([&](QWidget& caixa) {
    largura = caixa.width();
    largura_titulo = caixa.fontMetrics().horizontalAdvance(caixa.windowTitle());
    static_cast<QMessageBox&>(caixa).accept();
  });
  ui::CaixasMensagem caixas;
  caixas.Mostra(IconeMensagem::Nenhum, "Selecione o campo.");
  QVERIFY(largura_titulo > 0);
  QVERIFY(largura >= largura_titulo + 100);
}

// "Histórico" abre a janela das últimas conversões, com a que a janela acabou de gravar no
// alto, só para ler; o Esc a fecha e a janela principal fica sem nada aberto.
void TesteJanelaPrincipal::historicoAbrePeloMenuEFechaComEsc() {
  JanelasTeste t([](const InstalacaoTeste& inst) {
    GravaConfiguracao(inst);
    inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
  });
  auto& j = *t.janela;
  j.Timer1().stop();
  MensagensGravadas avisos;
  HistoricoEmArquivo historico(avisos, t.pasta_historico.Caminho());
  t.ctx().servicos.historico = &historico;
  QTest::mouseClick(j.ok, Qt::LeftButton);
  j.show();
  QVERIFY(QTest::qWaitForWindowExposed(&j));

  QString texto;
  bool so_leitura = false;
  bool modal_no_modelo = false;
  QWidget* aberta = nullptr;
  QuandoModalAbrir([&](QWidget& modal) {
    aberta = &modal;
    texto = t.historico->mem_execucoes->toPlainText();
    so_leitura = t.historico->mem_execucoes->isReadOnly();
    modal_no_modelo = j.Modelo().ModalAberto();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  j.Historico1->trigger();

  QCOMPARE(aberta, static_cast<QWidget*>(t.historico.get()));
  QCOMPARE(t.historico->windowTitle(), QStringLiteral("Hist\u00f3rico"));
  QVERIFY2(texto.contains(QStringLiteral(", janela: 14/09/2026")), qPrintable(texto));
  QVERIFY(texto.contains(QString::fromStdString(t.instalacao.Caminho("lst/log_0914.txt"))));
  QVERIFY(t.historico->lbl_arquivo->text().contains(
      QString::fromStdString(t.pasta_historico.Caminho())));
  QVERIFY(so_leitura);
  QVERIFY(modal_no_modelo);
  QVERIFY(!t.historico->isVisible());
  QVERIFY(!j.Modelo().ModalAberto());
}

QTEST_MAIN(TesteJanelaPrincipal)
#include "janela_principal_test.moc"
