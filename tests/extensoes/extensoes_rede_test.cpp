/*
 * Checks the extension record readers of the card networks: how each finds its record, which name
 * it returns, and which further values it returns or stores in campos. A table runs the name
 * readers through the same situations, and the later tests take up the rules of single networks.
 * Each test writes a file, points NomeArqExtensao at it, sets the log record that carries the
 * index and then calls the reader, which takes all three from the shared ctx. The step between
 * records is a fixed number per reader unless a header accepted for the day gives another.
 */
#include "extensoes/extensoes_rede.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extensoes/extensao_comum.h"
#include "support/extensoes.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

using teste::ExtensaoTeste;
using teste::RegistroPadrao;

class ExtensoesRede : public ::testing::Test {
 protected:
  // Month and day, in the order used by the file names; a header dated 14/09/26 matches it.
  void SetUp() override { ctx->log.DiaLog = "0914"; }

  void Usa(std::string_view nome, const ExtensaoTeste& extensao) {
    UsaBytes(nome, extensao.Bytes());
  }
  // Takes raw bytes, so a test can cut or stretch the file after ExtensaoTeste has built it. Each
  // call also moves NomeArqExtensao to the new file.
  void UsaBytes(std::string_view nome, std::string_view bytes) {
    ctx->atual.NomeArqExtensao = teste::GravaExtensao(inst, nome, bytes);
  }
  void UsaArquivoInexistente() { ctx->atual.NomeArqExtensao = inst.Caminho("log/ext_0914.999"); }

  teste::InstalacaoTeste inst;
  teste::ProgramaTeste ctx;
};

// ---------------------------------------------------------------------------------------------
// O comportamento comum a todos os leitores de nome: passo entre registros, deslocamento e
// tamanho máximo do nome, nome vazio, arquivo ausente e registro depois do fim.

// Os leitores que também devolvem valores às regras de transação contam aqui só pelo nome.
template <auto Leitor>
NomeProduto SoONome(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  // The reader is a template argument, so each instance is an ordinary function that fits the
  // pointer in the table. What the reader writes to atual still happens; only the other returned
  // values are dropped.
  return Leitor(contexto, atual).produto;
}

struct LeitorNomeCaso {
  const char* leitor;
  NomeProduto (*le)(const ContextoRegistro&, RegistroCorrente&);
  const char* arquivo;
  // Step between records when no header dictates one.
  std::size_t tamanho;
  std::size_t desl_nome;
  // Longest name the reader returns, in characters.
  std::size_t max_nome;
  // Name returned when there is no record to read, as opposed to a record whose name is empty.
  const char* padrao;
  // Name returned when the record exists but its name is empty. The two can differ: PagSeguro
  // gives an empty name here, and Marketpay changes to capitals.
  const char* nome_vazio_da;
};

// The third column is the file name, the numbers are step, offset and longest name. The position
// of a name follows from them: record 3 of Vero has its name at 3 * 535 + 374 = byte 1979.
const LeitorNomeCaso kLeitoresNome[] = {
    {"Cielo", SoONome<LeExtensaoCielo>, "ext_0914.125", 2314, 0, 21, "Cielo", ""},
    {"GetNetLac", SoONome<LeExtensaoGetNetLac>, "ext_0914.181", 336, 0, 21, "GetNetLac", ""},
    {"Elavon", SoONome<LeExtensaoElavon>, "ext_0914.207", 336, 0, 21, "Elavon", "Elavon"},
    {"GlobalPayments", LeExtensaoGlobalPayments, "ext_0914.203", 91, 0, 21, "GlobalPayments", ""},
    {"Sysdata", LeExtensaoSysdata, "ext_0914.070", 336, 0, 20, "SYSDATA", "SYSDATA"},
    {"Sipag",
     [](const ContextoRegistro& contexto, RegistroCorrente& atual) {
       // The label is both the default name and the one used for an empty name, hence "SIPAG" in
       // both columns.
       return LeExtensaoSipagBin(contexto, atual, "SIPAG");
     },
     "ext_0914.303", 485, 0, 20, "SIPAG", "SIPAG"},
    {"Marketpay", LeExtensaoMarketpay, "ext_0914.186", 100, 10, 21, "Marketpay", "MARKETPAY"},
    {"Vero", SoONome<LeExtensaoVero>, "ext_0914.021", 535, 374, 31, "Vero", ""},
    {"PagSeguro", LeExtensaoPagSeguro, "ext_0914.302", 214, 0, 21, "Pag Seguro", ""},
    {"Safra", LeExtensaoSafra, "ext_0914.296", 135, 36, 28, "Safra", ""},
    {"RedeTicket", LeExtensaoRedeTicket, "ext_0914.297", 214, 0, 21, "Rede Ticket", ""},
    {"StarkCard", LeExtensaoStarkCard, "ext_0914.308", 150, 0, 21, "StarkCard", ""},
    {"Adiq", LeExtensaoAdiq, "ext_0914.309", 150, 0, 21, "Adiq", ""},
    {"OrgCard", LeExtensaoOrgCard, "ext_0914.146", 120, 0, 21, "OrgCard", ""},
};

