// O registro de cada pedido no histórico, pelas três origens: o clique na janela, o relógio (também
// atrasado) e a linha de comando; um por passada da geração automática combinada, com as mensagens
// de erro dele.

#include "app/historico_pedido.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio_app.h"
#include "app/codigos_saida.h"
#include "app/driver.h"
#include "app/inicio.h"
#include "app/linha_comando.h"
#include "platform/caminhos.h"
#include "settings/configuracao.h"
#include "support/servicos_falsos.h"

namespace quiramo::teste {
namespace {

class HistoricoGravado : public HistoricoExecucoes {
 public:
  void Registra(const ExecucaoConcluida& execucao, const CaminhosInstalacao&) override {
    execucoes.push_back(execucao);
  }
  std::vector<ExecucaoConcluida> execucoes;
};

class HistoricoPedidoTeste : public ::testing::Test {
 protected:
  HistoricoPedidoTeste() : t(inst) {
    t.PreparaJanela0914(inst);
    t.relogio.agora = HoraDoDia{10, 0, 0};
    t->servicos.historico = &historico;
    inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 3));
  }

  void Automatica(const char* horario = "10:00:00") {
    t->opcoes.config.GerarAutomaticamente = true;
    t->opcoes.config.HorarioAutomatico = horario;
  }
  int LinhaComando(std::vector<std::string> args) {
    args.insert(args.begin(), "quiramo");
    t->opcoes.linha = LeParametros(args);
    return ExecutaLinhaComando(*t);
  }
  const ExecucaoConcluida& Unica() const {
    EXPECT_EQ(historico.execucoes.size(), 1u);
    return historico.execucoes.front();
  }

  InstalacaoTeste inst;
  ProgramaTeste t;
  HistoricoGravado historico;
};

TEST_F(HistoricoPedidoTeste, CliqueNaJanela) {
  t.relogio.agora = HoraDoDia{8, 30, 15};
  okClick(*t);

  const ExecucaoConcluida& e = Unica();
  EXPECT_EQ(e.origem, OrigemConversao::Janela);
  EXPECT_EQ(e.inicio, (Instante{{2026, 9, 14}, {8, 30, 15}}));
  EXPECT_EQ(e.dias, "14/09/2026");
  EXPECT_EQ(e.modo, "padr\xe3o");
  EXPECT_EQ(e.empresa, "");
  EXPECT_EQ(e.arquivo, inst.Caminho("saida/log_0914.txt"));
  EXPECT_EQ(e.linhas, 3);
  EXPECT_EQ(e.logs, (std::vector<LogDoPedido>{{inst.Caminho("log/log_0914.dat"), 3, 3, {}}}));
  EXPECT_EQ(e.codigo, kSaidaSucesso);
  EXPECT_EQ(e.atraso, "");
  // A caixa de sucesso não é uma falha.
  EXPECT_EQ(e.mensagem, "");
  EXPECT_EQ(t.mensagens.mensagens.size(), 1u);
}

TEST_F(HistoricoPedidoTeste, RelogioNaHoraEAtrasado) {
  Automatica();
  Timer1Timer(*t);
  t.relogio.agora = HoraDoDia{10, 7, 30};
  GeracaoAutomaticaAtrasada(*t, "uma caixa estava aberta \xe0s 10:00:00");
  // O motivo do atraso vale só para a geração atrasada.
  t.relogio.agora = HoraDoDia{10, 0, 0};
  Timer1Timer(*t);

  ASSERT_EQ(historico.execucoes.size(), 3u);
  for (const ExecucaoConcluida& e : historico.execucoes) {
    EXPECT_EQ(e.origem, OrigemConversao::Relogio);
    EXPECT_EQ(e.codigo, kSaidaSucesso);
    EXPECT_EQ(e.linhas, 3);
  }
  EXPECT_EQ(historico.execucoes[0].atraso, "");
  EXPECT_EQ(historico.execucoes[1].atraso, "uma caixa estava aberta \xe0s 10:00:00");
  EXPECT_EQ(historico.execucoes[1].inicio.hora, (HoraDoDia{10, 7, 30}));
  EXPECT_EQ(historico.execucoes[2].atraso, "");
  EXPECT_TRUE(t->exec.AtrasoAutomatico.empty());
}

