// O condutor pelo lado da janela: pedidos de um dia e de período, pastas de empresa, logs
// numerados, avisos do okClick, o relógio e a execução automática combinada.

#include "app/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "apoio_app.h"
#include "app/linha_comando.h"
#include "app/programa.h"
#include "logs/caminhos_instalacao.h"
#include "platform/caminhos.h"
#include "settings/configuracao.h"
#include "support/servicos_falsos.h"
#include "support/so_posix.h"

namespace quiramo::teste {
namespace {

using Mensagem = std::pair<IconeMensagem, std::string>;

class DriverTeste : public ::testing::Test {
 protected:
  DriverTeste() : t(inst) { t.PreparaJanela0914(inst); }

  std::string Saida(const std::string& nome) const { return inst.Caminho("saida/" + nome); }
  bool SaidaVazia() const { return std::filesystem::is_empty(inst.Caminho("saida")); }
  void Periodo(Data primeiro, Data ultimo) {
    t.painel.SelecionaPorPeriodo();
    t.painel.data_inicial = primeiro;
    t.painel.data_final = ultimo;
  }

  InstalacaoTeste inst;
  ProgramaTeste t;
};

TEST_F(DriverTeste, UmDiaJuntaPastaPrincipalEPastasDeEmpresaNumSoArquivo) {
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  inst.GravaLogPadrao("log/empresas/00000002/log_0914.dat", RegistrosComNsu(200001, 2, "00000002"));
  inst.GravaLogPadrao("log/empresas/00000003/log_0914.dat", RegistrosComNsu(300001, 2, "00000003"));
  inst.GravaLogPadrao("log/log_0915.dat", RegistrosComNsu(900001, 2));
  inst.GravaArquivo("log/empresas/nao_e_pasta", "x");

  okClick(*t);

  const std::string arquivo = Saida("log_0914.txt");
  EXPECT_EQ(NsusDoConvertido(arquivo), Junta({Nsus(100001, 2), Nsus(200001, 2), Nsus(300001, 2)}));
  EXPECT_EQ(t.mensagens.mensagens,
            (std::vector<Mensagem>{
                {IconeMensagem::Informacao, "Arquivo [" + arquivo + "] gerado com sucesso."}}));
  EXPECT_EQ(t->exec.DiaLog, "0914");
  EXPECT_EQ(t.painel.arquivo, arquivo);
  EXPECT_FALSE(t.painel.gerando_visivel);
  EXPECT_FALSE(t.painel.cursor_espera);
  EXPECT_EQ(t.progresso.posicao, 0);
  EXPECT_FALSE(t.progresso.habilitado);
  EXPECT_FALSE(t->exec.ConversaoEmAndamento);
}

TEST_F(DriverTeste, PeriodoPercorreOsDiasEmOrdemEVoltaOsSeletoresParaAAbertura) {
  inst.GravaLogPadrao("log/log_0930.dat", RegistrosComNsu(100001, 2));
  inst.GravaLogPadrao("log/empresas/00000002/log_1001.dat", RegistrosComNsu(200001, 2));
  inst.GravaLogPadrao("log/log_1002.dat", RegistrosComNsu(300001, 2));
  inst.GravaLogPadrao("log/empresas/00000002/log_1002.dat", RegistrosComNsu(400001, 2));
  inst.GravaLogPadrao("log/log_1003.dat", RegistrosComNsu(900001, 2));
  Periodo({2026, 9, 30}, {2026, 10, 2});

  okClick(*t);

  EXPECT_EQ(NsusDoConvertido(Saida("log_0930_1002.txt")),
            Junta({Nsus(100001, 2), Nsus(200001, 2), Nsus(300001, 2), Nsus(400001, 2)}));
  EXPECT_EQ(t->exec.DiaLog, "1002");
  EXPECT_EQ(t.painel.data_inicial, (Data{2026, 9, 14}));
  EXPECT_EQ(t.painel.data_final, (Data{2026, 9, 14}));
}

// Uma janela cujo primeiro seletor só mostra: o que o condutor põe nele não volta na leitura,
// como quando o usuário mexe nele enquanto uma caixa de mensagem deixa a janela viva.
class PainelQueSoMostra : public PainelMemoria {
 public:
  void DefineDataInicial(const Data& data) override {
    // Um laço que dependesse do seletor nunca chegaria ao fim: o pedido é abandonado.
    if (mostrados.size() > 10) throw std::runtime_error("o seletor virou a vari\xe1vel do la\xe7o");
    mostrados.push_back(data);
  }
  std::vector<Data> mostrados;
};

TEST_F(DriverTeste, PeriodoTemOSeuProprioDiaEOSeletorSoOMostra) {
  inst.GravaLogPadrao("log/log_0930.dat", RegistrosComNsu(100001, 2));
  inst.GravaLogPadrao("log/log_1001.dat", RegistrosComNsu(200001, 2));
  inst.GravaLogPadrao("log/log_1002.dat", RegistrosComNsu(300001, 2));
  inst.GravaLogPadrao("log/log_1003.dat", RegistrosComNsu(900001, 2));
  PainelQueSoMostra painel;
  painel.data_abertura = Data{2026, 9, 14};
  painel.SelecionaPorPeriodo();
  painel.data_inicial = Data{2026, 9, 30};
  painel.data_final = Data{2026, 10, 2};
  Programa ctx(Servicos{t.mensagens, t.progresso, t.relogio, painel});
  DefineCaminhos(ctx.ref, inst.PastaPrograma());
  ctx.opcoes.config = t->opcoes.config;
  ctx.exec.DataAbertura = t->exec.DataAbertura;

  okClick(ctx);

  EXPECT_EQ(NsusDoConvertido(Saida("log_0930_1002.txt")),
            Junta({Nsus(100001, 2), Nsus(200001, 2), Nsus(300001, 2)}));
  // Cada dia mostra o seguinte, como a janela sempre mostrou; no fim, a abertura.
  EXPECT_EQ(painel.mostrados,
            (std::vector<Data>{{2026, 10, 1}, {2026, 10, 2}, {2026, 10, 3}, {2026, 9, 14}}));
}

// O medidor mede o pedido inteiro: num período com pastas de empresa ele só anda para a frente,
// de um log para o outro, até o cheio no último, e o painel diz o dia e o log de cada leitura.
// Uma pasta encerrada cedo (o .dat de um registro só) e um dia sem log nenhum não o fazem voltar.
TEST_F(DriverTeste, MedidorAndaUmaVezPeloPeriodoInteiroEDizODiaEOLog) {
  // Os caminhos esperados têm a grafia do disco, que só se procura onde a caixa importa.
  QUIRAMO_SO_POSIX(teste::kCaixa);
  const std::string empresa2 = "log/empresas/00000002/";
  const std::string empresa3 = "log/empresas/00000003/";
  inst.GravaLogPadrao("log/log_0913.dat", RegistrosComNsu(100001, 40));
  inst.GravaLogPadrao(empresa2 + "log_0913.dat", RegistrosComNsu(110001, 1, "00000002"));
  inst.GravaLogPadrao(empresa2 + "log_0913.001", RegistrosComNsu(120001, 2, "00000002"));
  inst.GravaLogPadrao("log/log_0915.001", RegistrosComNsu(300001, 30));
  inst.GravaLogPadrao("log/log_0915.dat", RegistrosComNsu(310001, 20));
  inst.GravaLogPadrao(empresa3 + "log_0915.dat", RegistrosComNsu(320001, 50, "00000003"));
  Periodo({2026, 9, 13}, {2026, 9, 15});

  okClick(*t);

  // O fim do pedido zera o medidor (a etapa final e o okClick, cada um uma vez).
  std::vector<int> durante = t.progresso.posicoes;
  ASSERT_GE(durante.size(), 3u);
  EXPECT_EQ(durante.back(), 0);
  while (!durante.empty() && durante.back() == 0) durante.pop_back();
  ASSERT_FALSE(durante.empty());
  EXPECT_TRUE(std::is_sorted(durante.begin(), durante.end()));
  EXPECT_EQ(durante.back(), 100);
  // O primeiro dia é um terço do pedido, e a pasta principal dele um terço do dia.
  EXPECT_LE(durante.front(), 12);
  EXPECT_FALSE(t.progresso.habilitado);

  const std::string log = inst.Caminho("log/");
  EXPECT_EQ(
      t.painel.logs_lidos,
      (std::vector<std::string>{
          "13/09 " + log + "log_0913.dat", "13/09 " + inst.Caminho(empresa2 + "log_0913.001"),
          "13/09 " + inst.Caminho(empresa2 + "log_0913.dat"), "15/09 " + log + "log_0915.001",
          "15/09 " + log + "log_0915.dat", "15/09 " + inst.Caminho(empresa3 + "log_0915.dat")}));
}

TEST_F(DriverTeste, EmpresaConfiguradaProcuraSoAPastaDelaAlemDaPrincipal) {
  t->opcoes.config.Empresa = "00000002";
  inst.GravaLogPadrao("log/log_0914.dat", Junta({RegistrosComNsu(100001, 2, "00000002"),
                                                 RegistrosComNsu(150001, 2, "00000001")}));
  inst.GravaLogPadrao("log/empresas/00000002/log_0914.dat", RegistrosComNsu(200001, 2, "00000002"));
  // Registros da mesma empresa numa pasta que não é a dela: a pasta não é visitada.
  inst.GravaLogPadrao("log/empresas/00000003/log_0914.dat", RegistrosComNsu(300001, 2, "00000002"));

  okClick(*t);

  EXPECT_EQ(NsusDoConvertido(Saida("log_0914.txt")), Junta({Nsus(100001, 2), Nsus(200001, 2)}));
}

TEST_F(DriverTeste, SemPastaDeEmpresasConverteSoAPrincipal) {
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  okClick(*t);
  EXPECT_EQ(NsusDoConvertido(Saida("log_0914.txt")), Nsus(100001, 2));
}

TEST_F(DriverTeste, LogsNumeradosConvertidosPeloTamanhoEPelaExtensao) {
  inst.GravaLogPadrao("log/log_0914.001", RegistrosComNsu(100001, 2));
  inst.GravaLogPadrao("log/log_0914.045", RegistrosComNsu(200001, 2));
  inst.GravaLogPadrao("log/log_0914.114", RegistrosComNsu(300001, 2));
  inst.GravaLogPadrao("log/log_0914.300", RegistrosComNsu(400001, 2));
  inst.GravaArquivo("log/log_0914.300", inst.Le("log/log_0914.300") + "x");  // 214 × 3 + 1
  inst.GravaLogPadrao("log/log_0914.801", RegistrosComNsu(500001, 2));
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(600001, 2));
  inst.GravaLogPadrao("log/log_0914.bak", RegistrosComNsu(700001, 2));