// Forty characters, more than the longest limit of 31, and short enough to stay inside the record
// at every offset in the table.
constexpr std::string_view kNomeLongo = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";

TEST_F(ExtensoesRede, CadaLeitorTiraONomeDoSeuRegistroComOSeuPassoEDeslocamento) {
  for (const auto& caso : kLeitoresNome) {
    SCOPED_TRACE(caso.leitor);
    ExtensaoTeste extensao(caso.tamanho);
    // The neighbours 2 and 4 are filled too, so an index off by one returns another name instead
    // of an empty one.
    extensao.Texto(2, caso.desl_nome, "REGISTRO2")
        .Texto(3, caso.desl_nome, "REGISTRO3")
        .Texto(4, caso.desl_nome, "REGISTRO4");
    Usa(caso.arquivo, extensao);
    ctx->atual.reg = RegistroPadrao().ind_reg_ext(3);
    EXPECT_EQ(caso.le(ctx.Registro(), ctx->atual), "REGISTRO3");
  }
}

// Só a Redecard entende o índice 0 como "sem registro"; para as outras redes ele é o registro 0.
TEST_F(ExtensoesRede, IndiceZeroEORegistroZeroNasRedesQueNaoSaoRedecard) {
  // Record 1 is filled as well, so a reader that counted from 1 would return "REGISTRO1".
  for (const auto& caso : kLeitoresNome) {
    SCOPED_TRACE(caso.leitor);
    ExtensaoTeste extensao(caso.tamanho);
    extensao.Texto(0, caso.desl_nome, "REGISTRO0").Texto(1, caso.desl_nome, "REGISTRO1");
    Usa(caso.arquivo, extensao);
    ctx->atual.reg = RegistroPadrao().ind_reg_ext(0);
    EXPECT_EQ(caso.le(ctx.Registro(), ctx->atual), "REGISTRO0");
  }
}

TEST_F(ExtensoesRede, NomeCheioECortadoNoMaximoDoLeitor) {
  for (const auto& caso : kLeitoresNome) {
    SCOPED_TRACE(caso.leitor);
    ExtensaoTeste extensao(caso.tamanho);
    extensao.Texto(1, caso.desl_nome, kNomeLongo);
    Usa(caso.arquivo, extensao);
    ctx->atual.reg = RegistroPadrao().ind_reg_ext(1);
    // A limit of 21 ends at "U"; the 28 of Safra takes the alphabet and "01".
    EXPECT_EQ(caso.le(ctx.Registro(), ctx->atual), kNomeLongo.substr(0, caso.max_nome));
  }
}

TEST_F(ExtensoesRede, NomeVazioNoRegistroSubstituiOPadraoSalvoOndeARedeDizOutraCoisa) {
  for (const auto& caso : kLeitoresNome) {
    SCOPED_TRACE(caso.leitor);
    ExtensaoTeste extensao(caso.tamanho);
    extensao.Byte(1, caso.tamanho - 1, 0xFF);  // o registro 1 existe, com o nome vazio
    Usa(caso.arquivo, extensao);
    ctx->atual.reg = RegistroPadrao().ind_reg_ext(1);
    EXPECT_EQ(caso.le(ctx.Registro(), ctx->atual), caso.nome_vazio_da);
  }
}

// Four ways of having no record must give the same default: no file name, no file, an index just
// past the end and one far past it.
TEST_F(ExtensoesRede, SemRegistroDeExtensaoCadaLeitorDaOSeuPadrao) {
  for (const auto& caso : kLeitoresNome) {
    SCOPED_TRACE(caso.leitor);
    ctx->atual.reg = RegistroPadrao().ind_reg_ext(2);

    ctx->atual.NomeArqExtensao.clear();
    EXPECT_EQ(caso.le(ctx.Registro(), ctx->atual), caso.padrao) << "sem nome de arquivo";

    UsaArquivoInexistente();
    EXPECT_EQ(caso.le(ctx.Registro(), ctx->atual), caso.padrao) << "arquivo ausente";

    // The file ends with record 1 while the log record asks for record 2.
    ExtensaoTeste extensao(caso.tamanho);
    extensao.Texto(1, caso.desl_nome, "REGISTRO1");
    Usa(caso.arquivo, extensao);
    EXPECT_EQ(caso.le(ctx.Registro(), ctx->atual), caso.padrao) << "registro depois do fim";

    // The index has to be taken as unsigned: as a signed 16-bit number, 60000 would be -5536 and
    // point before the start of the file.
    ctx->atual.reg = RegistroPadrao().ind_reg_ext(60000);
    EXPECT_EQ(caso.le(ctx.Registro(), ctx->atual), caso.padrao) << "número muito além do fim";
  }
}

