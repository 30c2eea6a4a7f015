// A janela principal sem toolkit: o estado do início, a escolha dia/período, o menu e os
// diálogos, o que o motor pinta no meio de uma conversão, o foco depois dela, o relógio, a
// linha de status e as guardas contra uma segunda conversão.
#include "apresentacao/janela_principal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "apoio_apresentacao.h"
#include "app/historico.h"
#include "platform/historico_arquivo.h"
#include "support/registros.h"

namespace quiramo::teste {
namespace {

using apresentacao::ControlePrincipal;
using apresentacao::Dialogo;
using apresentacao::EstadoPrincipal;
using apresentacao::ReacaoPrincipal;
using apresentacao::Resultado;
using C = ControlePrincipal;

const Data kHoje{2026, 9, 14};

const char* const kAutomaticoPadrao = "GerarAutomaticamente=1\nHorarioAutomatico=10:00:05\n";
const char* const kAutomaticoDuplo =
    "GerarAutomaticamente=1\nHorarioAutomatico=10:00:05\n"
    "GerarAutomaticamenteStone=1\nHorarioAutomaticoStone=10:00:05\nRede_Especifica=265\n";

bool Contem(const std::vector<C>& controles, C controle) {
  return std::find(controles.begin(), controles.end(), controle) != controles.end();
}

void ArrumacaoPorDia(const EstadoPrincipal& e) {
  EXPECT_TRUE(e.rb_por_dia.marcada);
  EXPECT_FALSE(e.rb_por_periodo.marcada);
  EXPECT_EQ(e.group_opcao.texto, "Por Dia");
  EXPECT_TRUE(e.lbl_dt_mov.visivel && e.cb_nome_arq.visivel);
  EXPECT_FALSE(e.lbl_dt_ini.visivel || e.cb_nome_arq_ini.visivel);
  EXPECT_FALSE(e.lbl_dt_fim.visivel || e.cb_nome_arq_fim.visivel);
}

void ArrumacaoPorPeriodo(const EstadoPrincipal& e) {
  EXPECT_FALSE(e.rb_por_dia.marcada);
  EXPECT_TRUE(e.rb_por_periodo.marcada);
  EXPECT_EQ(e.group_opcao.texto, "Por Per\xedodo");
  EXPECT_FALSE(e.lbl_dt_mov.visivel || e.cb_nome_arq.visivel);
  EXPECT_TRUE(e.lbl_dt_ini.visivel && e.cb_nome_arq_ini.visivel);
  EXPECT_TRUE(e.lbl_dt_fim.visivel && e.cb_nome_arq_fim.visivel);
}

TEST(JanelaPrincipal, AbreNoDiaDeHojeComOMedidorParadoEORelogioLigado) {
  JanelaTeste t;
  const EstadoPrincipal& e = t.e();
  EXPECT_EQ(e.F_convlote.texto, "Quiramo  1.1.0.2");
  ArrumacaoPorDia(e);
  EXPECT_EQ(e.cb_nome_arq.data, kHoje);
  EXPECT_FALSE(e.Label5.visivel || e.lbl_arquivo.visivel);
  EXPECT_EQ(e.Gauge.posicao, 0);
  EXPECT_FALSE(e.Gauge.habilitado);
  EXPECT_EQ(apresentacao::TextoDoMedidor(e.Gauge), "0%");
  EXPECT_TRUE(e.Timer1.ativo);
  EXPECT_EQ(e.Timer1.intervalo_ms, 1000);
  EXPECT_FALSE(e.Screen.espera);
  EXPECT_EQ(e.ok.texto, "Gera Arquivo");
  EXPECT_EQ(e.bt_encerra.texto, "Encerra");
  EXPECT_EQ((std::vector<std::string>{e.AdicionarCampos1.texto, e.ConfiguraCampos1.texto,
                                      e.Historico1.texto, e.Encerra1.texto}),
            (std::vector<std::string>{"Adicionar Campos", "&Configurar Campos", "&Hist\xf3rico",
                                      "&Encerra"}));
  // A primeira reação mostra a janela inteira.
  EXPECT_EQ(t.criacao.atualiza, apresentacao::ControlesPrincipais());
  EXPECT_TRUE(t.mensagens.mensagens.empty());
  EXPECT_FALSE(t.janela.ModalAberto());
}

TEST(JanelaPrincipal, PorPeriodoVoltaSempreParaADataDeAbertura) {
  JanelaTeste t;
  ReacaoPrincipal r = t.janela.rb_por_periodoClick();
  ArrumacaoPorPeriodo(t.e());
  EXPECT_EQ(t.e().cb_nome_arq_ini.data, kHoje);
  EXPECT_EQ(t.e().cb_nome_arq_fim.data, kHoje);
  // A tela já marcou o botão clicado: o que ela tem de mostrar de novo é a arrumação.
  EXPECT_FALSE(Contem(r.atualiza, C::rb_por_periodo));
  for (C controle : {C::group_opcao, C::cb_nome_arq, C::cb_nome_arq_ini, C::lbl_dt_fim}) {
    EXPECT_TRUE(Contem(r.atualiza, controle));
  }

  // Um segundo clique no mesmo botão também devolve os dois seletores à data de abertura.
  t.janela.DataMudou(C::cb_nome_arq_ini, Data{2026, 9, 1});
  t.janela.DataMudou(C::cb_nome_arq_fim, Data{2026, 9, 3});
  r = t.janela.rb_por_periodoClick();
  EXPECT_EQ(t.e().cb_nome_arq_ini.data, kHoje);
  EXPECT_EQ(t.e().cb_nome_arq_fim.data, kHoje);
  EXPECT_EQ(r.atualiza, (std::vector<C>{C::cb_nome_arq_ini, C::cb_nome_arq_fim}));

  t.janela.rb_por_diaClick();
  ArrumacaoPorDia(t.e());
}

// Selecionar por código (como a linha de comando e o início fazem) tem o efeito do clique, mas
// só quando a escolha muda: os seletores do período não voltam à abertura.
TEST(JanelaPrincipal, SelecaoPorCodigoSoAgeQuandoAEscolhaMuda) {
  JanelaTeste t;
  PainelConversao& painel = t.ctx().servicos.painel;
  painel.SelecionaPorPeriodo();
  ArrumacaoPorPeriodo(t.e());
  t.janela.DataMudou(C::cb_nome_arq_ini, Data{2026, 9, 1});
  painel.SelecionaPorPeriodo();
  EXPECT_EQ(t.e().cb_nome_arq_ini.data, (Data{2026, 9, 1}));
  painel.SelecionaPorDia();
  ArrumacaoPorDia(t.e());
}

TEST(JanelaPrincipal, ConfigurarCamposAbreNaArrumacaoPorDiaEVoltaAElaAoFechar) {
  JanelaTeste t;
  t.janela.rb_por_periodoClick();

  const ReacaoPrincipal abre = t.janela.ConfiguraCampos1Click();
  ArrumacaoPorDia(t.e());
  EXPECT_EQ(abre.foco, C::rb_por_dia);
  EXPECT_EQ(abre.abre, Dialogo::Configuracao);
  EXPECT_TRUE(t.janela.ModalAberto());
  EXPECT_EQ(t.janela.DialogoAberto(), Dialogo::Configuracao);

  t.janela.rb_por_periodoClick();  // o que quer que mude enquanto o diálogo está aberto
  const ReacaoPrincipal fecha = t.janela.DialogoFechou(Dialogo::Configuracao, Resultado::Recusado);
  ArrumacaoPorDia(t.e());
  EXPECT_TRUE(Contem(fecha.atualiza, C::rb_por_dia));
  EXPECT_FALSE(t.janela.ModalAberto());
}

// O "Confirma" da configuração liga e desliga o relógio da janela; ela o mostra quando o
// diálogo fecha, com o que ficou armado na linha de status.
TEST(JanelaPrincipal, RelogioELinhaDeStatusAcertadosQuandoAConfiguracaoFecha) {
  JanelaTeste t([](const InstalacaoTeste& inst) { GravaConfiguracao(inst); });
  t.janela.ConfiguraCampos1Click();
  t.janela.Timer1().ativo = false;
  t.ctx().opcoes.config.GerarAutomaticamenteStone = true;
  const ReacaoPrincipal r = t.janela.DialogoFechou(Dialogo::Configuracao, Resultado::Aceito);
  EXPECT_TRUE(Contem(r.atualiza, C::Timer1));
  EXPECT_FALSE(t.e().Timer1.ativo);
  EXPECT_TRUE(Contem(r.atualiza, C::lbl_armado));
  EXPECT_EQ(t.e().lbl_armado.texto, "Autom\xe1tico sem hor\xe1rio  |  Stone");

  // Os campos adicionais não mexem em nada disso.
  EXPECT_EQ(t.janela.AdicionarCampos1Click().abre, Dialogo::CamposAdicionais);
  EXPECT_EQ(t.janela.DialogoAberto(), Dialogo::CamposAdicionais);
  const ReacaoPrincipal campos =
      t.janela.DialogoFechou(Dialogo::CamposAdicionais, Resultado::Aceito);
  EXPECT_TRUE(campos.atualiza.empty());
  EXPECT_FALSE(t.janela.ModalAberto());
}

TEST(JanelaPrincipal, EncerraFechaAJanela) {
  JanelaTeste t;
  EXPECT_EQ(t.janela.bt_encerraClick().fecha, Resultado::Aceito);
  EXPECT_EQ(t.janela.Encerra1Click().fecha, Resultado::Aceito);
}

// A conversão roda dentro do clique: o que o motor muda nela é pintado na hora, e o que a caixa
// do resultado mostra por cima é a janela no meio do pedido.
TEST(JanelaPrincipal, GeraArquivoPintaOAndamentoEDeixaAJanelaParada) {
  JanelaTeste t([](const InstalacaoTeste& inst) {
    GravaConfiguracao(inst);
    inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
  });
  EstadoPrincipal durante;
  t.mensagens.ao_mostrar = [&](IconeMensagem, const std::string&) { durante = t.e(); };

  const ReacaoPrincipal r = t.janela.okClick();

  const std::string saida = t.instalacao.Caminho("lst/log_0914.txt");
  EXPECT_EQ(ContaLinhasCrlf(LeArquivoInteiro(saida)), 3);
  ASSERT_EQ(t.mensagens.mensagens.size(), 1u);
  EXPECT_EQ(t.mensagens.mensagens[0].first, IconeMensagem::Informacao);
  EXPECT_EQ(t.mensagens.mensagens[0].second, "Arquivo [" + saida + "] gerado com sucesso.");
  // Com a caixa do resultado aberta: gerando, o arquivo, o medidor com o dia e o log, a espera.
  EXPECT_TRUE(durante.Label5.visivel && durante.lbl_arquivo.visivel);
  EXPECT_EQ(durante.lbl_arquivo.texto, saida);
  EXPECT_EQ(durante.lbl_arquivo.dica, saida);
  EXPECT_EQ(apresentacao::TextoDoMedidor(durante.Gauge), "14/09  log_0914.dat  100%");
  EXPECT_TRUE(durante.Gauge.habilitado);
  EXPECT_TRUE(durante.Screen.espera);

  // O arquivo e o medidor foram pintados andando, sem esperar o fim, e a janela termina parada.
  EXPECT_TRUE(
      std::any_of(t.pinturas.pinturas.begin(), t.pinturas.pinturas.end(), [&](const auto& pintura) {
        const apresentacao::Rotulo& rotulo = pintura.second.lbl_arquivo;
        return pintura.first == C::lbl_arquivo && rotulo.visivel && rotulo.texto == saida;
      }));
  const std::vector<int> posicoes = t.pinturas.PosicoesDoMedidor();
  EXPECT_TRUE(
      std::any_of(posicoes.begin(), posicoes.end(), [](int p) { return p > 0 && p < 100; }));
  EXPECT_EQ(t.e().Gauge, apresentacao::Medidor{});
  EXPECT_FALSE(t.e().Label5.visivel || t.e().lbl_arquivo.visivel);
  EXPECT_FALSE(t.e().Screen.espera);
  // O Enter a mais de quem fecha a caixa do resultado não pode converter de novo: o foco sai de
  // "Gera Arquivo" para a data, o que o usuário escolhe antes de pedir outra vez.
  EXPECT_EQ(r.foco, C::cb_nome_arq);
  EXPECT_TRUE(Contem(r.atualiza, C::lbl_arquivo));
  EXPECT_FALSE(Contem(r.atualiza, C::rb_por_dia));
}

// O primeiro seletor é o que mostra o dia do período sendo convertido: ele anda na tela durante
// o pedido e os dois voltam à abertura no fim.
TEST(JanelaPrincipal, GeraArquivoDoPeriodoAndaPeloSeletorEVoltaAAbertura) {
  JanelaTeste t([](const InstalacaoTeste& inst) {
    GravaConfiguracao(inst);
    inst.GravaLogPadrao("log/log_0912.dat", TresCompras());
    inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
  });
  t.janela.rb_por_periodoClick();
  t.janela.DataMudou(C::cb_nome_arq_ini, Data{2026, 9, 12});
  t.janela.DataMudou(C::cb_nome_arq_fim, Data{2026, 9, 14});
  t.pinturas.pinturas.clear();

  const ReacaoPrincipal r = t.janela.okClick();

  EXPECT_EQ(ContaLinhasCrlf(t.instalacao.Le("lst/log_0912_0914.txt")), 6);
  std::vector<Data> mostrados;
  for (const auto& [controle, estado] : t.pinturas.pinturas) {
    if (controle == C::cb_nome_arq_ini) mostrados.push_back(estado.cb_nome_arq_ini.data);
  }
  EXPECT_EQ(mostrados, (std::vector<Data>{{2026, 9, 13}, {2026, 9, 14}, {2026, 9, 15}, kHoje}));
  ArrumacaoPorPeriodo(t.e());
  EXPECT_EQ(t.e().cb_nome_arq_ini.data, kHoje);
  EXPECT_EQ(t.e().cb_nome_arq_fim.data, kHoje);
  EXPECT_EQ(r.foco, C::cb_nome_arq_ini);
}

TEST(JanelaPrincipal, RelogioConverteSoNoSegundoConfiguradoSemCaixaNoSucesso) {
  JanelaTeste t([](const InstalacaoTeste& inst) {
    GravaConfiguracao(inst, kAutomaticoPadrao);
    inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
  });
  for (const HoraDoDia hora : {HoraDoDia{10, 0, 3}, HoraDoDia{10, 0, 4}}) {
    t.relogio.agora = hora;
    EXPECT_TRUE(t.janela.Timer1Timer().atualiza.empty());
    EXPECT_FALSE(t.instalacao.Existe("lst/log_0914.txt"));
  }
  t.relogio.agora = {10, 0, 5};
  const ReacaoPrincipal r = t.janela.Timer1Timer();
  EXPECT_EQ(ContaLinhasCrlf(t.instalacao.Le("lst/log_0914.txt")), 3);
  EXPECT_TRUE(t.mensagens.mensagens.empty());
  EXPECT_TRUE(Contem(r.atualiza, C::lbl_geracao_automatica));
  EXPECT_FALSE(r.foco.has_value());  // o relógio não mexe no foco de quem está usando a janela

  // Os segundos seguintes, e o mesmo minuto e segundo de outra hora, não convertem de novo.
  std::filesystem::remove(t.instalacao.Caminho("lst/log_0914.txt"));
  for (const HoraDoDia hora : {HoraDoDia{10, 0, 6}, HoraDoDia{22, 0, 5}}) {
    t.relogio.agora = hora;
    EXPECT_TRUE(t.janela.Timer1Timer().atualiza.empty());
    EXPECT_FALSE(t.instalacao.Existe("lst/log_0914.txt"));
  }
}

struct CasoStatus {
  const char* nome;
  std::string ini;
  bool com_logs;
  std::string armado;
  std::string rastro;  // depois do toque das 10:00:05; vazio: nada rodou
};

void PrintTo(const CasoStatus& caso, std::ostream* saida) {
  *saida << caso.nome;
}

class LinhaDeStatus : public ::testing::TestWithParam<CasoStatus> {};

// A linha de status diz o que está armado desde a abertura e, depois de uma geração automática,
// que não abre caixa no sucesso, quando ela rodou e o que gravou.
TEST_P(LinhaDeStatus, MostraOArmadoEAGeracaoAutomatica) {
  const CasoStatus& caso = GetParam();
  JanelaTeste t([&](const InstalacaoTeste& inst) {
    GravaConfiguracao(inst, caso.ini);
    if (!caso.com_logs) return;
    inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
    inst.GravaLogStone("log/log_0914.265", {RegistroStone().st_nsu_tef("000001"),
                                            RegistroStone().st_nsu_tef("000002")});
  });
  EXPECT_EQ(t.e().lbl_armado.texto, caso.armado);
  EXPECT_TRUE(t.e().lbl_geracao_automatica.texto.empty());

  t.relogio.agora = {10, 0, 5};
  t.janela.Timer1Timer();

  EXPECT_EQ(t.e().lbl_geracao_automatica.texto, caso.rastro);
  EXPECT_EQ(t.e().lbl_armado.texto, caso.armado);
  // A dica repete o texto inteiro, para a tela que não o quebra em linhas, e dá o caminho de cada
  // arquivo.
  if (!caso.rastro.empty()) {
    EXPECT_TRUE(t.e().lbl_geracao_automatica.dica.starts_with(
        caso.rastro + "\n" + t.instalacao.Caminho("lst/log_0914.txt")));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LinhaDeStatus,
    ::testing::Values(
        CasoStatus{"nada_armado", "", true, "", ""},
        CasoStatus{"so_a_rede_stone", "Rede_Especifica=265\n", true, "Stone", ""},
        CasoStatus{"automatico_padrao", kAutomaticoPadrao, true, "Autom\xe1tico \xe0s 10:00:05",
                   "\xdaltimo autom\xe1tico 14/09 10:00:05: log_0914.txt, 3 linhas"},
        CasoStatus{"automatico_sem_log", kAutomaticoPadrao, false, "Autom\xe1tico \xe0s 10:00:05",
                   "\xdaltimo autom\xe1tico 14/09 10:00:05: log_0914.txt n\xe3o gerado"},
        CasoStatus{"automatico_padrao_e_stone", kAutomaticoDuplo, true,
                   "Autom\xe1tico \xe0s 10:00:05  |  Stone",
                   "\xdaltimo autom\xe1tico 14/09 10:00:05: log_0914.txt, 3 linhas; "
                   "log_Stone_0914.txt, 2 linhas"},
        CasoStatus{"horario_que_nunca_chega",
                   "GerarAutomaticamente=1\nHorarioAutomatico=10:3 :00\n", true,
                   "Autom\xe1tico sem hor\xe1rio", ""}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// O histórico de uma janela não tem saída de erro onde falhar: a falha fica na linha de status,
// uma vez, e nenhuma caixa espera o usuário no meio da geração automática combinada, cuja passada
// Stone vem depois do registro da padrão. Um histórico que grava não mostra nada.
TEST(JanelaPrincipal, FalhaDoHistoricoFicaNaLinhaDeStatusSemPararAGeracao) {
  for (const bool dentro_da_instalacao : {false, true}) {
    SCOPED_TRACE(dentro_da_instalacao ? "pasta dentro da instala\xe7\xe3o" : "pasta fora dela");
    PastaTemporaria fora;
    JanelaTeste t([](const InstalacaoTeste& inst) {
      GravaConfiguracao(inst, kAutomaticoDuplo);
      inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
      inst.GravaLogStone("log/log_0914.265", {RegistroStone().st_nsu_tef("000001")});
    });
    const std::string pasta =
        dentro_da_instalacao ? t.instalacao.Caminho("conv/historico") : fora.Caminho();
    HistoricoEmArquivo historico(t.janela.AvisosDoHistorico(), pasta);
    t.ctx().servicos.historico = &historico;
    t.relogio.agora = {10, 0, 5};
    t.pinturas.pinturas.clear();

    const ReacaoPrincipal r = t.janela.Timer1Timer();

    EXPECT_TRUE(t.instalacao.Existe("lst/log_0914.txt"));
    EXPECT_TRUE(t.instalacao.Existe("lst/log_Stone_0914.txt"));
    EXPECT_TRUE(t.mensagens.mensagens.empty());
    EXPECT_EQ(t.e().lbl_historico.visivel, dentro_da_instalacao);
    EXPECT_EQ(Contem(r.atualiza, C::lbl_historico), dentro_da_instalacao);
    const auto pintadas = std::count_if(t.pinturas.pinturas.begin(), t.pinturas.pinturas.end(),
                                        [](const auto& p) { return p.first == C::lbl_historico; });
    EXPECT_EQ(pintadas, dentro_da_instalacao ? 1 : 0);  // dito uma vez nas duas passadas
    if (!dentro_da_instalacao) {
      EXPECT_FALSE(LeHistorico(pasta).empty());
      continue;
    }
    EXPECT_EQ(t.e().lbl_historico.texto, "Hist\xf3rico n\xe3o gravado");
    EXPECT_NE(t.e().lbl_historico.dica.find("[" + pasta + "] fica dentro da instala\xe7\xe3o"),
              std::string::npos)
        << t.e().lbl_historico.dica;
    EXPECT_FALSE(std::filesystem::exists(pasta));
  }
}

// Sem log do dia, a conversão automática termina com uma caixa de erro. Enquanto ela espera o
// usuário, o relógio toca no segundo configurado e o usuário clica no botão: nada começa, e a
// janela sabe que há uma caixa aberta.
TEST(JanelaPrincipal, ToqueECliqueDuranteUmaConversaoNaoAbremOutra) {
  JanelaTeste t([](const InstalacaoTeste& inst) { GravaConfiguracao(inst, kAutomaticoPadrao); });
  t.relogio.agora = {10, 0, 5};
  std::vector<bool> modal_durante;
  t.mensagens.ao_mostrar = [&](IconeMensagem, const std::string&) {
    modal_durante.push_back(t.janela.ModalAberto());
    t.janela.Timer1Timer();
    EXPECT_FALSE(t.janela.okClick().foco.has_value());
  };
  t.janela.Timer1Timer();

  const std::vector<std::string> textos = t.mensagens.Textos();
  ASSERT_EQ(textos.size(), 1u);
  EXPECT_TRUE(textos[0].starts_with("N\xe3o existe a data selecionada. Nenhum log [log_0914.*]"));
  EXPECT_EQ(modal_durante, (std::vector<bool>{true}));
  EXPECT_FALSE(t.janela.ModalAberto());
  EXPECT_FALSE(t.ctx().sessao.ConversaoEmAndamento);

  // Terminada a conversão, o segundo configurado do dia seguinte volta a converter.
  t.mensagens.ao_mostrar = nullptr;
  t.relogio.hoje = Data{2026, 9, 15};
  t.janela.Timer1Timer();
  ASSERT_EQ(t.mensagens.mensagens.size(), 2u);
  EXPECT_NE(t.mensagens.mensagens[1].second.find("[log_0915.*]"), std::string::npos);
}

TEST(JanelaPrincipal, AtivacaoDuranteConversaoNaoDesligaOAutomatico) {
  JanelaTeste t([](const InstalacaoTeste& inst) { GravaConfiguracao(inst, kAutomaticoDuplo); });
  // Fora de uma conversão, a ativação desliga a marca do automático.
  t.ctx().sessao.ExecucaoAutomatica = true;
  t.janela.FormActivate();
  EXPECT_FALSE(t.ctx().sessao.ExecucaoAutomatica);

  // Dentro dela, a janela reativada quando uma caixa fecha não pode transformar a segunda
  // passada (Stone) da conversão combinada num clique manual.
  t.mensagens.ao_mostrar = [&](IconeMensagem, const std::string&) { t.janela.FormActivate(); };
  t.relogio.agora = {10, 0, 5};
  t.janela.Timer1Timer();

  // A segunda passada procurou o log Stone: não virou o clique recusado do automático ligado.
  const std::vector<std::string> textos = t.mensagens.Textos();
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_TRUE(textos[0].starts_with("N\xe3o existe a data selecionada. Nenhum log [log_0914.*]"));
  EXPECT_TRUE(textos[1].starts_with("N\xe3o existe a data selecionada. Nenhum log [log_0914.265]"));
  EXPECT_TRUE(t.ctx().opcoes.config.GerarAutomaticamenteStone);
}

// Uma caixa que falha no meio da conversão (o erro sobe do motor) não derruba a janela: o
// usuário ouve o motivo, o cursor volta e o botão volta a funcionar.
TEST(JanelaPrincipal, ErroQueEscapaDoMotorViraMensagemEAJanelaSegue) {
  JanelaTeste t([](const InstalacaoTeste& inst) { GravaConfiguracao(inst, kAutomaticoPadrao); });
  int vezes = 0;
  t.mensagens.ao_mostrar = [&](IconeMensagem, const std::string&) {
    if (vezes++ == 0) throw std::runtime_error("a caixa falhou");
    // Com a caixa do erro aberta o pedido ainda não acabou: o segundo configurado não converte.
    t.relogio.agora = {10, 0, 5};
    t.janela.Timer1Timer();
  };
  t.janela.okClick();
  const std::vector<std::string> textos = t.mensagens.Textos();
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_EQ(textos[1], "Convers\xe3o interrompida: a caixa falhou");
  EXPECT_FALSE(t.e().Screen.espera);
  EXPECT_FALSE(t.janela.ModalAberto());

  t.janela.okClick();
  EXPECT_EQ(t.mensagens.mensagens.size(), 3u);  // o aviso do automático ligado, de novo
}

struct CasoInstalacao {
  const char* nome;
  std::vector<std::string> removidas;
};

void PrintTo(const CasoInstalacao& caso, std::ostream* saida) {
  *saida << caso.nome;
}

class ForaDaInstalacao : public ::testing::TestWithParam<CasoInstalacao> {};

// Aberto fora de uma instalação, o programa diz uma vez, quando aparece, quais pastas procurou;
// dentro de uma, nada.
TEST_P(ForaDaInstalacao, AvisaUmaVezQuandoAJanelaAparece) {
  const CasoInstalacao& caso = GetParam();
  JanelaTeste t([&](const InstalacaoTeste& inst) {
    for (const std::string& pasta : caso.removidas)
      std::filesystem::remove_all(inst.Caminho(pasta));
  });
  EXPECT_TRUE(t.mensagens.mensagens.empty());  // a caixa vem depois que a janela aparece
  const ReacaoPrincipal primeira = t.janela.FormShow();
  EXPECT_TRUE(t.janela.FormShow().mensagens.empty());
  if (caso.removidas.empty()) {
    EXPECT_TRUE(primeira.mensagens.empty());
    return;
  }
  ASSERT_EQ(primeira.mensagens.size(), 1u);
  EXPECT_EQ(primeira.mensagens[0].icone, IconeMensagem::Erro);
  const std::string& texto = primeira.mensagens[0].texto;
  for (const std::string pasta : {"log", "config"}) {
    const bool procurada = texto.find("[" + t.instalacao.Raiz() + pasta + "]") != std::string::npos;
    const bool removida =
        std::find(caso.removidas.begin(), caso.removidas.end(), pasta) != caso.removidas.end();
    EXPECT_EQ(procurada, removida) << pasta;
  }
  EXPECT_NE(texto.find("conv"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Casos, ForaDaInstalacao,
                         ::testing::Values(CasoInstalacao{"sem_log_nem_config", {"log", "config"}},
                                           CasoInstalacao{"sem_config", {"config"}},
                                           CasoInstalacao{"sem_log", {"log"}},
                                           CasoInstalacao{"instalacao_inteira", {}}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// Aberto com um parâmetro solto, o programa não lê a configuração e fica sem pasta de saída: o
// "Gera Arquivo" explica isso com o nome da chave e não grava nada.
TEST(JanelaPrincipal, PastaDeSaidaVaziaAvisaENadaGrava) {
  JanelaTeste t(
      [](const InstalacaoTeste& inst) {
        GravaConfiguracao(inst);
        inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
      },
      {"quiramo", "solto"});
  t.janela.okClick();
  ASSERT_EQ(t.mensagens.mensagens.size(), 1u);
  EXPECT_EQ(t.mensagens.mensagens[0].first, IconeMensagem::Erro);
  EXPECT_NE(t.mensagens.mensagens[0].second.find("PathArqDestino"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_empty(t.instalacao.Caminho("lst")));
  EXPECT_FALSE(t.instalacao.Existe("conv/log_0914.txt"));
}

// O medidor e os rótulos que o motor muda: cada mudança é pintada na hora, e o que não muda não
// é pintado de novo.
TEST(JanelaPrincipal, PainelEMedidorDoMotorPintamSoOQueMuda) {
  JanelaTeste t;
  SaidaProgresso& medidor = t.ctx().servicos.progresso;
  PainelConversao& painel = t.ctx().servicos.painel;
  t.pinturas.pinturas.clear();

  medidor.Habilita(true);
  medidor.Posiciona(40);
  medidor.Posiciona(40);
  medidor.Posiciona(250);
  EXPECT_EQ(t.pinturas.PosicoesDoMedidor(), (std::vector<int>{0, 40, 100}));

  painel.DefineLogLido("14/09", t.instalacao.Caminho("log/log_0914.dat"));
  EXPECT_EQ(t.e().Gauge.legenda, "14/09  log_0914.dat");
  EXPECT_EQ(t.e().Gauge.dica, t.instalacao.Caminho("log/log_0914.dat"));
  medidor.Habilita(false);
  EXPECT_EQ(apresentacao::TextoDoMedidor(t.e().Gauge), "100%");
  EXPECT_TRUE(t.e().Gauge.dica.empty());

  t.pinturas.pinturas.clear();
  painel.CursorEspera(true);
  painel.CursorEspera(true);
  ASSERT_EQ(t.pinturas.pinturas.size(), 1u);
  EXPECT_EQ(t.pinturas.pinturas[0].first, C::Screen);
  EXPECT_TRUE(t.pinturas.pinturas[0].second.Screen.espera);
  painel.CursorEspera(false);
  EXPECT_FALSE(t.e().Screen.espera);
}

}  // namespace
}  // namespace quiramo::teste