  okClick(*t);

  EXPECT_EQ(NsusDoConvertido(Saida("log_0914.txt")),
            Junta({Nsus(100001, 2), Nsus(200001, 2), Nsus(600001, 2)}));
}

// Os números que não são logs padrão ficam fora mesmo com tamanho de log padrão válido; os
// vizinhos de cada um são convertidos, para que um número trocado por outro apareça.
TEST_F(DriverTeste, ExtensoesNumeradasQueNaoSaoLogsPadraoFicamForaEAsVizinhasEntram) {
  std::vector<std::string> esperados;
  int nsu = 100001;
  for (int ignorada : {114, 194, 206, 265, 295}) {
    for (int extensao : {ignorada - 1, ignorada, ignorada + 1}) {
      inst.GravaLogPadrao("log/log_0914." + std::to_string(extensao), RegistrosComNsu(nsu, 2));
      if (extensao != ignorada) esperados = Junta({esperados, Nsus(nsu, 2)});
      nsu += 10;
    }
  }
  inst.GravaLogPadrao("log/log_0914.0194", RegistrosComNsu(nsu, 2));  // zeros à esquerda

  okClick(*t);

  std::vector<std::string> convertidos = NsusDoConvertido(Saida("log_0914.txt"));
  std::sort(convertidos.begin(), convertidos.end());
  EXPECT_EQ(convertidos, esperados);
}

TEST_F(DriverTeste, DatComMenosDeDoisRegistrosEncerraSoASuaPasta) {
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 1));
  inst.GravaLogPadrao("log/empresas/00000002/log_0914.dat", RegistrosComNsu(200001, 2));

  okClick(*t);

  // A linha do registro único fica; a pasta da empresa segue.
  EXPECT_EQ(NsusDoConvertido(Saida("log_0914.txt")), Junta({Nsus(100001, 1), Nsus(200001, 2)}));
}