TEST_F(ExtensoesRede, ArquivoDeNomeComOutraCaixaEAchado) {
  ExtensaoTeste extensao(214);
  extensao.Texto(1, 0, "PAGSEGURO UM");
  UsaBytes("EXT_0914.302", extensao.Bytes());
  // Replaces the name set by UsaBytes, so the name asked for and the name on disk differ in case.
  ctx->atual.NomeArqExtensao = inst.Caminho("log/ext_0914.302");
  ctx->atual.reg = RegistroPadrao().ind_reg_ext(1);
  EXPECT_EQ(LeExtensaoPagSeguro(ctx.Registro(), ctx->atual), "PAGSEGURO UM");
}

// ---------------------------------------------------------------------------------------------
// Cielo

ExtensaoTeste RegistroCielo() {
  ExtensaoTeste extensao(2314);
  // All the values go in record 2, the one the tests ask for. Bytes 96 and 147 are plain numbers,
  // while the entry mode and the fee are digits in text.
  extensao.Texto(2, 0, "VISA CREDITO")
      .Texto(2, 35, "TL000123")
      .Byte(2, 96, 1)
      .Byte(2, 147, 33)
      .Texto(2, 149, "051")
      .Texto(2, 183, "12345");
  return extensao;
}

TEST_F(ExtensoesRede, CieloDevolveOsValoresDeTrabalhoEGravaTerminalETaxa) {
  Usa("ext_0914.125", RegistroCielo());
  ctx->atual.reg = RegistroPadrao().cod_rede(125).ind_reg_ext(2);

  // Duas leituras do mesmo registro dão o mesmo resultado (as tabelas leem a Cielo mais de uma
  // vez por registro).
  for (int vez = 0; vez < 2; ++vez) {
    // Product, indicator, operation and entry mode come back in the returned value; terminal and
    // fee go straight to campos.
    const LeituraCielo lida = LeExtensaoCielo(ctx.Registro(), ctx->atual);
    EXPECT_EQ(lida.produto, "VISA CREDITO");
    EXPECT_EQ(ctx->atual.campos.terminal_logico, "TL000123");
    EXPECT_EQ(lida.indicador, 1);
    EXPECT_EQ(lida.operacao, 33);
    EXPECT_EQ(lida.modo_entrada, "051");
    // The last two digits of the fee are the decimals: "12345" becomes "123,45".
    EXPECT_EQ(ctx->atual.campos.taxa_embarque, "123,45");
  }
}

// Durante a conversão de um registro do log cada registro de extensão é lido uma vez: o arquivo
// regravado no meio não muda o que os leitores seguintes do mesmo registro veem, e um leitor de
// outro passo no mesmo arquivo lê o seu próprio registro. Nada passa ao registro seguinte.
TEST_F(ExtensoesRede, RegistroDeExtensaoLidoUmaVezPorRegistroDoLog) {
  ExtensaoTeste redecard(387);
  redecard.Texto(1, 0, "MASTERCARD").Texto(1, 76, "0");
  ExtensaoTeste carne(324);
  carne.Texto(1, 76, "1");
  // Transaction 32 is a debit, without which EhCarneRedecard would answer false whatever the file
  // held.
  ctx->atual.reg = RegistroPadrao().cod_rede(5).cod_trn(32).ind_reg_ext(1);
  Usa("ext_0914.005", redecard);
  {
    // The readings are kept only while this guard lives, so the inner block stands for the
    // conversion of one log record.
    const GuardaExtensoesDoRegistro guarda(ctx->atual.extensoes_lidas);
    EXPECT_EQ(LeExtensaoRedecard(ctx.Registro(), ctx->atual).produto, "MASTERCARD");
    // The file on disk now says "ELO", but record 1 with step 387 has already been read and is
    // served as it was.
    Usa("ext_0914.005", ExtensaoTeste(387).Texto(1, 0, "ELO"));
    EXPECT_EQ(LeExtensaoRedecard(ctx.Registro(), ctx->atual).produto, "MASTERCARD");
    Usa("ext_0914.005", carne);
    EXPECT_TRUE(EhCarneRedecard(ctx.Registro(),
                                ctx->atual));  // passo de 324: lido agora, do arquivo como está
  }
  // The guard is gone and the file is read again. It is still the carne file, whose only mark is
  // at 324 + 76 = byte 400; with step 387 the name of record 1 starts at byte 387 on a zero, so it
  // is empty.
  EXPECT_EQ(LeExtensaoRedecard(ctx.Registro(), ctx->atual).produto, "");
  Usa("ext_0914.005", ExtensaoTeste(387).Texto(1, 0, "ELO"));
  EXPECT_EQ(LeExtensaoRedecard(ctx.Registro(), ctx->atual).produto, "ELO");
}

