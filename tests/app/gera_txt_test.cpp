/*
 * Runs Gera_txt over logs built record by record and checks the end it reports, the record
 * counter, the converted lines, the current record left behind and the extension file chosen for
 * it. GeraTxtTeste prepares the installation and opens the output; the card and extension fixtures
 * build on it with helpers that write a log, convert it and inspect the current record. State
 * carries over between runs of one test: lines accumulate in the open output, options stay in t,
 * and ini and extension files stay on disk. Linhas() closes the output, so it comes after the last
 * run of each opening.
 */
#include "app/gera_txt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "extensoes/extensoes_rede.h"
#include "extensoes/gera_txt_extensao.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "platform/le_campo.h"
#include "support/arquivo_convertido.h"
#include "support/extensoes.h"
#include "support/instalacao.h"
#include "support/layout_registros.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"
#include "support/so_posix.h"

namespace quiramo {
namespace {

using teste::CampoPadrao;
using teste::InstalacaoTeste;
using teste::ProgramaTeste;
using teste::RegistroPadrao;
using Fim = ResultadoExecucao::Fim;

constexpr const char* kLog = "log/log_0914.dat";

// Uma instalação com o log do dia 14/09 na pasta principal e o arquivo convertido aberto, como o
// condutor deixa tudo antes de chamar a execução.
class GeraTxtTeste : public ::testing::Test {
 protected:
  GeraTxtTeste() {
    t.PreparaDia0914(inst, "lst/log_0914.txt");
    t->log.ArqLogAtual = inst.Caminho(kLog);
    t->opcoes.config.IncluirSeparadores = true;
    // The folder of the path given to PreparaDia0914 is created before AbreConvertido opens the
    // file in it.
    inst.CriaPasta("lst");
    t.AbreConvertido();
  }

  void GravaLog(const std::vector<RegistroLog>& registros, std::string_view versao = "020") {
    inst.GravaLogPadrao(kLog, registros, versao);
  }
  // Rewrites the log with the extra bytes after its complete records, which imitates a file that
  // is still growing when it is read.
  void AcrescentaAoLog(std::string_view bytes) {
    inst.GravaArquivo(kLog, inst.Le(kLog) + std::string(bytes));
  }

  // As linhas gravadas no arquivo convertido (fecha o arquivo).
  std::vector<std::string> Linhas() {
    // resto receives what follows the last CRLF; it must be empty, or the last line was left
    // unfinished.
    std::string resto;
    std::vector<std::string> linhas = teste::LinhasCrlf(teste::FechaELeConvertido(t), resto);
    EXPECT_EQ(resto, "") << "linha sem CRLF no fim";
    return linhas;
  }

  // Reads the card field from the record in memory, not from the output, so after a run it shows
  // only the last complete record read.
  std::string CartaoNoRegistro() const {
    return std::string(LeCampo(t.ctx.atual.reg.Bytes(), CampoPadrao("num_cartao").deslocamento,
                               CampoPadrao("num_cartao").tamanho));
  }

  bool LogFechado() const { return teste::LogFechado(t.ctx); }

