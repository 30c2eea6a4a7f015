// A janela principal: o desenho do início, a escolha dia/período, o menu, o painel e o medidor
// que o motor usa, e as conversões pedidas pelo botão e pelo relógio numa instalação de teste.
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "apoio_janelas.h"
#include "support/registros.h"
#include "ui/caixas_mensagem.h"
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

std::vector<RegistroLog> TresCompras() {
  return {RegistroPadrao().nsu_tef("000001"), RegistroPadrao().nsu_tef("000002"),
          RegistroPadrao().nsu_tef("000003")};
}

// Configuracao.ini com a pasta de saída lst da instalação e as linhas extras dadas.
void GravaConfiguracao(const InstalacaoTeste& inst, const std::string& extras = "") {
  inst.CriaPasta("lst");
  inst.GravaIni("config/Configuracao.ini", "[Configuracao]\nPathArqDestino=" + inst.Caminho("lst") +
                                               "\nIncluirSeparadores=1\n" + extras);
}

const char* const kAutomaticoPadrao = "GerarAutomaticamente=1\nHorarioAutomatico=10:00:05\n";
const char* const kAutomaticoDuplo =
    "GerarAutomaticamente=1\nHorarioAutomatico=10:00:05\n"
    "GerarAutomaticamenteStone=1\nHorarioAutomaticoStone=10:00:05\nRede_Especifica=265\n";

int ContaLinhasCrlf(const std::string& texto) {
  int linhas = 0;
  for (std::size_t i = 0; i + 1 < texto.size(); ++i) {
    if (texto[i] == '\r' && texto[i + 1] == '\n') ++linhas;
  }
  return linhas;
}

bool ComecaETermina(const std::string& texto, const std::string& inicio, const std::string& fim) {
  return texto.starts_with(inicio) && texto.ends_with(fim);
}

}  // namespace

class TesteJanelaPrincipal : public QObject {
  Q_OBJECT

 private slots:
  void abreNoDiaDeHojeComOMedidorParado();
  void porPeriodoVoltaSempreParaADataDeAbertura();
  void configurarCamposVoltaParaPorDia();
  void tabAlcancaOsPaineisEEnterClica();
  void painelDaConversaoPintaNaHora();
  void geraArquivoConverteODiaEscolhido();
  void geraArquivoDoPeriodoAndaPelosSeletores();
  void seletorInicialPassaDoUltimoDiaEscolhido();
  void relogioConverteSoNoSegundoConfigurado();
  void relogioDaJanelaChamaTimer1Timer();
  void toqueDuranteConversaoNaoAbreOutra();
  void ativacaoDuranteConversaoNaoDesligaOAutomatico();
  void caixasDeMensagemModaisComTituloEIcone_data();
  void caixasDeMensagemModaisComTituloEIcone();
  void calendarioDosSeletoresEmPortugues();
  void foraDaInstalacaoAvisaAoAbrir_data();
  void foraDaInstalacaoAvisaAoAbrir();
  void pastaDeSaidaVaziaAvisaENadaGrava();
  void linhaDeStatusMostraOArmadoEAGeracaoAutomatica_data();
  void linhaDeStatusMostraOArmadoEAGeracaoAutomatica();
  void digitosDepoisDeUmCliqueTrocamAParteDaData();
  void caixaDeMensagemCurtaCabeOTitulo();
};

void TesteJanelaPrincipal::abreNoDiaDeHojeComOMedidorParado() {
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
  QVERIFY(j.Timer1().isActive());
  QCOMPARE(j.Timer1().interval(), 1000);

  QStringList menu;
  for (QAction* item : j.menuBar()->actions()) menu << item->text();
  QCOMPARE(menu, (QStringList{"Adicionar Campos", "&Configurar Campos", "&Encerra"}));
  QCOMPARE(j.ok->Legenda(), QStringLiteral("Gera Arquivo"));
  QCOMPARE(j.ok->palette().color(QPalette::Window), QColor(255, 102, 0));
  QCOMPARE(j.bt_encerra->palette().color(QPalette::Window), QColor(102, 102, 102));
  QVERIFY(t.mensagens.mensagens.empty());
}