TEST_F(ExtensoesRede, CieloSemTaxaDeixaATaxaVazia) {
  ExtensaoTeste extensao(2314);
  extensao.Texto(1, 0, "ELO");
  Usa("ext_0914.125", extensao);
  ctx->atual.reg = RegistroPadrao().cod_rede(125).ind_reg_ext(1);
  // A leftover value: a record without a fee must clear it, or the fee of one transaction would
  // pass to another.
  ctx->atual.campos.taxa_embarque = "9,99";
  EXPECT_EQ(LeExtensaoCielo(ctx.Registro(), ctx->atual).produto, "ELO");
  EXPECT_EQ(ctx->atual.campos.taxa_embarque, "");
}

// Sem arquivo os valores são os de partida, e os campos que só um registro lido daria ficam.
TEST_F(ExtensoesRede, CieloSemArquivoDevolveOsValoresDePartida) {
  UsaArquivoInexistente();
  ctx->atual.reg = RegistroPadrao().cod_rede(125).ind_reg_ext(2);
  ctx->atual.campos.terminal_logico = "ANTERIOR";

  const LeituraCielo lida = LeExtensaoCielo(ctx.Registro(), ctx->atual);
  EXPECT_EQ(lida.produto, "Cielo");
  EXPECT_EQ(lida.operacao, 0);
  EXPECT_EQ(lida.modo_entrada, "");
  EXPECT_EQ(lida.indicador, 0);
  EXPECT_EQ(ctx->atual.campos.terminal_logico, "ANTERIOR");
}

// The file stops at 2 * 2314 + 90 = byte 4718. The name and the terminal at byte 35 lie within the
// 90 bytes and are kept; what starts at byte 96 or later reads as zero or empty.
TEST_F(ExtensoesRede, RegistroCortadoPeloFimDoArquivoLeOQueFaltaComoZero) {
  // O servidor ainda está gravando o registro 2: só os primeiros 90 bytes chegaram ao disco.
  UsaBytes("ext_0914.125", RegistroCielo().Bytes().substr(0, 2 * 2314 + 90));
  ctx->atual.reg = RegistroPadrao().cod_rede(125).ind_reg_ext(2);

  const LeituraCielo lida = LeExtensaoCielo(ctx.Registro(), ctx->atual);
  EXPECT_EQ(lida.produto, "VISA CREDITO");
  EXPECT_EQ(ctx->atual.campos.terminal_logico, "TL000123");
  EXPECT_EQ(lida.indicador, 0);
  EXPECT_EQ(lida.operacao, 0);
  EXPECT_EQ(lida.modo_entrada, "");
  EXPECT_EQ(ctx->atual.campos.taxa_embarque, "");
}

// ---------------------------------------------------------------------------------------------
// Redecard

TEST_F(ExtensoesRede, RedecardComIndiceZeroNaoTemRegistroDeExtensao) {
  // Record 0 holds a usable name and operation type, so reading it would be noticed. The result is
  // "REDECARD" even for 32 and 48, which give other names when the index is not zero and the file
  // is absent.
  ExtensaoTeste extensao(387);
  extensao.Texto(0, 0, "MASTERCARD").U16(0, 335, 32);
  Usa("ext_0914.005", extensao);
  for (std::uint8_t cod_trn : {32, 48, 100}) {
    SCOPED_TRACE(static_cast<int>(cod_trn));
    ctx->atual.reg = RegistroPadrao().cod_rede(5).cod_trn(cod_trn).ind_reg_ext(0);
    const LeituraRedecard lida = LeExtensaoRedecard(ctx.Registro(), ctx->atual);
    EXPECT_EQ(lida.produto, "REDECARD");
    EXPECT_EQ(lida.tipo_operacao, 0);
  }
}