// A geração atrasada converte o dia de hoje, como a do horário, qualquer que seja o seletor.
TEST_F(HistoricoPedidoTeste, AtrasadaConverteHojeSemOlharOHorario) {
  // Desligada, não há geração automática a atrasar.
  EXPECT_TRUE(GeracaoAutomaticaAtrasada(*t, "qualquer").empty());
  EXPECT_TRUE(historico.execucoes.empty());
  Automatica("06:00:00");
  t.painel.data_dia = Data{2026, 9, 1};
  t.relogio.agora = HoraDoDia{9, 15, 0};

  const std::vector<PedidoConcluido> feitos =
      GeracaoAutomaticaAtrasada(*t, "o di\xe1logo de configura\xe7\xe3o estava aberto");

  ASSERT_EQ(feitos.size(), 1u);
  EXPECT_EQ(feitos[0].arquivo, inst.Caminho("saida/log_0914.txt"));
  EXPECT_EQ(NsusDoConvertido(feitos[0].arquivo), Nsus(100001, 3));
  EXPECT_EQ(Unica().dias, "14/09/2026");
  EXPECT_TRUE(t.mensagens.mensagens.empty());
}

TEST_F(HistoricoPedidoTeste, CombinadaRegistraCadaPassadaComOsSeusLogs) {
  inst.GravaIni("config/Configuracao.ini",
                "[Configuracao]\nPathArqDestino=" + inst.Caminho("saida") +
                    "\nGerarAutomaticamente=1\nHorarioAutomatico=10:00:00\n"
                    "GerarAutomaticamenteStone=1\nHorarioAutomaticoStone=10:00:00\n"
                    "Rede_Especifica=265\n");
  ASSERT_TRUE(LeArqConfiguracao(t->ref, t->opcoes));
  inst.GravaLogStone("log/log_0914.265", RegistrosStoneComNsu(200001, 2));

  Timer1Timer(*t);

  ASSERT_EQ(historico.execucoes.size(), 2u);
  const ExecucaoConcluida& padrao = historico.execucoes[0];
  const ExecucaoConcluida& stone = historico.execucoes[1];
  EXPECT_EQ(padrao.modo, "padr\xe3o");
  EXPECT_EQ(padrao.arquivo, inst.Caminho("saida/log_0914.txt"));
  EXPECT_EQ(padrao.logs, (std::vector<LogDoPedido>{{inst.Caminho("log/log_0914.dat"), 3, 3, {}}}));
  EXPECT_EQ(stone.modo, "Stone");
  EXPECT_EQ(stone.arquivo, inst.Caminho("saida/log_Stone_0914.txt"));
  EXPECT_EQ(stone.logs, (std::vector<LogDoPedido>{{inst.Caminho("log/log_0914.265"), 2, 2, {}}}));
  EXPECT_EQ(stone.linhas, 2);
}

// As mensagens de erro do pedido vão para o histórico, e continuam chegando ao usuário: o dia
// sem log diz onde os logs foram procurados.
TEST_F(HistoricoPedidoTeste, PedidoSemLogGuardaAsMensagensDeErro) {
  t.painel.data_dia = Data{2026, 9, 15};
  okClick(*t);

  const ExecucaoConcluida& e = Unica();
  EXPECT_EQ(e.codigo, kSaidaNadaConvertido);
  EXPECT_EQ(e.linhas, 0);
  EXPECT_TRUE(e.logs.empty());
  EXPECT_EQ(e.mensagem,
            "N\xe3o existe a data selecionada. Nenhum log [log_0915.*] foi achado em [" +
                t->ref.caminhos.PastaLog + "] nem nas pastas das empresas em [" +
                PastaDe(t->ref.caminhos.PastaEmpresas) + "].");
  ASSERT_EQ(t.mensagens.mensagens.size(), 1u);
  EXPECT_EQ(t.mensagens.mensagens[0].second, e.mensagem);

  // Duas mensagens de erro do mesmo pedido ficam no mesmo campo, na ordem: o log que não abre (uma
  // pasta com nome de log) e o abandono do pedido.
  historico.execucoes.clear();
  t.mensagens.mensagens.clear();
  inst.CriaPasta("log/log_0915.dat");
  okClick(*t);
  const std::string log = inst.Caminho("log/log_0915.dat");
  ASSERT_EQ(t.mensagens.mensagens.size(), 2u);
  EXPECT_EQ(Unica().mensagem,
            "Problemas ao acessar o arquivo [" + log + "]. | " + t.mensagens.mensagens[1].second);
  EXPECT_EQ(t.mensagens.mensagens[1].second.rfind("Convers\xe3o interrompida: O log [" + log, 0),
            0u);
}