void TesteJanelaPrincipal::porPeriodoVoltaSempreParaADataDeAbertura() {
  JanelasTeste t;
  auto& j = *t.janela;
  j.show();
  QVERIFY(QTest::qWaitForWindowExposed(&j));

  QTest::mouseClick(j.rb_por_periodo, Qt::LeftButton);
  QVERIFY(j.PorPeriodo());
  QCOMPARE(j.group_opcao->title(), QStringLiteral("Por Per\u00edodo"));
  QVERIFY(j.cb_nome_arq->isHidden());
  QVERIFY(j.cb_nome_arq_ini->isVisible() && j.cb_nome_arq_fim->isVisible());
  QVERIFY(j.lbl_dt_ini->isVisible() && j.lbl_dt_fim->isVisible());
  QCOMPARE(j.cb_nome_arq_ini->date(), kHoje);

  // Um segundo clique no mesmo botão também devolve os dois seletores à data de abertura.
  j.cb_nome_arq_ini->setDate(QDate(2026, 9, 1));
  j.cb_nome_arq_fim->setDate(QDate(2026, 9, 3));
  QTest::mouseClick(j.rb_por_periodo, Qt::LeftButton);
  QCOMPARE(j.cb_nome_arq_ini->date(), kHoje);
  QCOMPARE(j.cb_nome_arq_fim->date(), kHoje);

  QTest::mouseClick(j.rb_por_dia, Qt::LeftButton);
  QVERIFY(!j.PorPeriodo());
  QCOMPARE(j.group_opcao->title(), QStringLiteral("Por Dia"));
  QVERIFY(j.cb_nome_arq->isVisible() && j.lbl_dt_mov->isVisible());
  QVERIFY(j.cb_nome_arq_ini->isHidden() && j.lbl_dt_fim->isHidden());

  // Pelo código, como o condutor faz: o efeito do clique quando a escolha muda.
  j.SelecionaPorPeriodo();
  QVERIFY(j.cb_nome_arq_ini->isVisible());
}