// The cases sit on both sides of each limit: 32 to 47 give "MAESTRO", 48 to 63 give "MASTERCARD",
// and 31 and 64 fall back to "REDECARD".
TEST_F(ExtensoesRede, RedecardSemArquivoDaONomePelaClasseDaTransacao) {
  const struct {
    std::uint8_t cod_trn;
    const char* esperado;
  } casos[] = {{31, "REDECARD"},   {32, "MAESTRO"},    {47, "MAESTRO"},
               {48, "MASTERCARD"}, {63, "MASTERCARD"}, {64, "REDECARD"}};
  UsaArquivoInexistente();
  for (const auto& caso : casos) {
    SCOPED_TRACE(static_cast<int>(caso.cod_trn));
    ctx->atual.reg = RegistroPadrao().cod_rede(5).cod_trn(caso.cod_trn).ind_reg_ext(1);
    EXPECT_EQ(LeExtensaoRedecard(ctx.Registro(), ctx->atual).produto, caso.esperado);
  }
}

// The comparison ignores case and outer blanks but takes the whole name, so "MAESTROCP PLUS" is
// not changed. A name that does not match comes back untouched, with its blanks, as " Elo " does.
TEST_F(ExtensoesRede, RedecardChamaDeMaestroOsNomesDeDebitoDoArquivo) {
  const struct {
    const char* no_arquivo;
    const char* esperado;
  } casos[] = {{" maestrocp ", "MAESTRO"},
               {"cdc", "MAESTRO"},
               {"Maestro-C", "MAESTRO"},
               {"  mastercard debito", "MAESTRO"},
               {"MASTERCARD", "MASTERCARD"},
               {" Elo ", " Elo "},
               {"MAESTROCP PLUS", "MAESTROCP PLUS"},
               {"", ""}};
  // Transaction 48 alone would suggest "MASTERCARD", so every "MAESTRO" here comes from the name
  // in the file.
  ctx->atual.reg = RegistroPadrao().cod_rede(5).cod_trn(48).ind_reg_ext(1);
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.no_arquivo);
    ExtensaoTeste extensao(387);
    extensao.Texto(1, 0, caso.no_arquivo).U16(1, 335, 33);
    Usa("ext_0914.005", extensao);
    const LeituraRedecard lida = LeExtensaoRedecard(ctx.Registro(), ctx->atual);
    EXPECT_EQ(lida.produto, caso.esperado);
    EXPECT_EQ(lida.tipo_operacao, 33);
  }
}

// The header counts only if day and month match the log, the version is "0200" and the size is not
// zero; the year may have two or four digits. Otherwise each reader falls back on its own step.
TEST_F(ExtensoesRede, CabecalhoDoDiaComVersao0200DitaOTamanhoDoRegistro) {
  const struct {
    const char* data;
    const char* versao;
    std::uint16_t tamanho;
    bool vale;
  } casos[] = {
      {"14/09/26", "0200", 400, true},  {"14/09/2026", "0200", 400, true},
      {"15/09/26", "0200", 400, false}, {"14/10/26", "0200", 400, false},
      {"14/09/26", "0201", 400, false}, {"14/09/26", "", 400, false},
      {"", "0200", 400, false},         {"14/09/26", "0200", 0, false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::string(caso.data) + " " + caso.versao + " " + std::to_string(caso.tamanho));
    // O mesmo registro 2 lido com os dois passos possíveis: cada posição tem um nome diferente.
    ExtensaoTeste extensao(387);
    // TextoEm takes positions from the start of the file. Record 2 is at 800 with step 400 and at
    // 774 with step 387. The carne mark goes to 876 when the header counts and to 2 * 324 + 76 =
    // 724 when it does not.
    extensao.Cabecalho(caso.data, caso.versao, caso.tamanho)
        .TextoEm(2 * 400, "PASSO400")
        .TextoEm(2 * 387, "PASSO387")
        .TextoEm(caso.vale ? 2 * 400 + 76 : 2 * 324 + 76, "1");
    Usa("ext_0914.005", extensao);
    ctx->atual.reg = RegistroPadrao().cod_rede(5).cod_trn(32).ind_reg_ext(2);

    EXPECT_EQ(LeExtensaoRedecard(ctx.Registro(), ctx->atual).produto,
              caso.vale ? "PASSO400" : "PASSO387");
    // The carne check has its own default step of 324 but obeys the same header, so a valid one
    // moves both readers to 400.
    EXPECT_TRUE(EhCarneRedecard(ctx.Registro(), ctx->atual));
  }
}