std::string SemData(const Programa& ctx, const std::string& mmdd) {
  return "N\xe3o existe a data selecionada. Nenhum log [log_" + mmdd + ".*] foi achado em [" +
         ctx.ref.caminhos.PastaLog + "] nem nas pastas das empresas em [" +
         PastaDe(ctx.ref.caminhos.PastaEmpresas) + "].";
}

// Um dia sem log nenhum não é uma falha de gravação: o aviso é só o da data, com as pastas onde os
// logs foram procurados. Um log achado que não deu linha nenhuma é o "Não foi possível gerar".
TEST_F(DriverTeste, ArquivoVazioEApagadoEOAvisoDizSeAlgumLogFoiAchado) {
  const std::string arquivo = Saida("log_0914.txt");
  const Mensagem nao_gerado{IconeMensagem::Erro, "N\xe3o foi poss\xedvel gerar [" + arquivo + "]."};
  const Mensagem sem_data{IconeMensagem::Erro, SemData(*t, "0914")};

  okClick(*t);  // nenhum log do dia
  EXPECT_EQ(t.mensagens.mensagens, (std::vector<Mensagem>{sem_data}));
  EXPECT_TRUE(SaidaVazia());

  // Com uma empresa configurada, a pasta dela é a procurada.
  t.mensagens.mensagens.clear();
  t->opcoes.config.Empresa = "00000002";
  okClick(*t);
  ASSERT_EQ(t.mensagens.mensagens.size(), 1u);
  EXPECT_TRUE(t.mensagens.mensagens[0].second.ends_with(
      "nem na pasta da empresa [" + t->ref.caminhos.PastaEmpresas + "00000002]."))
      << t.mensagens.mensagens[0].second;
  t->opcoes.config.Empresa.clear();

  t.mensagens.mensagens.clear();
  inst.GravaLogPadrao("log/log_0914.dat", {});  // achado, mas sem registro nenhum
  okClick(*t);
  EXPECT_EQ(t.mensagens.mensagens, (std::vector<Mensagem>{nao_gerado}));
  EXPECT_TRUE(SaidaVazia());
}