  InstalacaoTeste inst;
  ProgramaTeste t{inst};
};

TEST_F(GeraTxtTeste, LogSoComCabecalhoNaoConverteNada) {
  GravaLog({});
  EXPECT_EQ(Gera_txt(t.Contexto(), t->atual).fim, Fim::PoucosRegistros);
  // The header does not count as a record.
  EXPECT_EQ(t->log.QtdeRegistros, 0);
  EXPECT_TRUE(Linhas().empty());
  EXPECT_TRUE(LogFechado());
}

TEST_F(GeraTxtTeste, SoComDoisRegistrosAceitosOLogDaCerto) {
  GravaLog({RegistroPadrao().nsu_tef("000001")});
  // One accepted record is not enough for Convertido, but its line is written all the same, as the
  // total of 3 at the end of the test confirms.
  EXPECT_EQ(Gera_txt(t.Contexto(), t->atual).fim, Fim::PoucosRegistros);
  EXPECT_EQ(t->log.QtdeRegistros, 1);
  EXPECT_TRUE(LogFechado());

  GravaLog({RegistroPadrao().nsu_tef("000001"), RegistroPadrao().nsu_tef("000002")});
  // Without this, the positions of the first run would satisfy the non-empty check below even if
  // the second run reported none.
  t.progresso.posicoes.clear();
  EXPECT_EQ(Gera_txt(t.Contexto(), t->atual).fim, Fim::Convertido);
  EXPECT_EQ(t->log.QtdeRegistros, 2);
  ASSERT_FALSE(t.progresso.posicoes.empty());
  EXPECT_EQ(t.progresso.posicoes.back(), 100);
  EXPECT_TRUE(LogFechado());
  // As duas execuções escreveram no mesmo arquivo convertido: 1 + 2 linhas.
  EXPECT_EQ(Linhas().size(), 3u);
}

TEST_F(GeraTxtTeste, CabecalhoDeOutraVersaoConverteIgual) {
  GravaLog({RegistroPadrao(), RegistroPadrao()}, "019");
  EXPECT_EQ(Gera_txt(t.Contexto(), t->atual).fim, Fim::Convertido);
  EXPECT_EQ(Linhas().size(), 2u);
}

TEST_F(GeraTxtTeste, CodigosUmEDoisNuncaViramLinha) {
  GravaLog(
      {RegistroPadrao().cod_trn(1), RegistroPadrao().cod_trn(2), RegistroPadrao().cod_trn(32)});
  // Of the three records only the one with code 32 is accepted, which leaves the log below the two
  // it needs.
  EXPECT_EQ(Gera_txt(t.Contexto(), t->atual).fim, Fim::PoucosRegistros);
  EXPECT_EQ(t->log.QtdeRegistros, 1);
  EXPECT_EQ(Linhas().size(), 1u);
}

TEST_F(GeraTxtTeste, RegistroSemTerminalOuTrnNovaNaoViraLinhaNemConta) {
  // O código 241 não tem nome de transação: "TRN NOVA".
  GravaLog({RegistroPadrao().cod_terminal(""), RegistroPadrao().cod_trn(241), RegistroPadrao(),
            RegistroPadrao()});
  // The two plain records after the skipped ones bring the count to exactly two, so counting
  // either skipped record would show in QtdeRegistros.
  EXPECT_EQ(Gera_txt(t.Contexto(), t->atual).fim, Fim::Convertido);
  EXPECT_EQ(t->log.QtdeRegistros, 2);
  EXPECT_EQ(Linhas().size(), 2u);
}

// O nome da transação decidido antes da linha é reaproveitado por ela; cada registro decide o
// seu, com o seu indicador e o seu modo de entrada, e nada vem do registro anterior.
TEST_F(GeraTxtTeste, NomeDaTransacaoDeCadaRegistroComOsSeusIndicadorEModo) {
  // Code 48 gets its suffix from the entry mode ("021" gives MAG, "051" gives CHP, "999" gives
  // none) and code 16 from the indicator. The first case is repeated at the end, right after a
  // plain CMPCT, so a name kept from the record before would be noticed.
  const struct {
    RegistroLog registro;
    const char* nome;
  } casos[] = {
      {RegistroPadrao().cod_trn(16).cod_rede(3).cod_rede_ext(296).cod_indicador('I'), "PREAUTIN"},
      {RegistroPadrao().cod_trn(16).cod_rede(3).cod_rede_ext(296).cod_indicador(' '), "PREAUTCM"},
      {RegistroPadrao().cod_trn(48).cod_rede(3).modo_entrada("021"), "CMPCTMAG"},
      {RegistroPadrao().cod_trn(48).cod_rede(3).modo_entrada("051"), "CMPCTCHP"},
      {RegistroPadrao().cod_trn(48).cod_rede(3).modo_entrada("999"), "CMPCT"},
      {RegistroPadrao().cod_trn(16).cod_rede(3).cod_rede_ext(296).cod_indicador('I'), "PREAUTIN"},
  };
  std::vector<RegistroLog> registros;
  for (const auto& caso : casos) registros.push_back(caso.registro);
  GravaLog(registros);
  ASSERT_EQ(Gera_txt(t.Contexto(), t->atual).fim, Fim::Convertido);
  const std::vector<std::string> linhas = Linhas();
  ASSERT_EQ(linhas.size(), std::size(casos));
  for (std::size_t i = 0; i < linhas.size(); ++i) {
    const std::vector<std::string> colunas = teste::SeparaColunas(linhas[i]);
    // The transaction name is at index 6, the seventh column; this check must stop the test before
    // a shorter line is indexed out of range.
    ASSERT_GT(colunas.size(), 6u);
    EXPECT_EQ(colunas[6], casos[i].nome) << i + 1;
  }
}

TEST_F(GeraTxtTeste, MedidorSobeSoQuandoMudaETerminaCheio) {
  // With 300 records, about three fall on each percentage point, so a meter that moved at every
  // record would repeat positions.
  std::vector<RegistroLog> registros(300, RegistroPadrao());
  GravaLog(registros);
  EXPECT_EQ(Gera_txt(t.Contexto(), t->atual).fim, Fim::Convertido);
  const auto& posicoes = t.progresso.posicoes;
  ASSERT_FALSE(posicoes.empty());
  // adjacent_find looks for a pair in which the second value is not greater than the first;
  // finding none means the positions strictly increase.
  EXPECT_TRUE(std::adjacent_find(posicoes.begin(), posicoes.end(),
                                 [](int a, int b) { return b <= a; }) == posicoes.end());
  // Strictly increasing whole values from 0 to 100 can number 101 at most.
  EXPECT_LE(posicoes.size(), 101u);
  EXPECT_EQ(posicoes.back(), 100);
}

TEST_F(GeraTxtTeste, RegistroIncompletoNoFimNaoEConvertido) {
  // O servidor está gravando o terceiro registro: só 100 dos 214 bytes chegaram ao disco.
  GravaLog({RegistroPadrao().cartao("4111111111111111"), RegistroPadrao()});
  const RegistroLog parcial = RegistroPadrao().num_cartao_bruto("5555666677778888");
  AcrescentaAoLog(std::string(reinterpret_cast<const char*>(parcial.bytes.data()), 100));
  EXPECT_EQ(Gera_txt(t.Contexto(), t->atual).fim, Fim::Convertido);
  // The fragment neither counts nor turns the run into a failure: the two complete records before
  // it are still converted.
  EXPECT_EQ(t->log.QtdeRegistros, 2);
  const auto linhas = Linhas();
  EXPECT_EQ(linhas.size(), 2u);
  for (const auto& linha : linhas) EXPECT_EQ(linha.find("5555666677778888"), std::string::npos);
  // O registro corrente é o último completo, mascarado.
  EXPECT_EQ(CartaoNoRegistro(), "123456******3456");
  EXPECT_TRUE(LogFechado());
}

TEST_F(GeraTxtTeste, FalhaDeGravacaoEncerraALeituraNoRegistro) {
  GravaLog({RegistroPadrao().nsu_tef("000001"), RegistroPadrao().nsu_tef("000002"),
            RegistroPadrao().nsu_tef("000003")});
  // O arquivo convertido já foi descartado por uma falha anterior do pedido.
  t.convertido->Abandona();
  // With the output already abandoned, the first line cannot be written and the run ends with its
  // own result, distinct from a log that did not open.
  EXPECT_EQ(Gera_txt(t.Contexto(), t->atual).fim, Fim::GravacaoFalhou);
  // The current record is still the first of the three, which proves that reading stopped there
  // instead of going through the rest of the log.
  EXPECT_EQ(LeCampo(t->atual.reg.Bytes(), CampoPadrao("nsu_tef").deslocamento, 7), "000001");
  EXPECT_TRUE(LogFechado());
}

// A execução só diz que o log não abriu; o aviso é de quem conduz o pedido.
TEST_F(GeraTxtTeste, LogAusenteDizQueNaoAbriuSemAviso) {
  EXPECT_EQ(Gera_txt(t.Contexto(), t->atual).fim, Fim::NaoAbriu);
  // relogio keeps the waits requested: the run waits three times, 2000 each, before it gives up on
  // the log.
  EXPECT_EQ(t.relogio.esperas, (std::vector<int>{2000, 2000, 2000}));
  EXPECT_TRUE(t.mensagens.mensagens.empty());
  EXPECT_TRUE(Linhas().empty());
}

// One card scenario: the release file, the network and the number stored in the log, with what the
// card field of the current record must hold after the run.
struct CasoCartao {
  const char* liberacao;  // conteúdo de KavorLiberacao.ini; nullptr: o arquivo não existe
  int cod_rede;
  const char* cartao;
  const char* esperado;
};

class GeraTxtCartaoTeste : public GeraTxtTeste {
 protected:
  // Writes a log with a single record and ignores the result of the run: one record ends as
  // PoucosRegistros, but its card field has already been treated by then. cod_rede is narrowed to
  // one byte, so a case must keep it between 0 and 255.
  void Confere(const CasoCartao& c) {
    if (c.liberacao) {
      inst.GravaIni("config/KavorLiberacao.ini", c.liberacao);
    } else if (inst.Existe("config/KavorLiberacao.ini")) {
      // The file of the previous case has to go. In the BlocoFinal table, a leftover BlocoFinal=6
      // would make the last case show 567890 at the end instead of 7890.
      ApagaArquivo(inst.Caminho("config/KavorLiberacao.ini"));
    }
    GravaLog({RegistroPadrao().cod_rede(static_cast<std::uint8_t>(c.cod_rede)).cartao(c.cartao)});
    Gera_txt(t.Contexto(), t->atual);
    EXPECT_EQ(CartaoNoRegistro(), c.esperado)
        << (c.liberacao ? c.liberacao : "sem arquivo") << " rede " << c.cod_rede << " " << c.cartao;
  }
};

TEST_F(GeraTxtCartaoTeste, BlocoFinalLiberaOsUltimosDigitosDos407800) {
  // BlocoFinal=6 on 16 digits keeps 6 + 6 and masks 4; 5 masks 5. The values 3 and 7 fall back to
  // the usual last 4, as do another card prefix, network 3 and a missing file. On a 12-digit
  // number the first 6 and the last 6 cover everything, so no asterisk appears.
  const CasoCartao casos[] = {
      {"[MascaraCartao]\nBlocoFinal=6\n", 4, "4078001234567890", "407800****567890"},
      {"[MascaraCartao]\nBlocoFinal=6\n", 125, "4078001234567890", "407800****567890"},
      {"[MascaraCartao]\nBlocoFinal=5\n", 4, "4078001234567890", "407800*****67890"},
      {"[MascaraCartao]\nBlocoFinal=3\n", 4, "4078001234567890", "407800******7890"},
      {"[MascaraCartao]\nBlocoFinal=7\n", 4, "4078001234567890", "407800******7890"},
      {"[MascaraCartao]\nBlocoFinal=6\n", 4, "407800123456", "407800123456"},
      {"[MascaraCartao]\nBlocoFinal=6\n", 4, "5555001234567890", "555500******7890"},
      {"[MascaraCartao]\nBlocoFinal=6\n", 3, "4078001234567890", "407800******7890"},
      {nullptr, 4, "4078001234567890", "407800******7890"},
  };
  for (const auto& c : casos) Confere(c);
}

TEST_F(GeraTxtCartaoTeste, Rede23SoFicaClaraQuandoLiberada) {
  // Only the pair of network 23 and value 1 leaves the number whole. The last case keeps the
  // release but changes the network to 3, and the mask returns.
  const CasoCartao casos[] = {
      {"[ConsultaCartao]\n23=1\n", 23, "6060123456789012", "6060123456789012"},
      {"[ConsultaCartao]\n23=0\n", 23, "6060123456789012", "606012******9012"},
      {nullptr, 23, "6060123456789012", "606012******9012"},
      {"[ConsultaCartao]\n23=1\n", 3, "6060123456789012", "606012******9012"},
  };
  for (const auto& c : casos) Confere(c);
}

TEST_F(GeraTxtTeste, CartaoJaClaroNoLogTambemEMascarado) {
  // The second record is there to reach the two a log needs; the checks are on the first, whose
  // number was recorded in clear.
  GravaLog({RegistroPadrao().num_cartao_bruto("4111111111111111"), RegistroPadrao()});
  EXPECT_EQ(Gera_txt(t.Contexto(), t->atual).fim, Fim::Convertido);
  const auto linhas = Linhas();
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_NE(linhas[0].find("411111******1111"), std::string::npos) << linhas[0];
  EXPECT_EQ(linhas[0].find("4111111111111111"), std::string::npos) << linhas[0];
}

TEST_F(GeraTxtTeste, ClubCardLiberadoSaiClaroNaLinha) {
  // The previous table looks at the record in memory; here the released number is followed into
  // the converted line.
  inst.GravaIni("config/KavorLiberacao.ini", "[ConsultaCartao]\n23=1\n");
  GravaLog({RegistroPadrao().cod_rede(23).cartao("6060123456789012"), RegistroPadrao()});
  EXPECT_EQ(Gera_txt(t.Contexto(), t->atual).fim, Fim::Convertido);
  const auto linhas = Linhas();
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_NE(linhas[0].find("6060123456789012"), std::string::npos) << linhas[0];
}

TEST_F(GeraTxtTeste, BlocoFinalQueNaoENumeroNaoDeixaConverter) {
  // A word, a decimal and a number followed by a letter: a value that merely starts with a digit
  // is refused too, not read as 4 or 6.
  for (const char* valor : {"abc", "4.5", "6x"}) {
    inst.GravaIni("config/KavorLiberacao.ini",
                  std::string("[MascaraCartao]\nBlocoFinal=") + valor + "\n");
    GravaLog({RegistroPadrao(), RegistroPadrao()});
    const ResultadoExecucao resultado = Gera_txt(t.Contexto(), t->atual);
    EXPECT_EQ(resultado.fim, Fim::ConfiguracaoInvalida) << valor;
    EXPECT_EQ(resultado.motivo, "Valor inv\xe1lido de BlocoFinal em [" +
                                    inst.Caminho("config/KavorLiberacao.ini") + "].");
    // The setting is checked before any record is read, so no card passes through with a mask
    // chosen from a bad value.
    EXPECT_EQ(resultado.lidos, 0) << valor;
    // Even this early exit must close the log, or it would stay open after the request is refused.
    EXPECT_TRUE(LogFechado()) << valor;
  }
  // The output stayed open through the three runs, so this one reading covers them all.
  EXPECT_TRUE(Linhas().empty());
}

TEST_F(GeraTxtTeste, ConverteIniDefineALarguraDoNomeDoProduto) {
  inst.GravaIni("config/Converte.ini", "[ConfNomeProd]\nAumentaTamNomeProduto=1\n");
  GravaLog({});
  Gera_txt(t.Contexto(), t->atual);
  EXPECT_EQ(t->log.AumentaTamNomeProduto, 1);

  // The second run uses the same t, where the width is still 1. It must return to 0, which shows
  // that the value is loaded again for each log.
  ApagaArquivo(inst.Caminho("config/Converte.ini"));
  Gera_txt(t.Contexto(), t->atual);
  EXPECT_EQ(t->log.AumentaTamNomeProduto, 0);
}

// Um CR, um LF ou outro byte de controle que chega a um campo (um arquivo de extensão estragado,
// um log de lixo) partiria o registro em duas linhas para quem importa linha a linha: ele sai como
// um branco, no mesmo lugar. A linha é a mesma do registro com um branco em cada um desses bytes,
// nas duas formas; na largura fixa, a contagem de bytes das colunas fica.
TEST_F(GeraTxtTeste, BytesDeControleNumCampoViramBrancoEUmRegistroDaUmaLinha) {
  // The third case puts its bytes in doc_cancel, an additional field, so "Doc Cancel" has to be in
  // this list.
  t->ref.dados_adicionais = {"Doc Cancel", "Terminal L\xf3gico"};
  // The text under test enters through one of the two functions: registro puts it in the log
  // record, extensao in the extension file. The first case ignores the text in registro and points
  // its record at the extension instead; the other two leave the extension alone.
  struct Caso {
    const char* onde;
    std::string_view sujo;
    std::function<RegistroLog(std::string_view)> registro;
    std::function<void(std::string_view)> extensao;
  };
  const auto nada = [](std::string_view) {};
  // The letter after \x01 is X, which is not a hex digit, so the escape ends there and the literal
  // needs no split.
  const Caso casos[] = {
      {"nome do produto no arquivo de extensão", "CIE\r\nLO\x01X",
       [](std::string_view) -> RegistroLog {
         return RegistroPadrao().cod_rede(125).ind_reg_ext(1);
       },
       [&](std::string_view nome) {
         teste::GravaExtensao(inst, "ext_0914.125",
                              teste::ExtensaoTeste(2314).Texto(1, 0, nome).Bytes());
       }},
      {"autorização no log", "A1\n2\r3",
       [](std::string_view autorizacao) -> RegistroLog {
         return RegistroPadrao().cod_autorizacao(autorizacao);
       },
       nada},
      {"campo adicional no log", "12\t3\x1f",
       [](std::string_view doc) -> RegistroLog { return RegistroPadrao().doc_cancel(doc); }, nada},
  };
  // Builds the expected text by swapping each control byte for one space, never removing it, so
  // "A1\n2\r3" becomes "A1 2 3" with the same 6 bytes.
  const auto limpo = [](std::string_view texto) {
    std::string trocado(texto);
    for (char& c : trocado) {
      // Where char is signed, an accented byte such as 0xF3 is -13 and would pass as a control
      // byte without the cast.
      if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    return trocado;
  };
  for (const Caso& caso : casos) {
    for (const bool separadores : {true, false}) {
      SCOPED_TRACE(std::string(caso.onde) + (separadores ? ", com separadores" : ", largura fixa"));
      t->opcoes.config.IncluirSeparadores = separadores;
      std::vector<std::string> linhas[2];
      for (const bool sujo : {true, false}) {
        const std::string texto = sujo ? std::string(caso.sujo) : limpo(caso.sujo);
        caso.extensao(texto);
        // Two equal records: a break inside either of them would raise the line count above 2.
        GravaLog({caso.registro(texto), caso.registro(texto)});
        // The previous pass closed the output in Linhas(), and the comparison needs the lines of
        // this pass alone.
        t.AbreConvertido();
        Gera_txt(t.Contexto(), t->atual);
        // Index 0 holds the lines of the dirty text and 1 those of the clean one.
        linhas[sujo ? 0 : 1] = Linhas();
      }
      EXPECT_EQ(linhas[0].size(), 2u);
      EXPECT_EQ(linhas[0], linhas[1]);
      // Equality alone would accept a control byte present in both versions, so the lines are also
      // searched for any byte below 0x20.
      for (const std::string& linha : linhas[0]) {
        EXPECT_EQ(std::count_if(linha.begin(), linha.end(),
                                [](char c) { return static_cast<unsigned char>(c) < 0x20; }),
                  0)
            << linha;
      }
    }
  }
}

class GeraTxtExtensaoTeste : public GeraTxtTeste {
 protected:
  // Returns the extension path left in the current record, which belongs to the last record of the
  // log; it is empty when that record has no extension file. With several records, the order
  // therefore decides what is tested.
  std::string Extensao(const std::vector<RegistroLog>& registros) {
    GravaLog(registros);
    Gera_txt(t.Contexto(), t->atual);
    return t->atual.NomeArqExtensao;
  }
  std::string NaPastaLog(const std::string& nome) const {
    return t.ctx.ref.caminhos.PastaLog + kSeparador + nome;
  }
};

TEST_F(GeraTxtExtensaoTeste, NomePelaRedeDoRegistro) {
  // The extension is not always the network number: 206 uses file 203. Network 3 is told apart by
  // cod_rede_ext, but for 206 with 271 the network decides and the file is still 203.
  struct Caso {
    int cod_rede;
    int cod_rede_ext;
    const char* nome;  // vazio: a rede não tem arquivo de extensão
  } casos[] = {
      {5, 0, "ext_0914.005"},
      {21, 0, "ext_0914.021"},
      {70, 0, "ext_0914.070"},
      {125, 0, "ext_0914.125"},
      {146, 0, "ext_0914.146"},
      {181, 0, "ext_0914.181"},
      {186, 0, "ext_0914.186"},
      {206, 0, "ext_0914.203"},
      {207, 0, "ext_0914.207"},
      {229, 0, "ext_0914.229"},
      {3, 271, "ext_0914.271"},
      {3, 296, "ext_0914.296"},
      {3, 297, "ext_0914.297"},
      {3, 302, "ext_0914.302"},
      {3, 303, "ext_0914.303"},
      {3, 308, "ext_0914.308"},
      {3, 309, "ext_0914.309"},
      {206, 271, "ext_0914.203"},
      {3, 0, ""},
      {4, 275, ""},
  };
  for (const auto& c : casos) {
    // A log with one record per case, so the name found can only come from that record.
    const std::string nome =
        Extensao({RegistroPadrao()
                      .cod_rede(static_cast<std::uint8_t>(c.cod_rede))
                      .cod_rede_ext(static_cast<std::int16_t>(c.cod_rede_ext))});
    EXPECT_EQ(nome, *c.nome ? NaPastaLog(c.nome) : "") << c.cod_rede << "/" << c.cod_rede_ext;
  }
}

TEST_F(GeraTxtExtensaoTeste, RedeSemExtensaoNaoHerdaOArquivoDoRegistroAnterior) {
  // Both orders are tried: the name has to be cleared when the second network has no file, and
  // filled when only the second one has it.
  EXPECT_EQ(Extensao({RegistroPadrao().cod_rede(206), RegistroPadrao().cod_rede(3)}), "");
  EXPECT_EQ(Extensao({RegistroPadrao().cod_rede(3), RegistroPadrao().cod_rede(206)}),
            NaPastaLog("ext_0914.203"));
  // Code 1 produces no line, yet the record must still clear the name: neither the 203 file of the
  // record before nor the 005 file of its own network may remain.
  EXPECT_EQ(Extensao({RegistroPadrao().cod_rede(206), RegistroPadrao().cod_rede(5).cod_trn(1)}),
            "");
}

// A pasta é listada uma vez quando o log começa; o nome é achado nessa listagem sem caixa, como
// a abertura de cada arquivo o acharia.
TEST_F(GeraTxtExtensaoTeste, ArquivoDaListagemDaPastaSemCaixa) {
  QUIRAMO_SO_POSIX(teste::kCaixa);
  inst.GravaArquivo("log/EXT_0914.005", "x");
  // The explicit length keeps the zero byte at the end, which the constructor that takes only the
  // pointer would drop. The two 203 files hold different texts, so the content read later tells
  // which of them was opened.
  inst.GravaArquivo("log/Ext_0914.203", std::string("GP CAIXA\0", 9));
  // Uppercase X (0x58) sorts before lowercase x (0x78), so EXT_0914.203 is the smaller name in
  // bytes and wins over Ext_0914.203.
  inst.GravaArquivo("log/EXT_0914.203", std::string("GP MAIUSCULO\0", 13));
  inst.GravaArquivo("log/ext_0914.125", "x");
  inst.GravaArquivo("log/EXT_0914.125", "x");
  // The right extension on the wrong day: network 21 must not accept it and ends up with the plain
  // name and presente false.
  inst.GravaArquivo("log/ext_0913.021", "x");
  struct Caso {
    int cod_rede;
    const char* nome;
    bool presente;
  } casos[] = {
      {5, "EXT_0914.005", true},
      {206, "EXT_0914.203", true},  // dois candidatos: o menor em bytes, como ResolveSemCaixa
      {125, "ext_0914.125", true},  // o nome escrito assim vence os outros
      {21, "ext_0914.021", false},  // só o de outro dia
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Extensao({RegistroPadrao().cod_rede(static_cast<std::uint8_t>(c.cod_rede))}),
              NaPastaLog(c.nome))
        << c.cod_rede;
    const ArquivoExtensaoDoLog* do_log = ExtensaoDoLogDoRegistro(t->log, t->atual);
    // The entry exists even for a file that was not found; absence is told by presente, not by a
    // null pointer.
    ASSERT_NE(do_log, nullptr) << c.cod_rede;
    EXPECT_EQ(do_log->presente, c.presente) << c.cod_rede;
  }
  // O leitor abre o arquivo achado.
  Extensao({RegistroPadrao().cod_rede(206)});
  // The expected text is that of EXT_0914.203, without its zero terminator.
  EXPECT_EQ(LeExtensaoGlobalPayments(t.Registro(), t->atual), "GP MAIUSCULO");
}

// O arquivo que não estava na pasta quando o log começou fica ausente para o log inteiro: os
// leitores ficam com os seus padrões sem listar a pasta a cada registro.
TEST_F(GeraTxtExtensaoTeste, ArquivoAusenteNaoEProcuradoPorRegistro) {
  Extensao({RegistroPadrao().cod_rede(206)});
  ASSERT_NE(ExtensaoDoLogDoRegistro(t->log, t->atual), nullptr);
  EXPECT_FALSE(ExtensaoDoLogDoRegistro(t->log, t->atual)->presente);
  // Created after the run took its listing, so the file is on disk when the reader is called but
  // still absent for this log.
  inst.GravaArquivo("log/ext_0914.203", std::string("GP DEPOIS\0", 10));
  // The reader falls back to its default name; "GP DEPOIS" here would mean that the folder had
  // been consulted again.
  EXPECT_EQ(LeExtensaoGlobalPayments(t.Registro(), t->atual), "GlobalPayments");
}

TEST_F(GeraTxtExtensaoTeste, LogDeEmpresaUsaAPastaDaEmpresa) {
  // PastaEmpresas is joined without a separator because it already ends in one, unlike PastaLog in
  // NaPastaLog.
  const std::string pasta = t->ref.caminhos.PastaEmpresas + "00000001";
  // The root is cut off because the inst methods take paths relative to the installation;
  // inst.Caminho puts it back below.
  const std::string log = pasta.substr(inst.Raiz().size()) + kSeparador + "log_0914.dat";
  inst.GravaLogPadrao(log, {RegistroPadrao().cod_rede(5)});
  // Replaces the path set by the fixture. The extension must be looked for next to this log, not
  // in the main log folder.
  t->log.ArqLogAtual = inst.Caminho(log);
  Gera_txt(t.Contexto(), t->atual);
  EXPECT_EQ(t->atual.NomeArqExtensao, pasta + kSeparador + "ext_0914.005");
}

}  // namespace
}  // namespace quiramo
