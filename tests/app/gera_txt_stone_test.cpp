/*
 * Drives Gera_txt_Stone over small logs written into a test installation, then checks how the run
 * ended, which lines reached the converted file and what was left in the log state and the current
 * record. The fixture sets the configuration, the log path and the output file; a test writes its
 * log, runs the conversion and reads the output through Linhas(), which closes the converted file.
 * A test that converts and reads more than once must therefore call AbreConvertido again before
 * the next run.
 */
#include "app/gera_txt_stone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/arquivos.h"
#include "platform/le_campo.h"
#include "support/arquivo_convertido.h"
#include "support/instalacao.h"
#include "support/layout_registros.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

using teste::CampoStone;
using teste::InstalacaoTeste;
using teste::ProgramaTeste;
using teste::RegistroStone;
using Fim = ResultadoExecucao::Fim;

// The fixture writes the log under this relative path and gives the run the same path through
// inst.Caminho, so the log written is the log read.
constexpr const char* kLog = "log/log_0914.265";

class GeraTxtStoneTeste : public ::testing::Test {
 protected:
  GeraTxtStoneTeste() {
    t->opcoes.config.ModoStone = true;
    t->opcoes.config.IncluirSeparadores = true;
    t->log.ArqLogAtual = inst.Caminho(kLog);
    t->log.DiaLog = "0914";
    t->pedido.DataMovimento = Data{2026, 9, 14};
    // The output folder and ArqConvertido are in place before AbreConvertido opens the file that
    // will receive the lines.
    inst.CriaPasta("lst");
    t->andamento.ArqConvertido = inst.Caminho("lst/log_Stone_0914.txt");
    t.AbreConvertido();
  }

  void GravaLog(const std::vector<RegistroLogStone>& registros) {
    inst.GravaLogStone(kLog, registros);
  }

  // Bytes after the last CRLF come back in resto instead of as a line, so a last line cut short
  // fails here and not in the count of the caller.
  std::vector<std::string> Linhas() {
    std::string resto;
    std::vector<std::string> linhas = teste::LinhasCrlf(teste::FechaELeConvertido(t), resto);
    EXPECT_EQ(resto, "") << "linha sem CRLF no fim";
    return linhas;
  }

  bool LogFechado() const { return teste::LogFechado(t.ctx); }

  InstalacaoTeste inst;
  ProgramaTeste t{inst};
};

// A linha Stone também: um CR LF no nome do produto do registro sai como dois brancos, e o
// registro continua uma linha só, igual à do registro com brancos no lugar, nas duas formas.
TEST_F(GeraTxtStoneTeste, BytesDeControleNumCampoViramBranco) {
  struct Variante {
    const char* produto;
    const char* autorizacao;
  };
  // The literal is split because a hex escape takes every hex digit that follows it: "\x02B" would
  // be the single byte 0x2B, a plus sign, not 0x02 and the letter B.
  const Variante suja{
      "VISA\r\nDE\x02"
      "B",
      "A\n1"};
  // Same length as the dirty form: 4 + 2 + 2 + 1 + 1 = 10 characters in both product names, so
  // fixed-width columns can be compared byte by byte.
  const Variante limpa{"VISA  DE B", "A 1"};
  for (const bool separadores : {true, false}) {
    SCOPED_TRACE(separadores ? "com separadores" : "largura fixa");
    t->opcoes.config.IncluirSeparadores = separadores;
    std::vector<std::string> linhas[2];
    for (const Variante* v : {&suja, &limpa}) {
      const RegistroLogStone registro =
          RegistroStone().st_nome_produto(v->produto).st_autorizacao(v->autorizacao);
      GravaLog({registro, registro});
      // Linhas() closed the file in the pass before. The count of 2 below also relies on the
      // reopened file starting empty.
      t.AbreConvertido();
      Gera_txt_Stone(t.Contexto(), t->atual);
      linhas[v == &suja ? 0 : 1] = Linhas();
    }
    EXPECT_EQ(linhas[0].size(), 2u);
    EXPECT_EQ(linhas[0], linhas[1]);
  }
}

TEST_F(GeraTxtStoneTeste, LogSoComCabecalhoDaFalso) {
  GravaLog({});
  EXPECT_EQ(Gera_txt_Stone(t.Contexto(), t->atual).fim, Fim::PoucosRegistros);
  EXPECT_TRUE(Linhas().empty());
  EXPECT_TRUE(LogFechado());
}

TEST_F(GeraTxtStoneTeste, CabecalhoEDoisRegistrosAceitosDaCerto) {
  GravaLog({RegistroStone().st_nsu_tef("000001"), RegistroStone().st_nsu_tef("000002")});
  EXPECT_EQ(Gera_txt_Stone(t.Contexto(), t->atual).fim, Fim::Convertido);
  // The header is not counted: only the two accepted records are.
  EXPECT_EQ(t->log.QtdeRegistros, 2);
  EXPECT_EQ(Linhas().size(), 2u);
  ASSERT_FALSE(t.progresso.posicoes.empty());
  EXPECT_EQ(t.progresso.posicoes.back(), 100);
  EXPECT_TRUE(LogFechado());
}