TEST_F(DriverTeste, PastaDeSaidaInexistenteAvisaSemProcurarLogs) {
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  t->opcoes.config.PathArqDestino = inst.Caminho("nao/existe");

  okClick(*t);

  EXPECT_EQ(t.mensagens.mensagens,
            (std::vector<Mensagem>{
                {IconeMensagem::Erro, "N\xe3o foi poss\xedvel gerar [" +
                                          inst.Caminho("nao/existe/log_0914.txt") + "]."}}));
  EXPECT_FALSE(inst.Existe("nao"));
  EXPECT_FALSE(t.painel.cursor_espera);
}

TEST_F(DriverTeste, CliqueComGeracaoAutomaticaLigadaSoAvisa) {
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  for (bool stone : {false, true}) {
    t->opcoes.config.GerarAutomaticamente = !stone;
    t->opcoes.config.GerarAutomaticamenteStone = stone;
    t.mensagens.mensagens.clear();

    okClick(*t);

    EXPECT_EQ(t.mensagens.mensagens,
              (std::vector<Mensagem>{{IconeMensagem::Informacao,
                                      "Para gerar arquivo manual, desmarcar a op\xe7\xe3o 'Gerar "
                                      "Aplicativo Autom\xe1ticamente' em Configurar Campos."}}));
    EXPECT_TRUE(SaidaVazia());
  }
}

TEST_F(DriverTeste, CliqueEmModoStoneAvisaEConverteSoOLogStone) {
  t->opcoes.config.ModoStone = true;
  t->opcoes.config.Rede_Especifica = "265";
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  inst.GravaLogStone("log/log_0914.265", RegistrosStoneComNsu(200001, 2));

  okClick(*t);

  const std::string arquivo = Saida("log_Stone_0914.txt");
  EXPECT_EQ(t.mensagens.mensagens,
            (std::vector<Mensagem>{
                {IconeMensagem::Informacao,
                 "Rede Espec\xed"
                 "fica configurada. Ser\xe1 gerado apenas arquivos Stones."},
                {IconeMensagem::Informacao, "Arquivo [" + arquivo + "] gerado com sucesso."}}));
  EXPECT_EQ(NsusDoConvertido(arquivo).size(), 2u);
  EXPECT_FALSE(inst.Existe("saida/log_0914.txt"));
}

TEST_F(DriverTeste, PeriodoComFimAntesDoInicioNaoConverte) {
  inst.GravaLogPadrao("log/log_0930.dat", RegistrosComNsu(100001, 2));
  Periodo({2026, 10, 2}, {2026, 9, 30});

  okClick(*t);

  EXPECT_EQ(
      t.mensagens.mensagens,
      (std::vector<Mensagem>{
          {IconeMensagem::Erro, "Intervalo Inv\xe1lido. Data Inicial maior do que a Data Final"}}));
  EXPECT_TRUE(SaidaVazia());
  EXPECT_FALSE(t.painel.cursor_espera);
}