// Uma geração automática que não roda (o período da janela está ao contrário) é um dia sem
// arquivo: fica no histórico, sem nada do pedido anterior. O clique do usuário no mesmo caso, ou
// recusado porque a geração automática está ligada, não é conversão nenhuma.
TEST_F(HistoricoPedidoTeste, AutomaticaRecusadaFicaNoHistoricoOCliqueNao) {
  okClick(*t);
  historico.execucoes.clear();
  t.painel.SelecionaPorPeriodo();
  t.painel.data_inicial = Data{2026, 9, 20};
  t.painel.data_final = Data{2026, 9, 14};

  okClick(*t);
  EXPECT_TRUE(historico.execucoes.empty());
  Automatica();
  okClick(*t);
  EXPECT_TRUE(historico.execucoes.empty());

  Timer1Timer(*t);
  const ExecucaoConcluida& e = Unica();
  EXPECT_EQ(e.origem, OrigemConversao::Relogio);
  EXPECT_EQ(e.codigo, kSaidaLinhaComandoInvalida);
  EXPECT_EQ(e.dias, "20/09/2026 a 14/09/2026");
  EXPECT_EQ(e.mensagem, "Intervalo Inv\xe1lido. Data Inicial maior do que a Data Final");
  EXPECT_EQ(e.arquivo, "");
  EXPECT_EQ(e.linhas, 0);
  EXPECT_TRUE(e.logs.empty());
}

TEST_F(HistoricoPedidoTeste, LinhaDeComando) {
  inst.GravaLogPadrao("log/log_0915.dat", RegistrosComNsu(200001, 2));
  inst.GravaIni("config/Configuracao.ini",
                "[Configuracao]\nPathArqDestino=" + inst.Caminho("saida") + "\n");
  struct Caso {
    std::vector<std::string> args;
    const char* dias;
    const char* modo;
    const char* empresa;
  } casos[] = {
      {{"-d0914", "-d" + inst.Caminho("saida")}, "14/09", "padr\xe3o", ""},
      {{"-d0914", "-CONFIG", "-e00000001"}, "14/09", "padr\xe3o -CONFIG", "00000001"},
      {{"-p09140915", "-d" + inst.Caminho("saida"), "-x", "-x", "-x", "-x", "-x", "-x", "-ps"},
       "14/09/2026 a 15/09/2026",
       "padr\xe3o",
       ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.args.front());
    historico.execucoes.clear();
    t.painel.SelecionaPorDia();
    EXPECT_EQ(LinhaComando(caso.args), kSaidaSucesso);
    const ExecucaoConcluida& e = Unica();
    EXPECT_EQ(e.origem, OrigemConversao::LinhaComando);
    EXPECT_EQ(e.dias, caso.dias);
    EXPECT_EQ(e.modo, caso.modo);
    EXPECT_EQ(e.empresa, caso.empresa);
    EXPECT_EQ(e.codigo, kSaidaSucesso);
    EXPECT_EQ(e.mensagem, "");
  }
}

// Também o pedido que nem chega a converter, e os logs numerados deixados de fora.
TEST_F(HistoricoPedidoTeste, LinhaDeComandoRecusadaELogIncompleto) {
  EXPECT_EQ(LinhaComando({"-d1340", "-d" + inst.Caminho("saida")}), kSaidaLinhaComandoInvalida);
  EXPECT_EQ(Unica().codigo, kSaidaLinhaComandoInvalida);
  EXPECT_NE(Unica().mensagem.find("[-d1340]"), std::string::npos) << Unica().mensagem;

  historico.execucoes.clear();
  inst.GravaArquivo("log/log_0914.003", std::string(637, '\0'));
  EXPECT_EQ(LinhaComando({"-d0914", "-d" + inst.Caminho("saida")}), kSaidaSucesso);
  EXPECT_EQ(Unica().logs,
            (std::vector<LogDoPedido>{{inst.Caminho("log/log_0914.dat"), 3, 3, {}},
                                      {inst.Caminho("log/log_0914.003"), 0, 0, 637}}));
}

}  // namespace
}  // namespace quiramo::teste