TEST_F(ExtensoesRede, CabecalhoCortadoNaoDitaTamanho) {
  ExtensaoTeste extensao(387);
  extensao.Cabecalho("14/09/26", "0200", 400);
  const std::string inteiro = extensao.Bytes();
  // The first 39 bytes keep date and version but not the whole size. The header still matches the
  // day, yet the step stays at 387 and does not become 400.
  const std::vector<std::uint8_t> cortado(inteiro.begin(), inteiro.begin() + 39);
  const CabecalhoExtensao cabecalho = LeCabecalhoExtensao(cortado);
  EXPECT_TRUE(CabecalhoValeParaDia(cabecalho, "0914"));
  EXPECT_EQ(TamanhoRegistroExtensao(cabecalho, RegraCabecalho::DataDoLog, 387, "0914"), 387u);
}

// Three conditions are needed together: a transaction from 32 to 47, an index other than zero and
// "1" at byte 76. Each false case breaks just one of them.
TEST_F(ExtensoesRede, CarneRedecardSoParaDebitoComRegistroDeExtensao) {
  const struct {
    std::uint8_t cod_trn;
    std::uint16_t indice;
    const char* marca;
    bool esperado;
  } casos[] = {{32, 2, "1", true},  {47, 2, "1", true},  {32, 2, "0", false}, {32, 2, "", false},
               {48, 2, "1", false}, {64, 2, "1", false}, {32, 0, "1", false}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.cod_trn) + " " + std::to_string(caso.indice) + " " +
                 caso.marca);
    ExtensaoTeste extensao(324);
    // A byte in the following record makes the file reach past the record asked for, so an empty
    // mark is not mistaken for a missing record.
    extensao.Texto(caso.indice, 76, caso.marca).Byte(caso.indice + 1, 0, 0);
    Usa("ext_0914.005", extensao);
    ctx->atual.reg = RegistroPadrao().cod_rede(5).cod_trn(caso.cod_trn).ind_reg_ext(caso.indice);
    EXPECT_EQ(EhCarneRedecard(ctx.Registro(), ctx->atual), caso.esperado);
  }
  UsaArquivoInexistente();
  ctx->atual.reg = RegistroPadrao().cod_rede(5).cod_trn(32).ind_reg_ext(2);
  EXPECT_FALSE(EhCarneRedecard(ctx.Registro(), ctx->atual));
}

// ---------------------------------------------------------------------------------------------
// GetNetLac, Elavon, Sysdata

TEST_F(ExtensoesRede, GetNetLacEntregaTerminalOperacaoEAjusteNoPassoDoCabecalho) {
  // The header sets the step to 600, so record 1 starts at byte 600; "ERRADO" at 336 is what the
  // default step would find.
  ExtensaoTeste extensao(336);
  extensao.Cabecalho("14/09/26", "0200", 600)
      .TextoEm(600, "GETNET DEBITO")
      .TextoEm(600 + 287, "T0000042")
      .TextoEm(600 + 332, "1")
      .TextoEm(336, "ERRADO");
  std::string bytes = extensao.Bytes();
  // Makes the file exactly two records of 600 bytes, so that record 1 is whole. The operation is a
  // plain number and is written as a byte at 600 + 298.
  bytes.resize(1200, '\0');
  bytes[600 + 298] = 33;
  UsaBytes("ext_0914.181", bytes);
  ctx->atual.reg = RegistroPadrao().cod_rede(181).ind_reg_ext(1);

  const LeituraGetNetLac lida = LeExtensaoGetNetLac(ctx.Registro(), ctx->atual);
  EXPECT_EQ(lida.produto, "GETNET DEBITO");
  EXPECT_EQ(ctx->atual.campos.terminal_logico, "T0000042");
  EXPECT_EQ(lida.tipo_operacao, 33);
  EXPECT_EQ(lida.ajuste, '1');
}

TEST_F(ExtensoesRede, ElavonComNomeVazioETemCarne) {
  ExtensaoTeste extensao(336);
  // Record 1 has the carne mark but no name, and record 2 the reverse, so one file covers both
  // defaults.
  extensao.Byte(1, 123, '1').Texto(2, 0, "ELAVON VISA");
  Usa("ext_0914.207", extensao);

  ctx->atual.reg = RegistroPadrao().cod_rede(207).ind_reg_ext(1);
  const LeituraElavon com_carne = LeExtensaoElavon(ctx.Registro(), ctx->atual);
  EXPECT_EQ(com_carne.produto, "Elavon");
  EXPECT_EQ(com_carne.carne, "1");

  ctx->atual.reg = RegistroPadrao().cod_rede(207).ind_reg_ext(2);
  const LeituraElavon sem_carne = LeExtensaoElavon(ctx.Registro(), ctx->atual);
  EXPECT_EQ(sem_carne.produto, "ELAVON VISA");
  EXPECT_EQ(sem_carne.carne, "");
}