TEST_F(DriverTeste, ComUmParametroSoOPedidoDaJanelaTerminaCalado) {
  t->opcoes.linha = LeParametros({"quiramo", "-x"});
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  okClick(*t);
  EXPECT_EQ(NsusDoConvertido(Saida("log_0914.txt")), Nsus(100001, 2));

  EXPECT_TRUE(t.mensagens.mensagens.empty());

  // Sem log do dia só fica o aviso do próprio clique, não o do arquivo.
  t.painel.data_dia = Data{2026, 9, 15};
  okClick(*t);
  EXPECT_FALSE(inst.Existe("saida/log_0915.txt"));
  EXPECT_EQ(t.mensagens.mensagens,
            (std::vector<Mensagem>{{IconeMensagem::Erro, SemData(*t, "0915")}}));
}

TEST_F(DriverTeste, ErroDentroDeUmaExecucaoAbandonaOPedidoEGuardaOAnterior) {
  // Um BlocoFinal que não é número interrompe a execução sobre o log, esteja ele na pasta
  // principal ou numa pasta de empresa; sem arquivo anterior, nada fica no nome final.
  for (const std::string pasta : {"log", "log/empresas/00000002"}) {
    SCOPED_TRACE(pasta);
    InstalacaoTeste outra;
    outra.CriaPasta("saida");
    outra.GravaIni("config/KavorLiberacao.ini", "[MascaraCartao]\nBlocoFinal=abc\n");
    outra.GravaLogPadrao(pasta + "/log_0914.dat", RegistrosComNsu(100001, 2));
    ProgramaTeste c(outra);
    c->opcoes.config.PathArqDestino = outra.Caminho("saida");
    c.painel.data_dia = Data{2026, 9, 14};

    okClick(*c);

    const std::string arquivo = outra.Caminho("saida/log_0914.txt");
    ASSERT_EQ(c.mensagens.mensagens.size(), 1u);
    const auto& [icone, texto] = c.mensagens.mensagens.front();
    EXPECT_EQ(icone, IconeMensagem::Erro);
    EXPECT_EQ(texto.rfind("Convers\xe3o interrompida: ", 0), 0u) << texto;
    EXPECT_TRUE(texto.ends_with(" O arquivo [" + arquivo + "] n\xe3o foi gravado.")) << texto;
    EXPECT_TRUE(std::filesystem::is_empty(outra.Caminho("saida")));
    EXPECT_FALSE(c.painel.cursor_espera);
    EXPECT_FALSE(c->exec.ConversaoEmAndamento);
  }
}

class RelogioTeste : public DriverTeste {
 protected:
  RelogioTeste() {
    t->opcoes.config.GerarAutomaticamente = true;
    t->opcoes.config.HorarioAutomatico = "10:00:00";
    // O seletor mostra outro dia: a execução automática converte sempre o de hoje.
    t.painel.data_dia = Data{2026, 9, 1};
    inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  }
};

TEST_F(RelogioTeste, ConverteHojeSoNoSegundoConfigurado) {
  for (HoraDoDia hora : {HoraDoDia{9, 59, 59}, HoraDoDia{10, 0, 1}, HoraDoDia{22, 0, 0}}) {
    t.relogio.agora = hora;
    Timer1Timer(*t);
    EXPECT_FALSE(t->exec.ExecucaoAutomatica);
  }
  EXPECT_TRUE(SaidaVazia());

  t.relogio.agora = HoraDoDia{10, 0, 0};
  Timer1Timer(*t);

  EXPECT_EQ(NsusDoConvertido(Saida("log_0914.txt")), Nsus(100001, 2));
  EXPECT_TRUE(t.mensagens.mensagens.empty());  // automática: sem aviso de sucesso
  EXPECT_TRUE(t->exec.ExecucaoAutomatica);
  EXPECT_EQ(t->exec.DataMovimento, "14/09/2026");

  t.relogio.agora = HoraDoDia{10, 0, 1};
  Timer1Timer(*t);
  EXPECT_FALSE(t->exec.ExecucaoAutomatica);
}

