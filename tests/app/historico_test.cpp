// O histórico das conversões: a linha de um pedido e a leitura de volta, o texto que
// `quiramo --historico` mostra, e o histórico em arquivo (uma falha dita uma vez, nunca dentro da
// instalação).

#include "app/historico.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apoio_leitura.h"
#include "logs/caminhos_instalacao.h"
#include "platform/historico_arquivo.h"
#include "support/instalacao.h"
#include "support/pasta_temporaria.h"
#include "support/servicos_falsos.h"

namespace quiramo::teste {
namespace {

ExecucaoConcluida DoRelogioAtrasada() {
  ExecucaoConcluida e;
  e.inicio = Instante{{2026, 9, 14}, {10, 0, 5}};
  e.fim = Instante{{2026, 9, 14}, {10, 0, 7}};
  e.origem = OrigemConversao::Relogio;
  e.atraso = "uma caixa estava aberta \xe0s 10:00:00";
  e.dias = "14/09/2026";
  e.modo = "padr\xe3o";
  e.arquivo = "/srv/concilia\xe7\xe3o/log_0914.txt";
  e.linhas = 198;
  e.logs = {{"/kavor/log/log_0914.dat", 200, 150, {}},
            {"/kavor/log/empresas/00000002/log_0914.001", 48, 48, {}},
            {"/kavor/log/log_0914.003", 0, 0, 637}};
  e.codigo = 0;
  return e;
}

ExecucaoConcluida DaLinhaDeComandoQueFalhou() {
  ExecucaoConcluida e;
  e.inicio = Instante{{2026, 12, 31}, {23, 59, 59}};
  e.fim = Instante{{2027, 1, 1}, {0, 0, 1}};
  e.origem = OrigemConversao::LinhaComando;
  e.dias = "14/09";
  e.modo = "Stone -CONFIG";
  e.empresa = "00000002";
  e.codigo = 3;
  e.mensagem =
      "O log [/kavor/log/log_0914.265] n\xe3o p\xf4"
      "de ser aberto. | outra";
  return e;
}

ExecucaoConcluida DaJanelaNumPeriodo() {
  ExecucaoConcluida e;
  e.inicio = Instante{{2026, 10, 2}, {8, 1, 2}};
  e.fim = e.inicio;
  e.origem = OrigemConversao::Janela;
  e.dias = "30/09/2026 a 02/10/2026";
  e.modo = "Stone";
  e.arquivo = "C:\\concilia\\log_Stone_0930_1002.txt";
  e.linhas = 1;
  e.logs = {{"C:\\kavor\\log\\log_0930.265", 3, 1, {}}};
  return e;
}

TEST(HistoricoTeste, CadaPedidoVoltaComoFoiGravado) {
  for (const ExecucaoConcluida& e :
       {DoRelogioAtrasada(), DaLinhaDeComandoQueFalhou(), DaJanelaNumPeriodo()}) {
    SCOPED_TRACE(e.dias);
    const std::string linha = LinhaHistorico(e);
    EXPECT_EQ(std::count(linha.begin(), linha.end(), '\n'), 1) << linha;
    EXPECT_EQ(LeExecucoes(CabecalhoHistorico() + linha), std::vector<ExecucaoConcluida>{e});
  }
}

// O arquivo é dos coletores de logs e das planilhas: UTF-8, uma tabulação entre as colunas,
// nenhuma dentro delas, e um pedido por linha mesmo quando a mensagem tem várias.
TEST(HistoricoTeste, LinhaEmUtf8ComUmaColunaPorCampo) {
  ExecucaoConcluida e = DoRelogioAtrasada();
  e.mensagem = "primeira\r\nsegunda\tterceira";
  const std::string linha = LinhaHistorico(e);
  EXPECT_EQ(linha.substr(0, 53), "2026-09-14 10:00:05\t2026-09-14 10:00:07\trel\xc3\xb3gio\tuma ");
  EXPECT_EQ(std::count(linha.begin(), linha.end(), '\t'), 11);
  EXPECT_NE(linha.find("/srv/concilia\xc3\xa7\xc3\xa3o/log_0914.txt"), std::string::npos);
  EXPECT_NE(linha.find("\t/kavor/log/log_0914.dat (200 lidos, 150 gravados, 50 descartados) | "
                       "/kavor/log/empresas/00000002/log_0914.001 (48 lidos, 48 gravados, 0 "
                       "descartados) | /kavor/log/log_0914.003 (fora: 637 bytes)\t"),
            std::string::npos)
      << linha;
  EXPECT_TRUE(linha.ends_with("\tprimeira  segunda terceira" + std::string(kFimDeLinhaHistorico)))
      << linha;
  EXPECT_EQ(CabecalhoHistorico(),
            std::string("inicio\tfim\torigem\tatraso\tdias\tmodo\tempresa\tarquivo\tlinhas\t"
                        "codigo\tlogs\tmensagem") +
                kFimDeLinhaHistorico);
}

// As colunas são achadas pelo cabeçalho: um arquivo de uma versão com outras colunas, ou em outra
// ordem, ainda se lê; o que vem antes de um cabeçalho, e uma linha estragada, ficam de fora.
TEST(HistoricoTeste, ColunasAchadasPeloCabecalho) {
  const std::string texto =
      "2026-09-13 06:00:00\tsem cabe\xc3\xa7"
      "alho\n"
      "codigo\tinicio\tfim\torigem\tnova coluna\tarquivo\tlinhas\r\n"
      "0\t2026-09-14 06:00:00\t2026-09-14 06:00:02\tlinha de comando\tx\t/s/log_0914.txt\t60\r\n"
      "0\tontem\t2026-09-14 06:00:02\tlinha de comando\tx\t/s/log_0914.txt\t60\r\n"
      "inicio\tfim\torigem\tcodigo\n"
      "2026-09-15 06:00:00\t2026-09-15 06:00:01\tjanela\t1\n";
  const std::vector<ExecucaoConcluida> lidas = LeExecucoes(texto);
  ASSERT_EQ(lidas.size(), 2u);
  EXPECT_EQ(lidas[0].inicio, (Instante{{2026, 9, 14}, {6, 0, 0}}));
  EXPECT_EQ(lidas[0].arquivo, "/s/log_0914.txt");
  EXPECT_EQ(lidas[0].linhas, 60);
  EXPECT_EQ(lidas[1].origem, OrigemConversao::Janela);
  EXPECT_EQ(lidas[1].codigo, 1);
  EXPECT_EQ(lidas[1].arquivo, "");
}

TEST(HistoricoTeste, UltimosPedidosAtravessamORodizio) {
  PastaTemporaria pasta;
  const std::string cabecalho = CabecalhoHistorico();
  std::vector<ExecucaoConcluida> gravadas;
  for (int dia = 1; dia <= 5; ++dia) {
    ExecucaoConcluida e = DaJanelaNumPeriodo();
    e.inicio.data.dia = dia;
    gravadas.push_back(e);
    // Um limite que cabe duas linhas: o rodízio acontece no meio.
    ASSERT_TRUE(AcrescentaAoHistorico(pasta.Caminho(), cabecalho, LinhaHistorico(e),
                                      cabecalho.size() + 2 * LinhaHistorico(e).size()));
  }
  EXPECT_EQ(UltimasExecucoes(pasta.Caminho(), 3),
            (std::vector<ExecucaoConcluida>{gravadas[2], gravadas[3], gravadas[4]}));
  // O de antes do último rodízio se foi: dois arquivos no máximo.
  EXPECT_EQ(UltimasExecucoes(pasta.Caminho(), 100).size(), 3u);
}

TEST(HistoricoTeste, TextoDizOPedidoOResultadoECadaLog) {
  EXPECT_EQ(TextoExecucao(DoRelogioAtrasada()),
            "14/09/2026 10:00:05 a 10:00:07, rel\xf3gio (atrasada: uma caixa estava aberta \xe0s "
            "10:00:00): 14/09/2026, padr\xe3o, todas as empresas\n"
            "  c\xf3"
            "digo 0 (um arquivo convertido n\xe3o vazio foi gravado): "
            "[/srv/concilia\xe7\xe3o/log_0914.txt], 198 linhas\n"
            "  log [/kavor/log/log_0914.dat]: 200 lidos, 150 gravados, 50 descartados\n"
            "  log [/kavor/log/empresas/00000002/log_0914.001]: 48 lidos, 48 gravados, 0 "
            "descartados\n"
            "  log [/kavor/log/log_0914.003]: fora, 637 bytes que n\xe3o s\xe3o registros "
            "inteiros\n");
  EXPECT_EQ(TextoExecucao(DaLinhaDeComandoQueFalhou()),
            "31/12/2026 23:59:59 a 01/01/2027 00:00:01, linha de comando: 14/09, Stone -CONFIG, "
            "empresa 00000002\n"
            "  c\xf3"
            "digo 3 (o pedido foi abandonado por um erro; o arquivo anterior fica)\n"
            "  O log [/kavor/log/log_0914.265] n\xe3o p\xf4"
            "de ser aberto. | outra\n");
}

class HistoricoEmArquivoTeste : public ::testing::Test {
 protected:
  HistoricoEmArquivoTeste() { DefineCaminhos(ref, inst.PastaPrograma()); }