TEST_F(GeraTxtStoneTeste, CodigosUmEDoisNaoViramLinhaNemContam) {
  GravaLog({RegistroStone().st_cod_trn(2), RegistroStone().st_cod_trn(1), RegistroStone()});
  // One accepted record is below the two a log needs to end as Convertido, yet its line is still
  // written.
  EXPECT_EQ(Gera_txt_Stone(t.Contexto(), t->atual).fim, Fim::PoucosRegistros);
  EXPECT_EQ(t->log.QtdeRegistros, 1);
  EXPECT_EQ(Linhas().size(), 1u);
}

// A linha reaproveita o terminal, o status e o nome que a execução decidiu do mesmo registro:
// cada linha leva os do seu, também depois de um registro que não virou linha.
TEST_F(GeraTxtStoneTeste, CadaLinhaLevaOQueFoiDecididoDoSeuRegistro) {
  GravaLog({
      RegistroStone().st_terminal("PDV00007").st_cod_trn(32).st_cod_status(4).st_resposta("00"),
      RegistroStone().st_terminal("PDV00009").st_cod_trn(99),  // TRN NOVA: não vira linha
      RegistroStone().st_terminal("PDV00008").st_cod_trn(48).st_parcelas("3").st_cod_status(1),
      RegistroStone().st_terminal("").st_cod_trn(32),  // sem terminal: não vira linha
      RegistroStone().st_terminal("PDV00006").st_cod_trn(35).st_cod_status(4).st_resposta("12"),
  });
  EXPECT_EQ(Gera_txt_Stone(t.Contexto(), t->atual).fim, Fim::Convertido);
  // After the run, nothing decided for the last record may remain marked as valid for a later use
  // of atual.
  EXPECT_FALSE(t->atual.decidido.vale);
  const auto linhas = Linhas();
  ASSERT_EQ(linhas.size(), 3u);
  // Status 4 gives EFETUADA with response "00" but INVÁLIDA with "12", so the first and last lines
  // would reveal a status carried over from another record.
  const std::string esperadas[] = {
      "\"PDV00007\"; \"ABC123\"; \"EFETUADA\"; \"CMPCTDEB\"",
      "\"PDV00008\"; \"ABC123\"; \"PENDHOST\"; \"CMPCTPAR\"",
      "\"PDV00006\"; \"ABC123\"; \"INV\xc1LIDA\"; \"CANCDEBI\"",
  };
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    EXPECT_NE(linhas[i].find(esperadas[i]), std::string::npos) << linhas[i];
  }
}

TEST_F(GeraTxtStoneTeste, CartaoSempreMascarado) {
  GravaLog({RegistroStone().cartao("4111111111111111"),
            RegistroStone().st_cartao_bruto("5555666677778888")});
  EXPECT_EQ(Gera_txt_Stone(t.Contexto(), t->atual).fim, Fim::Convertido);
  // The mask is also checked in the record in memory, which still holds the last one read: 16
  // digits keep the first 6 and the last 4, with 6 asterisks between.
  EXPECT_EQ(LeCampo(t->atual.reg_stone.Bytes(), CampoStone("st_cartao").deslocamento,
                    CampoStone("st_cartao").tamanho),
            "555566******8888");
  const auto linhas = Linhas();
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_NE(linhas[0].find("411111******1111"), std::string::npos) << linhas[0];
  EXPECT_NE(linhas[1].find("555566******8888"), std::string::npos) << linhas[1];
}

TEST_F(GeraTxtStoneTeste, RegistroIncompletoNoFimNaoEConvertido) {
  GravaLog({RegistroStone(), RegistroStone()});
  const RegistroLogStone parcial = RegistroStone().st_cartao_bruto("5555666677778888");
  // Appends only the first 300 bytes of a third record, with its card number in clear, so that any
  // use of the fragment would show up in the lines.
  inst.GravaArquivo(
      kLog, inst.Le(kLog) + std::string(reinterpret_cast<const char*>(parcial.bytes.data()), 300));
  EXPECT_EQ(Gera_txt_Stone(t.Contexto(), t->atual).fim, Fim::Convertido);
  EXPECT_EQ(t->log.QtdeRegistros, 2);
  const auto linhas = Linhas();
  EXPECT_EQ(linhas.size(), 2u);
  for (const auto& linha : linhas) EXPECT_EQ(linha.find("5555666677778888"), std::string::npos);
  EXPECT_TRUE(LogFechado());
}

TEST_F(GeraTxtStoneTeste, LogAusenteDaFalsoSemAviso) {
  // No log was written, so the open fails; the run reports it only through its result.
  EXPECT_EQ(Gera_txt_Stone(t.Contexto(), t->atual).fim, Fim::NaoAbriu);
  EXPECT_TRUE(t.mensagens.mensagens.empty());
}

TEST_F(GeraTxtStoneTeste, CarregaALarguraDoNomeDoProduto) {
  inst.GravaIni("config/Converte.ini", "[ConfNomeProd]\nAumentaTamNomeProduto=1\n");
  // A log with just the header is enough: the width is loaded even when there is no record to
  // convert.
  GravaLog({});
  Gera_txt_Stone(t.Contexto(), t->atual);
  EXPECT_EQ(t->log.AumentaTamNomeProduto, 1);
}

}  // namespace
}  // namespace quiramo