void TesteJanelaPrincipal::configurarCamposVoltaParaPorDia() {
  JanelasTeste t;
  auto& j = *t.janela;
  j.SelecionaPorPeriodo();

  bool por_dia_com_dialogo_aberto = false;
  QuandoModalAbrir([&](QWidget& modal) {
    por_dia_com_dialogo_aberto = !j.PorPeriodo() && j.cb_nome_arq_ini->isHidden();
    QCOMPARE(&modal, static_cast<QWidget*>(t.configuracao.get()));
    j.SelecionaPorPeriodo();  // o que quer que mude enquanto o diálogo está aberto
    t.configuracao->BitBtn2->Clica();
  });
  j.ConfiguraCampos1->trigger();

  QVERIFY(por_dia_com_dialogo_aberto);
  QVERIFY(!j.PorPeriodo());
  QVERIFY(j.cb_nome_arq_ini->isHidden());
  QVERIFY(!t.configuracao->isVisible());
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

  QSignalSpy cliques(j.ok, &ui::PainelBotao::clicado);
  QTest::keyClick(j.ok, Qt::Key_Return);
  QCOMPARE(cliques.count(), 1);
  QCOMPARE(t.mensagens.mensagens.size(), std::size_t{1});  // o sucesso

  // O Enter a mais de quem fechou a caixa do sucesso não converte de novo: o foco saiu do botão
  // e foi para a data.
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

void TesteJanelaPrincipal::painelDaConversaoPintaNaHora() {
  JanelasTeste t;
  auto& j = *t.janela;
  j.show();
  QVERIFY(QTest::qWaitForWindowExposed(&j));
  ContaPinturas pinturas(*j.Gauge);

  // Sem voltar ao laço de mensagens: a pintura tem de acontecer dentro da chamada.
  j.Habilita(true);
  j.Posiciona(40);
  QCOMPARE(j.Gauge->value(), 40);
  QVERIFY(!pinturas.valores_pintados.empty());
  QCOMPARE(pinturas.valores_pintados.back(), 40);
  const std::size_t pinturas_ate_aqui = pinturas.valores_pintados.size();
  j.Posiciona(40);
  QCOMPARE(pinturas.valores_pintados.size(), pinturas_ate_aqui);
  j.Posiciona(250);
  QCOMPARE(j.Gauge->value(), 100);

  j.DefineArquivo("/tmp/Relat\xf3rios/log_0914.txt");
  j.MostraGeracao(true);
  QVERIFY(j.Label5->isVisible() && j.lbl_arquivo->isVisible());
  QCOMPARE(j.lbl_arquivo->text(), QStringLiteral("/tmp/Relat\u00f3rios/log_0914.txt"));
  const std::string comprido = "/tmp/" + std::string(300, 'x') + "/log_0914.txt";
  j.DefineArquivo(comprido);
  QVERIFY(j.lbl_arquivo->text().endsWith(QStringLiteral("log_0914.txt")));
  QVERIFY(j.lbl_arquivo->fontMetrics().horizontalAdvance(j.lbl_arquivo->text()) <=
          j.lbl_arquivo->width());
  QCOMPARE(j.lbl_arquivo->toolTip(), QString::fromStdString(comprido));
  j.MostraGeracao(false);
  QVERIFY(j.Label5->isHidden() && j.lbl_arquivo->isHidden());

  // O cursor de espera não se empilha: um pedido de volta basta, quantos forem os de espera.
  j.CursorEspera(true);
  j.CursorEspera(true);
  QVERIFY(QApplication::overrideCursor() != nullptr);
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  j.CursorEspera(false);
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

void TesteJanelaPrincipal::geraArquivoConverteODiaEscolhido() {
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
  bool medidor_habilitado = false;
  t.mensagens.ao_mostrar = [&](IconeMensagem, const std::string&) {
    gerando_visivel = j.Label5->isVisible() && j.lbl_arquivo->isVisible();
    arquivo_mostrado = j.lbl_arquivo->text();
    medidor_durante = j.Gauge->text();
    medidor_habilitado = j.Gauge->isEnabled();
  };
  QTest::mouseClick(j.ok, Qt::LeftButton);

  const std::string saida = t.instalacao.Caminho("lst/log_0914.txt");
  QVERIFY(t.instalacao.Existe("lst/log_0914.txt"));
  QCOMPARE(ContaLinhasCrlf(LeArquivoInteiro(saida)), 3);
  QCOMPARE(t.mensagens.mensagens.size(), std::size_t{1});
  QCOMPARE(t.mensagens.mensagens[0].first, IconeMensagem::Informacao);
  QVERIFY(ComecaETermina(t.mensagens.mensagens[0].second, "Arquivo [",
                         "log_0914.txt] gerado com sucesso."));
  QVERIFY(gerando_visivel);
  QVERIFY(arquivo_mostrado.endsWith(QStringLiteral("log_0914.txt")));
  // O medidor diz o dia e o log lido; parado, volta a dizer só a porcentagem.
  QCOMPARE(medidor_durante, QStringLiteral("14/09  log_0914.dat  100%"));
  QVERIFY(medidor_habilitado);
  QCOMPARE(j.Gauge->text(), QStringLiteral("0%"));

  // O medidor andou durante a conversão, sem o laço de mensagens, e voltou a zero no fim.
  const bool pintou_andamento =
      std::any_of(pinturas.valores_pintados.begin(), pinturas.valores_pintados.end(),
                  [](int valor) { return valor > 0; });
  QVERIFY(pintou_andamento);
  QCOMPARE(j.Gauge->value(), 0);
  QVERIFY(!j.Gauge->isEnabled());
  QVERIFY(j.Label5->isHidden() && j.lbl_arquivo->isHidden());
  QVERIFY(QApplication::overrideCursor() == nullptr);
}

void TesteJanelaPrincipal::geraArquivoDoPeriodoAndaPelosSeletores() {
  // O primeiro seletor é a variável do laço dos dias: os seletores de verdade têm de andar.
  JanelasTeste t([](const InstalacaoTeste& inst) {
    GravaConfiguracao(inst);
    inst.GravaLogPadrao("log/log_0912.dat", TresCompras());
    inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
  });
  auto& j = *t.janela;
  j.Timer1().stop();
  QTest::mouseClick(j.rb_por_periodo, Qt::LeftButton);
  j.cb_nome_arq_ini->setDate(QDate(2026, 9, 12));
  j.cb_nome_arq_fim->setDate(QDate(2026, 9, 14));

  QTest::mouseClick(j.ok, Qt::LeftButton);

  QCOMPARE(ContaLinhasCrlf(t.instalacao.Le("lst/log_0912_0914.txt")), 6);
  QCOMPARE(t.mensagens.mensagens.size(), std::size_t{1});
  QCOMPARE(t.mensagens.mensagens[0].first, IconeMensagem::Informacao);
  QVERIFY(j.PorPeriodo());
  QCOMPARE(j.cb_nome_arq_ini->date(), kHoje);
  QCOMPARE(j.cb_nome_arq_fim->date(), kHoje);
}

void TesteJanelaPrincipal::seletorInicialPassaDoUltimoDiaEscolhido() {
  // Durante o período o primeiro seletor mostra o dia seguinte ao que está sendo convertido: o
  // último dia que se pode escolher tem de ter um dia seguinte no seletor.
  JanelasTeste t;
  auto& j = *t.janela;
  j.SelecionaPorPeriodo();
  const QDate maior = j.cb_nome_arq_fim->maximumDate();
  j.cb_nome_arq_fim->setDate(maior);
  j.DefineDataInicial(SomaDias(ui::ParaData(maior), 1));
  QVERIFY(j.DataFinal() < j.DataInicial());
}

void TesteJanelaPrincipal::relogioConverteSoNoSegundoConfigurado() {
  JanelasTeste t([](const InstalacaoTeste& inst) {
    GravaConfiguracao(inst, kAutomaticoPadrao);
    inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
  });
  auto& j = *t.janela;
  j.Timer1().stop();

  for (const HoraDoDia hora : {HoraDoDia{10, 0, 4}, HoraDoDia{10, 0, 6}, HoraDoDia{22, 0, 5}}) {
    t.relogio.agora = hora;
    j.Timer1Timer();
    QVERIFY(!t.instalacao.Existe("lst/log_0914.txt"));
  }
  t.relogio.agora = {10, 0, 5};
  j.Timer1Timer();
  QVERIFY(t.instalacao.Existe("lst/log_0914.txt"));
  QCOMPARE(ContaLinhasCrlf(t.instalacao.Le("lst/log_0914.txt")), 3);
  QVERIFY(t.mensagens.mensagens.empty());  // o automático não mostra o sucesso
}

void TesteJanelaPrincipal::relogioDaJanelaChamaTimer1Timer() {
  JanelasTeste t([](const InstalacaoTeste& inst) {
    GravaConfiguracao(inst, kAutomaticoPadrao);
    inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
  });
  t.relogio.agora = {10, 0, 5};
  QTRY_VERIFY_WITH_TIMEOUT(t.instalacao.Existe("lst/log_0914.txt"), 3000);
}

void TesteJanelaPrincipal::toqueDuranteConversaoNaoAbreOutra() {
  // Sem log do dia: a conversão automática termina com duas mensagens de erro. Enquanto cada
  // uma espera o usuário, o relógio toca no segundo configurado e o usuário clica no botão.
  JanelasTeste t([](const InstalacaoTeste& inst) { GravaConfiguracao(inst, kAutomaticoPadrao); });
  auto& j = *t.janela;
  j.Timer1().stop();
  t.relogio.agora = {10, 0, 5};
  t.mensagens.ao_mostrar = [&](IconeMensagem, const std::string&) {
    j.Timer1Timer();
    j.okClick();
  };
  j.Timer1Timer();

  const auto& m = t.mensagens.mensagens;
  QCOMPARE(m.size(), std::size_t{2});
  QVERIFY(ComecaETermina(m[0].second, "N\xe3o foi poss\xedvel gerar [", "log_0914.txt]."));
  QCOMPARE(m[1].second, std::string("N\xe3o existe a data selecionada"));
  QVERIFY(!t.ctx().exec.ConversaoEmAndamento);

  // Terminada a conversão, o próximo toque no segundo configurado volta a converter.
  t.mensagens.ao_mostrar = nullptr;
  j.Timer1Timer();
  QCOMPARE(m.size(), std::size_t{4});
}

void TesteJanelaPrincipal::ativacaoDuranteConversaoNaoDesligaOAutomatico() {
  JanelasTeste t([](const InstalacaoTeste& inst) { GravaConfiguracao(inst, kAutomaticoDuplo); });
  auto& j = *t.janela;
  j.Timer1().stop();

  // Fora de uma conversão, a ativação desliga a marca do automático.
  t.ctx().exec.ExecucaoAutomatica = true;
  QEvent ativacao(QEvent::WindowActivate);
  QApplication::sendEvent(&j, &ativacao);
  QVERIFY(!t.ctx().exec.ExecucaoAutomatica);

  // Dentro dela, a janela reativada quando uma caixa fecha não pode transformar a segunda
  // passada (Stone) da conversão combinada num clique manual.
  t.mensagens.ao_mostrar = [&](IconeMensagem, const std::string&) {
    QEvent outra(QEvent::WindowActivate);
    QApplication::sendEvent(&j, &outra);
  };
  t.relogio.agora = {10, 0, 5};
  j.Timer1Timer();

  std::vector<std::string> textos;
  for (const auto& [icone, texto] : t.mensagens.mensagens) textos.push_back(texto);
  QCOMPARE(textos.size(), std::size_t{4});
  QVERIFY(ComecaETermina(textos[0], "N\xe3o foi poss\xedvel gerar [", "log_0914.txt]."));
  QVERIFY(ComecaETermina(textos[2], "N\xe3o foi poss\xedvel gerar [", "log_Stone_0914.txt]."));
  QCOMPARE(textos[3], std::string("N\xe3o existe a data selecionada"));
  // A releitura do fim restaura as duas chaves.
  QVERIFY(t.ctx().opcoes.config.GerarAutomaticamenteStone);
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

void TesteJanelaPrincipal::foraDaInstalacaoAvisaAoAbrir_data() {
  QTest::addColumn<QStringList>("removidas");
  QTest::newRow("sem log nem config") << QStringList{"log", "config"};
  QTest::newRow("sem config") << QStringList{"config"};
  QTest::newRow("sem log") << QStringList{"log"};
  QTest::newRow("instalação inteira") << QStringList{};
}

// Aberto fora de uma instalação, o programa diz uma vez, ao aparecer, quais pastas procurou;
// dentro de uma, nada.
void TesteJanelaPrincipal::foraDaInstalacaoAvisaAoAbrir() {
  QFETCH(QStringList, removidas);
  JanelasTeste t([&](const InstalacaoTeste& inst) {
    for (const QString& pasta : removidas) {
      std::filesystem::remove_all(inst.Caminho(pasta.toStdString()));
    }
  });
  auto& j = *t.janela;
  j.Timer1().stop();
  QVERIFY(t.mensagens.mensagens.empty());  // a caixa vem depois que a janela aparece
  j.show();
  QVERIFY(QTest::qWaitForWindowExposed(&j));
  QTest::qWait(20);
  j.hide();
  j.show();
  QTest::qWait(20);

  if (removidas.isEmpty()) {
    QVERIFY(t.mensagens.mensagens.empty());
    return;
  }
  QCOMPARE(t.mensagens.mensagens.size(), std::size_t{1});
  QCOMPARE(t.mensagens.mensagens[0].first, IconeMensagem::Erro);
  const std::string& texto = t.mensagens.mensagens[0].second;
  for (const char* pasta : {"log", "config"}) {
    const bool procurada = texto.find("[" + t.instalacao.Raiz() + pasta + "]") != std::string::npos;
    QCOMPARE(procurada, removidas.contains(QString::fromLatin1(pasta)));
  }
  QVERIFY(texto.find("conv") != std::string::npos);
}

// Aberto com um parâmetro solto, o programa não lê a configuração e fica sem pasta de saída: o
// "Gera Arquivo" explica isso com o nome da chave e não grava nada, nem na raiz do disco.
void TesteJanelaPrincipal::pastaDeSaidaVaziaAvisaENadaGrava() {
  JanelasTeste t(
      [](const InstalacaoTeste& inst) {
        GravaConfiguracao(inst);
        inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
      },
      {"quiramo", "solto"});
  auto& j = *t.janela;
  j.Timer1().stop();
  const bool havia_na_raiz = std::filesystem::exists("/log_0914.txt");

  QTest::mouseClick(j.ok, Qt::LeftButton);

  QCOMPARE(t.mensagens.mensagens.size(), std::size_t{1});
  QCOMPARE(t.mensagens.mensagens[0].first, IconeMensagem::Erro);
  const std::string& texto = t.mensagens.mensagens[0].second;
  QVERIFY(texto.find("PathArqDestino") != std::string::npos);
  QVERIFY(texto.find("Configuracao.ini") != std::string::npos);
  QCOMPARE(std::filesystem::exists("/log_0914.txt"), havia_na_raiz);
  QVERIFY(!t.instalacao.Existe("lst/log_0914.txt"));
  QVERIFY(!t.instalacao.Existe("conv/log_0914.txt"));
}

void TesteJanelaPrincipal::linhaDeStatusMostraOArmadoEAGeracaoAutomatica_data() {
  QTest::addColumn<QString>("ini");
  QTest::addColumn<bool>("com_logs");
  QTest::addColumn<QString>("armado");
  QTest::addColumn<QString>("rastro");  // depois do toque das 10:00:05; vazio: nada rodou

  QTest::newRow("nada armado") << "" << true << ""
                               << "";
  QTest::newRow("só a rede Stone") << "Rede_Especifica=265\n"
                                   << true << "Stone"
                                   << "";
  QTest::newRow("automático padrão") << kAutomaticoPadrao << true << "Automático às 10:00:05"
                                     << "Último automático 14/09 10:00:05: log_0914.txt, 3 linhas";
  QTest::newRow("automático sem log do dia")
      << kAutomaticoPadrao << false << "Automático às 10:00:05"
      << "Último automático 14/09 10:00:05: log_0914.txt não gerado";
  QTest::newRow("automático padrão e Stone")
      << kAutomaticoDuplo << true << "Automático às 10:00:05  |  Stone"
      << "Último automático 14/09 10:00:05: log_0914.txt, 3 linhas; "
         "log_Stone_0914.txt, 2 linhas";
  QTest::newRow("horário que nunca chega") << "GerarAutomaticamente=1\nHorarioAutomatico=10:3 :00\n"
                                           << true << "Automático sem horário"
                                           << "";
}

// A linha de status diz o que está armado desde a abertura e, depois de uma geração automática,
// que não abre caixa no sucesso, quando ela rodou e o que gravou.
void TesteJanelaPrincipal::linhaDeStatusMostraOArmadoEAGeracaoAutomatica() {
  QFETCH(QString, ini);
  QFETCH(bool, com_logs);
  JanelasTeste t([&](const InstalacaoTeste& inst) {
    GravaConfiguracao(inst, ini.toStdString());
    if (!com_logs) return;
    inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
    inst.GravaLogStone("log/log_0914.265", {RegistroStone().st_nsu_tef("000001"),
                                            RegistroStone().st_nsu_tef("000002")});
  });
  auto& j = *t.janela;
  j.Timer1().stop();
  QFETCH(QString, armado);
  QFETCH(QString, rastro);
  QCOMPARE(j.lbl_armado->text(), armado);
  QVERIFY(j.lbl_geracao_automatica->text().isEmpty());

  t.relogio.agora = {10, 0, 5};
  j.Timer1Timer();

  QCOMPARE(j.lbl_geracao_automatica->text(), rastro);
  QCOMPARE(j.lbl_armado->text(), armado);
  if (!rastro.isEmpty()) {
    QVERIFY(j.lbl_geracao_automatica->toolTip().contains(
        QString::fromStdString(t.instalacao.Caminho("lst/log_0914.txt"))));
  }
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

QTEST_MAIN(TesteJanelaPrincipal)
#include "janela_principal_test.moc"