  InstalacaoTeste inst;
  Referencias ref;
  MensagensGravadas avisos;
};

TEST_F(HistoricoEmArquivoTeste, GravaUmaLinhaPorPedidoForaDaInstalacao) {
  PastaTemporaria fora;
  // Ao lado da instalação, com o mesmo começo de nome: não é dentro dela.
  const std::string pasta = inst.Raiz().substr(0, inst.Raiz().size() - 1) + "2/historico";
  for (const std::string& onde : {fora.Caminho() + "/estado/quiramo", pasta}) {
    HistoricoEmArquivo historico(avisos, onde);
    historico.Registra(DoRelogioAtrasada(), ref.caminhos);
    historico.Registra(DaLinhaDeComandoQueFalhou(), ref.caminhos);
    EXPECT_EQ(LeExecucoes(LeHistorico(onde)),
              (std::vector<ExecucaoConcluida>{DoRelogioAtrasada(), DaLinhaDeComandoQueFalhou()}));
  }
  std::filesystem::remove_all(inst.Raiz().substr(0, inst.Raiz().size() - 1) + "2");
  EXPECT_TRUE(avisos.mensagens.empty());
}

// A instalação só é lida numa conversão: um histórico apontado para dentro dela (a raiz, a pasta de
// log, uma pasta nova qualquer lá dentro) não cria nem muda nada ali, e diz por quê uma vez só.
TEST_F(HistoricoEmArquivoTeste, DentroDaInstalacaoNadaEGravado) {
  inst.CriaPasta("log");
  inst.CriaPasta("config");
  const auto antes = FotografaPasta(inst.Raiz());
  for (const char* relativo : {"", "log", "conv", "lst/historico", "LOG/../config/novo"}) {
    SCOPED_TRACE(relativo);
    avisos.mensagens.clear();
    HistoricoEmArquivo historico(avisos, inst.Caminho(relativo));
    historico.Registra(DoRelogioAtrasada(), ref.caminhos);
    historico.Registra(DoRelogioAtrasada(), ref.caminhos);
    ASSERT_EQ(avisos.mensagens.size(), 1u);
    EXPECT_NE(avisos.mensagens[0].second.find("fica dentro da instala\xe7\xe3o"), std::string::npos)
        << avisos.mensagens[0].second;
    EXPECT_NE(avisos.mensagens[0].second.find(kVariavelHistorico), std::string::npos);
    EXPECT_EQ(FotografaPasta(inst.Raiz()), antes);
  }
}

TEST_F(HistoricoEmArquivoTeste, FalhaDitaUmaVezSoESemMudarOPedido) {
  PastaTemporaria fora;
  const std::string ocupado = fora.Caminho() + "/ocupado";
  std::ofstream(ocupado, std::ios::binary) << "um arquivo";
  struct Caso {
    std::optional<std::string> pasta;
    const char* diz;
  } casos[] = {
      {ocupado + "/quiramo",
       "n\xe3o p\xf4"
       "de ser gravado em ["},
      {std::nullopt, "defina QUIRAMO_HISTORICO"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.diz);
    avisos.mensagens.clear();
    HistoricoEmArquivo historico(avisos, caso.pasta);
    for (int i = 0; i < 3; ++i) historico.Registra(DoRelogioAtrasada(), ref.caminhos);
    ASSERT_EQ(avisos.mensagens.size(), 1u);
    EXPECT_EQ(avisos.mensagens[0].first, IconeMensagem::Informacao);
    EXPECT_NE(avisos.mensagens[0].second.find(caso.diz), std::string::npos)
        << avisos.mensagens[0].second;
    EXPECT_NE(avisos.mensagens[0].second.find("A convers\xe3o n\xe3o muda por isso."),
              std::string::npos);
  }
  EXPECT_EQ(LeArquivoInteiro(ocupado), "um arquivo");
}

}  // namespace
}  // namespace quiramo::teste