// A slash as the third character marks a date: "AB/" is replaced although it holds no digits, and
// "1/2" is kept because its slash is the second.
TEST_F(ExtensoesRede, SysdataTrocaDataNoLugarDoNomePorSysdata) {
  const struct {
    const char* no_arquivo;
    const char* esperado;
  } casos[] = {{"12/05/21", "SYSDATA"}, {"AB/", "SYSDATA"}, {"", "SYSDATA"}, {"AB", "AB"},
               {"1/2", "1/2"},          {"VISA", "VISA"}};
  ctx->atual.reg = RegistroPadrao().cod_rede(70).ind_reg_ext(1);
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.no_arquivo);
    ExtensaoTeste extensao(336);
    extensao.Texto(1, 0, caso.no_arquivo);
    Usa("ext_0914.070", extensao);
    EXPECT_EQ(LeExtensaoSysdata(ctx.Registro(), ctx->atual), caso.esperado);
  }
}

// ---------------------------------------------------------------------------------------------
// Sipag e Bin

TEST_F(ExtensoesRede, SipagUsaOIndiceEBinONumeroDoByte209) {
  ExtensaoTeste extensao(485);
  extensao.Texto(1, 0, "SIPAG UM").Texto(1, 141, "TSIPAG1").Texto(2, 0, "BIN DOIS");
  extensao.Texto(2, 141, "TBIN2");
  // The two numbers differ on purpose of the check: SIPAG must follow ind_reg_ext to record 1, and
  // BIN must follow bytes 209-210 to record 2.
  ctx->atual.reg = RegistroPadrao().cod_rede(229).ind_reg_ext(1).u16(209, 2);

  Usa("ext_0914.303", extensao);
  EXPECT_EQ(LeExtensaoSipagBin(ctx.Registro(), ctx->atual, "SIPAG"), "SIPAG UM");
  EXPECT_EQ(ctx->atual.campos.terminal_logico, "TSIPAG1");

  Usa("ext_0914.229", extensao);
  EXPECT_EQ(LeExtensaoSipagBin(ctx.Registro(), ctx->atual, "BIN"), "BIN DOIS");
  EXPECT_EQ(ctx->atual.campos.terminal_logico, "TBIN2");

  ctx->atual.reg = RegistroPadrao().cod_rede(229).ind_reg_ext(2).u16(209, 3);
  // Record 3 now exists with an empty name, so BIN returns its label. Following ind_reg_ext would
  // give "BIN DOIS" instead.
  extensao.Byte(3, 484, 0xFF);
  Usa("ext_0914.229", extensao);
  EXPECT_EQ(LeExtensaoSipagBin(ctx.Registro(), ctx->atual, "BIN"), "BIN");
}

// The header date is compared with the day in the file name and not with DiaLog. File 0914 accepts
// 14/09/26 although the log says 1231; file 0915 refuses it although the log says 0914, and the
// step goes back to 485.
TEST_F(ExtensoesRede, SipagEBinConferemOCabecalhoComODiaDoProprioNomeDoArquivo) {
  const struct {
    const char* arquivo;
    const char* rotulo;
    const char* dia_log;
    const char* esperado;
  } casos[] = {
      {"ext_0914.303", "SIPAG", "1231", "PASSO500"},
      {"ext_0914.229", "BIN", "1231", "PASSO500"},
      {"ext_0915.303", "SIPAG", "0914", "PASSO485"},
      {"ext_0915.229", "BIN", "0914", "PASSO485"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.arquivo);
    ExtensaoTeste extensao(485);
    extensao.Cabecalho("14/09/26", "0200", 500).TextoEm(500, "PASSO500").TextoEm(485, "PASSO485");
    std::string bytes = extensao.Bytes();
    bytes.resize(1000, '\0');
    UsaBytes(caso.arquivo, bytes);
    ctx->log.DiaLog = caso.dia_log;
    // Both numberings point to record 1, so only the step decides which name is read.
    ctx->atual.reg = RegistroPadrao().cod_rede(229).ind_reg_ext(1).u16(209, 1);
    EXPECT_EQ(LeExtensaoSipagBin(ctx.Registro(), ctx->atual, caso.rotulo), caso.esperado);
  }
}

// ---------------------------------------------------------------------------------------------
// Vero