// A hora de um dígito em todas as formas que um Configuracao.ini pode trazer: com o branco na
// frente, aparada pela leitura, ou com o branco depois do dígito (o campo antigo, digitado
// "9:30:00"). A hora do sistema tem o zero.
TEST_F(RelogioTeste, HoraDeUmDigitoDisparaNoSegundoConfigurado) {
  for (const char* horario : {" 9:30:00", "9:30:00", "9 :30:00"}) {
    SCOPED_TRACE(horario);
    t->opcoes.config.HorarioAutomatico = horario;
    t.relogio.agora = HoraDoDia{9, 30, 1};
    Timer1Timer(*t);
    EXPECT_FALSE(t->exec.ExecucaoAutomatica);
    t.relogio.agora = HoraDoDia{9, 30, 0};
    Timer1Timer(*t);
    EXPECT_TRUE(t->exec.ExecucaoAutomatica);
    EXPECT_EQ(NsusDoConvertido(Saida("log_0914.txt")), Nsus(100001, 2));
  }
}

TEST_F(RelogioTeste, HorarioVazioNuncaDispara) {
  t->opcoes.config.HorarioAutomatico.clear();
  t.relogio.agora = HoraDoDia{0, 0, 0};
  Timer1Timer(*t);
  EXPECT_TRUE(SaidaVazia());
}

// Uma caixa de mensagem aberta deixa o relógio tocar: o toque chega no segundo configurado no
// meio da conversão e não pode abrir outra.
class MensagensQueDeixamORelogioTocar : public SaidaMensagens {
 public:
  void Mostra(IconeMensagem, const std::string& texto) override {
    textos.push_back(texto);
    em_andamento.push_back(ctx->exec.ConversaoEmAndamento);
    automatica.push_back(ctx->exec.ExecucaoAutomatica);
    if (textos.size() < 20) Timer1Timer(*ctx);
  }
  Programa* ctx = nullptr;
  std::vector<std::string> textos;
  std::vector<bool> em_andamento;
  std::vector<bool> automatica;
};

TEST_F(RelogioTeste, ToqueDuranteUmaConversaoNaoAbreOutra) {
  MensagensQueDeixamORelogioTocar mensagens;
  Programa ctx(Servicos{mensagens, t.progresso, t.relogio, t.painel});
  mensagens.ctx = &ctx;
  ctx.ref.caminhos = t->ref.caminhos;
  ctx.opcoes.config = t->opcoes.config;
  ctx.opcoes.config.HorarioAutomatico = "10:00:00";
  t.relogio.agora = HoraDoDia{10, 0, 0};
  t.relogio.hoje = Data{2026, 9, 15};  // nenhum log hoje: a conversão termina em avisos

  Timer1Timer(ctx);

  EXPECT_EQ(mensagens.textos.size(), 1u);  // "Não existe a data selecionada"
  EXPECT_EQ(mensagens.em_andamento, (std::vector<bool>{true}));
  EXPECT_EQ(mensagens.automatica, (std::vector<bool>{true}));
  EXPECT_FALSE(ctx.exec.ConversaoEmAndamento);
}

TEST_F(DriverTeste, ExecucaoAutomaticaCombinadaGeraPadraoDepoisStoneERecarregaAConfiguracao) {
  inst.GravaIni("config/Configuracao.ini",
                "[Configuracao]\nPathArqDestino=" + inst.Caminho("saida") +
                    "\nIncluirSeparadores=1\nGerarAutomaticamente=1\n"
                    "HorarioAutomatico=10:00:00\nGerarAutomaticamenteStone=1\n"
                    "HorarioAutomaticoStone=10:00:00\nRede_Especifica=265\n");
  ASSERT_TRUE(LeArqConfiguracao(t->ref, t->opcoes));
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  inst.GravaLogStone("log/log_0914.265", RegistrosStoneComNsu(200001, 3));
  t.relogio.agora = HoraDoDia{10, 0, 0};

  Timer1Timer(*t);

  EXPECT_EQ(NsusDoConvertido(Saida("log_0914.txt")), Nsus(100001, 2));
  EXPECT_EQ(NsusDoConvertido(Saida("log_Stone_0914.txt")).size(), 3u);
  EXPECT_TRUE(t.mensagens.mensagens.empty());
  EXPECT_TRUE(t->opcoes.config.ModoStone);
  EXPECT_TRUE(t->opcoes.config.GerarAutomaticamente);
  EXPECT_TRUE(t->opcoes.config.GerarAutomaticamenteStone);
}

}  // namespace
}  // namespace quiramo::teste