TEST_F(ExtensoesRede, VeroTiraNsuEstadoEDataConformeATransacao) {
  // The date uses the first four characters at byte 361, "2512" giving "25/12". It is taken for
  // transactions 36 and 38, and for 18 only when byte 333 is 1. The state at byte 332 is used for
  // 18; the other cases keep 32.
  const struct {
    std::uint8_t cod_trn;
    std::uint8_t byte333;
    const char* texto361;
    const char* data;
    std::uint8_t estado;
  } casos[] = {
      {38, 0, "2512", "25/12", 32}, {36, 0, "0103", "01/03", 32}, {36, 0, "251299999", "25/12", 32},
      {32, 0, "2512", "", 32},      {38, 0, "", "", 32},          {18, 1, "2512", "25/12", 4},
      {18, 0, "2512", "", 4},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(std::to_string(caso.cod_trn) + " " + caso.texto361);
    ExtensaoTeste extensao(535);
    extensao.Texto(1, 320, "000000654321")
        .Byte(1, 332, 4)
        .Byte(1, 333, caso.byte333)
        .Texto(1, 361, caso.texto361)
        .Texto(1, 374, "VERO CREDITO");
    Usa("ext_0914.021", extensao);
    ctx->atual.reg = RegistroPadrao().cod_rede(21).cod_trn(caso.cod_trn).ind_reg_ext(1);
    // Old values that must not survive: the date has to become empty even when the transaction
    // yields none.
    ctx->atual.campos.data_trn = "99/99";
    ctx->atual.campos.nsu_autorizador = "ANTERIOR";

    const LeituraVero lida = LeExtensaoVero(ctx.Registro(), ctx->atual);
    EXPECT_EQ(lida.produto, "VERO CREDITO");
    EXPECT_EQ(ctx->atual.campos.nsu_autorizador, "000000654321");
    EXPECT_EQ(ctx->atual.campos.data_trn, caso.data);
    EXPECT_EQ(lida.estado_preaut, caso.estado);
  }
}

// Both fields are cleared even though the read fails, so the NSU and date of an earlier record
// cannot remain. The state stays at its starting value of 32.
TEST_F(ExtensoesRede, VeroSemArquivoLimpaNsuEDataAntesDeTentar) {
  UsaArquivoInexistente();
  ctx->atual.reg = RegistroPadrao().cod_rede(21).cod_trn(18).ind_reg_ext(1);
  ctx->atual.campos.data_trn = "01/01";
  ctx->atual.campos.nsu_autorizador = "123";

  const LeituraVero lida = LeExtensaoVero(ctx.Registro(), ctx->atual);
  EXPECT_EQ(lida.produto, "Vero");
  EXPECT_EQ(ctx->atual.campos.nsu_autorizador, "");
  EXPECT_EQ(ctx->atual.campos.data_trn, "");
  EXPECT_EQ(lida.estado_preaut, 32);
}

TEST_F(ExtensoesRede, VeroComRegistroDepoisDoFimNaoInventaEstado) {
  ExtensaoTeste extensao(535);
  extensao.Byte(1, 332, 4);
  Usa("ext_0914.021", extensao);
  // Record 1 holds state 4, but the log asks for record 5; the state must stay 32 even for
  // transaction 18, which would otherwise read it.
  ctx->atual.reg = RegistroPadrao().cod_rede(21).cod_trn(18).ind_reg_ext(5);
  const LeituraVero lida = LeExtensaoVero(ctx.Registro(), ctx->atual);
  EXPECT_EQ(lida.produto, "Vero");
  EXPECT_EQ(lida.estado_preaut, 32);
}

// ---------------------------------------------------------------------------------------------
// SQCF

TEST_F(ExtensoesRede, SqcfLeOTipoDoArquivoNomeadoParaORegistro) {
  ExtensaoTeste extensao(131);
  // The type is the character at byte 12. Bytes 209-210 select record 2 and give "A"; ind_reg_ext
  // would lead to the "R" of record 1.
  extensao.Texto(2, 12, "A").Texto(1, 12, "R");
  ctx->atual.reg = RegistroPadrao().cod_rede(141).ind_reg_ext(1).u16(209, 2);

  Usa("ext_0914.141", extensao);
  EXPECT_EQ(LeExtensaoSqcf(ctx.Registro(), ctx->atual), "A");

  // A execução só nomeia arquivo para o registro quando a outra rede dele tem um; sem nome,
  // nada é lido e nenhum valor vem de outro registro.
  ctx->atual.NomeArqExtensao.clear();
  EXPECT_EQ(LeExtensaoSqcf(ctx.Registro(), ctx->atual), "");

  UsaArquivoInexistente();
  EXPECT_EQ(LeExtensaoSqcf(ctx.Registro(), ctx->atual), "");
}

}  // namespace
}  // namespace quiramo
