/*
 * Checks the standard output line column by column, in its two forms: quoted columns with
 * separators and fixed widths. Each test changes the options, the request or the log state in a
 * SaidaConvertida, feeds it a variation of RegistroExemplo and compares the text that comes out.
 * The separated form is split by ColunasSeparadas and indexed by column, while the fixed form is
 * cut by position, so a change of width or order shows up in both. Tests over a table of cases
 * build a new output for each case, so that options and counters from one do not reach the next.
 */
#include "output/linha_padrao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/linha_comando.h"
#include "output/regras_linha.h"
#include "output/saida_convertida.h"

namespace quiramo::teste {
namespace {

// Índices (a partir de 0) das colunas da linha com separadores.
enum ColunaPadrao {
  // The order must follow the line itself, since the values are used directly as indexes. They
  // hold only while no earlier column is missing: without the network column, for example, the
  // ones after it move down by one.
  kEmpresa = 0,
  kDocumento,
  kNsu,
  kTerminal,
  kNsuAutorizador,
  kStatus,
  kNomeTrn,
  kResposta,
  kData,
  kHora,
  kCartao,
  kValor,
  kParcelas,
  kAutorizacao,
  kProduto,
  kRede,
  kIdComunic,
  kCnpj,
};

// Na largura fixa, onde cada coluna começa (com a data de 10 caracteres e a hora de 8).
constexpr std::size_t kPosNsuAutorizador = 38;
// 38 plus 9 for the authorizer's NSU, 8 for the status and 8 for the transaction name.
constexpr std::size_t kPosResposta = 63;
// 63 + 3 for the response, 10 for the date, 8 for the time, 19 for the card, 13 for the value and
// 2 for the instalments.
constexpr std::size_t kPosAutorizacao = 118;
constexpr std::size_t kPosProduto = 124;
// Valid only with the product at its usual 11 positions; the wide product pushes the network 9
// further.
constexpr std::size_t kPosRede = 135;

// The value and the instalments are the two columns without quotes, and the last column is also
// followed by a separator before the line end.
const std::string kLinhaExemploSeparada =
    "\"00000001\"; \"123456\"; \"004321\"; \"PDV00001\"; \"000987654\"; \"EFETUADA \"; "
    "\"CMPCTDEB\"; \"000\"; \"15/03/2021\"; \"14:30:05\"; \"   123456******7890\"; 123,45; 01; "
    "\"A1B2C3\"; \"Bradesco\"; \"Bradesco\"; \"0123\"; \"11111111000100\"; \r\n";

// Padding depends on the column: the document and the names are filled with blanks on the right,
// the value with zeros on the left up to 13 characters, comma included.
const std::string kLinhaExemploFixa =
    "00000001"
    "123456          "
    "004321"
    "PDV00001"
    "000987654"
    "EFETUADA"
    "CMPCTDEB"
    "000"
    "15/03/2021"
    "14:30:05"
    "   123456******7890"
    "0000000123,45"
    "01"
    "A1B2C3"
    "Bradesco   "
    "Bradesco   "
    "0123"
    "11111111000100"
    "\r\n";

class LinhaPadraoTeste : public ::testing::Test {
 protected:
  // An empty string means that the record produced no line, which is how the filter tests see a
  // discarded record.
  std::string Linha(const RegistroLog& reg) { return saida.LinhaPadrao(reg); }
  std::vector<std::string> Colunas(const RegistroLog& reg) { return ColunasSeparadas(Linha(reg)); }

  SaidaConvertida saida;
  // A reference into saida, so it must be declared after it.
  Programa& ctx = saida.ctx;
};

TEST_F(LinhaPadraoTeste, ExemploDeReferenciaComSeparadores) {
  EXPECT_EQ(Linha(RegistroExemplo()), kLinhaExemploSeparada);
  EXPECT_EQ(ctx.log.QtdeRegistros, 1);
}

TEST_F(LinhaPadraoTeste, ExemploDeReferenciaDeLarguraFixa) {
  ctx.opcoes.config.IncluirSeparadores = false;
  const std::string linha = Linha(RegistroExemplo());
  // 164 characters of columns plus the two of the line end.
  EXPECT_EQ(linha.size(), 164u + 2u);
  EXPECT_EQ(linha, kLinhaExemploFixa);
}

// As colunas que não dependem das tabelas de nomes, conferidas no exemplo.
TEST_F(LinhaPadraoTeste, ColunasDoExemploQueNaoDependemDasTabelas) {
  const std::vector<std::string> c = Colunas(RegistroExemplo());
  ASSERT_EQ(c.size(), 18u);
  EXPECT_EQ(c[kEmpresa], "00000001");
  EXPECT_EQ(c[kDocumento], "123456");
  EXPECT_EQ(c[kNsu], "004321");
  EXPECT_EQ(c[kTerminal], "PDV00001");
  EXPECT_EQ(c[kNsuAutorizador], "000987654");
  EXPECT_EQ(c[kResposta], "000");
  EXPECT_EQ(c[kData], "15/03/2021");
  EXPECT_EQ(c[kHora], "14:30:05");
  EXPECT_EQ(c[kCartao], "   123456******7890");
  EXPECT_EQ(c[kValor], "123,45");
  EXPECT_EQ(c[kParcelas], "01");
  EXPECT_EQ(c[kAutorizacao], "A1B2C3");
  EXPECT_EQ(c[kIdComunic], "0123");
  EXPECT_EQ(c[kCnpj], "11111111000100");
}

TEST_F(LinhaPadraoTeste, FormaDeLarguraFixaCompletaECortaCadaColuna) {
  ctx.opcoes.config.IncluirSeparadores = false;
  ctx.opcoes.config.IncluirRedeAutoriz = false;
  ctx.opcoes.config.IncluirCNPJ = false;
  ctx.opcoes.config.IncluirAnoLancamento = false;
  // The id is filled with zeros to four digits, which the last check sees as "0007".
  ctx.ref.id_comunic = "7";
  const std::string linha = Linha(RegistroExemplo()
                                      .cod_empresa("00000001")
                                      .cod_documento("DOC 1")
                                      .nsu_tef("4321")  // curto: inválido, mas gravado
                                      .cod_terminal("T1")
                                      .valor("7")
                                      .num_parcelas("3")
                                      .cod_autorizacao("ABCDEFG"));
  EXPECT_EQ(linha.substr(0, 8), "00000001");
  EXPECT_EQ(linha.substr(8, 16), "DOC 1           ");
  // The short NSU is completed with zeros to its six positions, so that the columns after it stay
  // in place.
  EXPECT_EQ(linha.substr(24, 6), "004321");
  EXPECT_EQ(linha.substr(30, 8), "000000T1");
  // Data sem ano: 5 caracteres, e as colunas seguintes recuam 5 posições.
  EXPECT_EQ(linha.substr(66, 5), "15/03");
  // The card starts at 84 when the date has ten characters; with five it starts at 79.
  EXPECT_EQ(linha.substr(79, 19), "   123456******7890");
  // The amount read is in cents: "7" becomes 0,07 before the zeros are added.
  EXPECT_EQ(linha.substr(98, 13), "0000000000,07");
  EXPECT_EQ(linha.substr(111, 2), "03");
  EXPECT_EQ(linha.substr(113, 6), "ABCDEF");
  // Rede desligada: 11 brancos; CNPJ desligado: coluna ausente.
  EXPECT_EQ(linha.substr(130, 11), std::string(11, ' '));
  // Unlike the network, the CNPJ leaves no blanks behind when it is off, so the id is the last
  // column.
  EXPECT_EQ(linha.substr(141), "0007\r\n");
}

TEST_F(LinhaPadraoTeste, ParcelasTemSempreDoisDigitosEZeroViraUm) {
  struct Caso {
    const char* lidas;
    const char* coluna;
  };
  // Longer text keeps its first two digits ("123" gives 12), and an empty or zero count becomes
  // 01, since a sale has at least one instalment.
  const Caso casos[] = {{"3", "03"}, {"12", "12"}, {"0", "01"},
                        {"", "01"},  {"00", "01"}, {"123", "12"}};
  for (const Caso& caso : casos) {
    SaidaConvertida outra;
    const auto c = ColunasSeparadas(outra.LinhaPadrao(RegistroExemplo().num_parcelas(caso.lidas)));
    ASSERT_EQ(c.size(), 18u);
    EXPECT_EQ(c[kParcelas], caso.coluna) << "num_parcelas \"" << caso.lidas << "\"";
  }
}

TEST_F(LinhaPadraoTeste, AutorizacaoVaziaOuEmBrancoNaLarguraFixa) {
  struct Caso {
    const char* cod_autorizacao;
    bool separadores;
    const char* coluna;
  };
  // Cutting and filling belong to the fixed form only. With separators an empty code stays empty
  // and seven characters come out whole; in fixed width blanks count as empty and become six
  // zeros.
  const Caso casos[] = {
      {"", true, ""},           {"", false, "000000"},        {"      ", false, "000000"},
      {"123", false, "000123"}, {"ABCDEFG", false, "ABCDEF"}, {"ABCDEFG", true, "ABCDEFG"},
  };
  for (const Caso& caso : casos) {
    SaidaConvertida outra;
    outra.ctx.opcoes.config.IncluirSeparadores = caso.separadores;
    const std::string linha =
        outra.LinhaPadrao(RegistroExemplo().cod_autorizacao(caso.cod_autorizacao));
    const std::string coluna =
        caso.separadores ? ColunasSeparadas(linha)[kAutorizacao] : linha.substr(kPosAutorizacao, 6);
    EXPECT_EQ(coluna, caso.coluna) << "\"" << caso.cod_autorizacao << "\"";
  }
}

TEST_F(LinhaPadraoTeste, RespostaAparadaComSeparadoresECompletadaComBrancosNaLarguraFixa) {
  struct Caso {
    std::uint8_t rede;
    const char* cod_resposta;
    const char* separada;
    const char* fixa;
  };
  // The same two-digit answer changes with the network: on 3 "00" gains a zero and becomes "000",
  // on 125 "05" stays with two digits and is only padded in fixed width. An empty answer is not
  // turned into zeros.
  const Caso casos[] = {
      {3, "00", "000", "000"},
      {3, "", "", "   "},
      {125, "0P1", "0P1", "0P1"},
      {125, "05", "05", "05 "},
  };
  for (const Caso& caso : casos) {
    for (bool separadores : {true, false}) {
      SaidaConvertida outra;
      outra.ctx.opcoes.config.IncluirSeparadores = separadores;
      const std::string linha =
          outra.LinhaPadrao(RegistroExemplo().cod_rede(caso.rede).cod_resposta(caso.cod_resposta));
      if (separadores) {
        EXPECT_EQ(ColunasSeparadas(linha)[kResposta], caso.separada) << caso.cod_resposta;
      } else {
        EXPECT_EQ(linha.substr(kPosResposta, 3), caso.fixa) << caso.cod_resposta;
      }
    }
  }
}

// A coluna da data: a data local ou a da rede 5, o dia convertido quando o registro não tem
// data e o ano de lançamento com suas fontes.
TEST_F(LinhaPadraoTeste, ColunaDaData) {
  struct Caso {
    const char* nome;
    int data_rede_local;
    std::uint8_t rede;
    const char* data_local;
    const char* data_rede;
    bool ano;
    std::vector<std::string> parametros;
    // As datas do pedido, "DD/MM/AAAA"; vazias quando o pedido não as tem.
    const char* data_movimento;
    const char* data_lancamento;
    const char* data_inicial;
    const char* esperado;
  };
  const std::vector<std::string> sem;
  // The first entry is the program name, so this list counts as three parameters and the next one
  // as two.
  const std::vector<std::string> tres = {"quiramo", "-d0914", "-dC:\\out", "-ss"};
  const std::vector<std::string> dois = {"quiramo", "-d0914", "-dC:\\out"};
  // Dates are read as month and day: "0315" gives 15/03, and the short "091" is completed to "091
  // ", month 09 and day "1 ". For the year, DataLancamento wins over DataMovimento when there are
  // more than two parameters (2020 against 2021), DataInicial serves when DataMovimento is
  // missing, and the current year is the last resort.
  const Caso casos[] = {
      {"data local", 0, 3, "0315", "", false, sem, "", "", "", "15/03"},
      {"data da rede 5", 1, 5, "0315", "1231", false, sem, "", "", "", "31/12"},
      {"data da rede só na rede 5", 1, 3, "0315", "1231", false, sem, "", "", "", "14/09"},
      {"0000 cai no dia convertido", 0, 3, "0000", "", false, sem, "01/01/2020", "", "", "14/09"},
      {"vazia cai no dia convertido", 0, 3, "", "", false, sem, "01/01/2020", "", "", "14/09"},
      {"data curta completa com brancos", 0, 3, "091", "", false, sem, "", "", "", "1 /09"},
      {"ano de DataMovimento", 0, 3, "0315", "", true, sem, "15/03/2021", "", "", "15/03/2021"},
      {"ano de DataInicial sem DataMovimento", 0, 3, "0315", "", true, sem, "", "", "01/02/2019",
       "15/03/2019"},
      {"ano de DataLancamento com mais de 2 parâmetros", 0, 3, "0315", "", true, tres, "15/03/2021",
       "15/03/2020", "", "15/03/2020"},
      {"linha de comando sem DataLancamento dá o ano corrente", 0, 3, "0315", "", true, tres, "",
       "", "", "15/03/2026"},
      {"linha de comando com 2 parâmetros dá o ano corrente", 0, 3, "0315", "", true, dois, "", "",
       "", "15/03/2026"},
      {"sem fonte nenhuma dá o ano corrente", 0, 3, "0315", "", true, sem, "", "", "",
       "15/03/2026"},
  };
  for (const Caso& caso : casos) {
    SaidaConvertida outra;
    Programa& c = outra.ctx;
    // With this option at 1, a network other than 5 does not fall back to its own local date:
    // network 3 with "0315" still gives the converted day, 14/09.
    c.opcoes.config.DataRedeLocal = caso.data_rede_local;
    c.opcoes.config.IncluirAnoLancamento = caso.ano;
    c.opcoes.linha = LeParametros(caso.parametros);
    c.pedido.DataMovimento = LeData(caso.data_movimento);
    c.pedido.DataLancamento = LeData(caso.data_lancamento);
    c.pedido.DataInicial = LeData(caso.data_inicial);
    // The source of 14/09: the day being converted, as month and day, used when the record has no
    // usable date.
    c.log.DiaLog = "0914";
    const auto colunas = ColunasSeparadas(outra.LinhaPadrao(RegistroExemplo()
                                                                .cod_rede(caso.rede)
                                                                .data_local(caso.data_local)
                                                                .data_rede(caso.data_rede)));
    // Stops the test before the index below could run past the end of a short or empty line.
    ASSERT_GT(colunas.size(), static_cast<std::size_t>(kData)) << caso.nome;
    EXPECT_EQ(colunas[kData], caso.esperado) << caso.nome;
  }
}

// "00/00" refaz a data a partir da data local: acontece quando a data da rede 5 ocupa a casa
// inteira e a leitura de 5 caracteres pega o indicador que a segue. A data local refeita cai no
// dia convertido como a primeira, quando também não tem data.
TEST_F(LinhaPadraoTeste, DataZeradaERefeitaDaDataLocal) {
  struct Caso {
    const char* data_local;
    char indicador;
    bool ano;
    const char* esperado;
  };
  // Without the year, "00/00" sends the column back to the local date, so "0315" gives 15/03
  // whatever the indicator, and an empty or "0000" local date goes on to the converted day.
  const Caso casos[] = {
      {"0315", '0', false, "15/03"},
      {"0315", 'I', false, "15/03"},
      {"", 'I', false, "14/09"},
      {"0000", '0', false, "14/09"},
      // Com o ano só "00/00/0000" é data zerada; o ano do pedido deixa a data como saiu.
      {"0000", '0', true, "00/00/2021"},
  };
  for (const Caso& caso : casos) {
    SaidaConvertida outra;
    Programa& c = outra.ctx;
    c.opcoes.config.DataRedeLocal = 1;
    c.opcoes.config.IncluirAnoLancamento = caso.ano;
    c.pedido.DataMovimento = Data{2021, 9, 14};
    c.log.DiaLog = "0914";
    const auto colunas = ColunasSeparadas(outra.LinhaPadrao(RegistroExemplo()
                                                                .cod_rede(5)
                                                                .data_rede("0000")
                                                                .cod_indicador(caso.indicador)
                                                                .data_local(caso.data_local)));
    ASSERT_GT(colunas.size(), static_cast<std::size_t>(kData)) << caso.data_local;
    EXPECT_EQ(colunas[kData], caso.esperado)
        << "local '" << caso.data_local << "' indicador " << caso.indicador;
  }
}

TEST_F(LinhaPadraoTeste, ColunasDaRedeEDoCnpjPelosParametros8E12) {
  struct Caso {
    bool rede;
    bool cnpj;
    const char* p8;
    const char* p12;
    std::size_t colunas;
    bool rede_vazia;  // a coluna 16 presente e vazia
  };
  // The parameters can only take columns away. "-cs" does not bring back a CNPJ that the
  // configuration turned off, and "-rn" removes the network column only when the configuration has
  // it on; when it is off the column stays, empty. Text of two characters such as "-r" is ignored,
  // while a longer one such as "-rss" acts like a no.
  const Caso casos[] = {
      {true, true, "", "", 18, false},     {false, true, "", "", 18, true},
      {true, true, "-rn", "", 17, false},  {true, true, "-rs", "", 18, false},
      {true, true, "-rS", "", 18, false},  {true, true, "-r", "", 18, false},
      {true, true, "-rss", "", 17, false}, {false, true, "-rn", "", 18, true},
      {true, false, "", "-cs", 17, false}, {true, true, "", "-cn", 17, false},
      {true, true, "", "-cs", 18, false},  {true, true, "", "-c", 18, false},
      {true, true, "", "-css", 17, false}, {false, false, "-rn", "-cn", 17, true},
  };
  for (const Caso& caso : casos) {
    SaidaConvertida outra;
    Programa& c = outra.ctx;
    c.opcoes.config.IncluirRedeAutoriz = caso.rede;
    c.opcoes.config.IncluirCNPJ = caso.cnpj;
    // The position in the list is what counts: p8 must be at index 8 and p12 at index 12, with the
    // program name at index 0. The entries between them only hold the places.
    c.opcoes.linha = LeParametros({"quiramo", "-d0315", "-dC:\\out", "-ss", "-xn", "-ss", "-xl",
                                   "-xn", caso.p8, "-xn", "-xn", "-xn", caso.p12});
    const auto colunas = ColunasSeparadas(outra.LinhaPadrao(RegistroExemplo().cod_rede(2)));
    const std::string rotulo = std::string("rede ") + (caso.rede ? "on" : "off") + " cnpj " +
                               (caso.cnpj ? "on" : "off") + " p8 " + caso.p8 + " p12 " + caso.p12;
    ASSERT_EQ(colunas.size(), caso.colunas) << rotulo;
    // With 17 columns either the network or the CNPJ may be the missing one, so the network name
    // is checked only when all 18 are there.
    if (caso.rede_vazia) {
      EXPECT_EQ(colunas[kRede], "") << rotulo;
    } else if (caso.colunas == 18) {
      EXPECT_EQ(colunas[kRede], "Itau") << rotulo;  // "Itaú" sem acento
    }
  }
}

TEST_F(LinhaPadraoTeste, EmpresaDaConfiguracaoFiltraSemContar) {
  ctx.opcoes.config.Empresa = "00000001";
  EXPECT_EQ(Linha(RegistroExemplo().cod_empresa("00000002")), "");
  // This filter acts before the count, so the discarded record leaves it at zero. The request's
  // own filter, in the next test, acts after it.
  EXPECT_EQ(ctx.log.QtdeRegistros, 0);

  // The same filter with the matching company shows that the empty line above came from the
  // company and not from the setting itself.
  SaidaConvertida outra;
  outra.ctx.opcoes.config.Empresa = "00000001";
  EXPECT_NE(outra.LinhaPadrao(RegistroExemplo().cod_empresa("00000001")), "");
  EXPECT_EQ(outra.ctx.log.QtdeRegistros, 1);
}

TEST_F(LinhaPadraoTeste, EmpresaFiltroDescartaALinhaMasContaORegistro) {
  ctx.pedido.EmpresaFiltro = "00000002";
  EXPECT_EQ(Linha(RegistroExemplo().cod_empresa("00000001")), "");
  // The record was read and counted even though it gave no line, so this number may be greater
  // than the number of lines written.
  EXPECT_EQ(ctx.log.QtdeRegistros, 1);

  SaidaConvertida outra;
  outra.ctx.pedido.EmpresaFiltro = "00000001";
  EXPECT_NE(outra.LinhaPadrao(RegistroExemplo().cod_empresa("00000001")), "");
}

TEST_F(LinhaPadraoTeste, RegistroInvalidoDesprezadoOuGravadoComoLido) {
  // Five digits make the NSU invalid, and with this option on the record is dropped before the
  // count.
  ctx.opcoes.config.DesprezaRegInvalido = true;
  EXPECT_EQ(Linha(RegistroExemplo().nsu_tef("12345")), "");
  EXPECT_EQ(ctx.log.QtdeRegistros, 0);

  SaidaConvertida outra;
  const auto c = ColunasSeparadas(outra.LinhaPadrao(RegistroExemplo().nsu_tef("12345")));
  ASSERT_EQ(c.size(), 18u);
  // With separators the short NSU comes out as it was read, without the zero that the fixed form
  // would add.
  EXPECT_EQ(c[kNsu], "12345");
  EXPECT_EQ(outra.ctx.log.QtdeRegistros, 1);
}

TEST_F(LinhaPadraoTeste, LarguraDoNsuDoAutorizadorNaLinha) {
  ctx.opcoes.config.IncluirSeparadores = false;
  // Twelve positions instead of nine make the whole line three characters longer.
  ctx.opcoes.config.Nsu_host_tam12 = true;
  const std::string linha = Linha(RegistroExemplo().nsu_host("987654"));
  EXPECT_EQ(linha.substr(kPosNsuAutorizador, 12), "000000987654");
  EXPECT_EQ(linha.size(), kLinhaExemploFixa.size() + 3);
}

TEST_F(LinhaPadraoTeste, ProdutoAlargadoPorAumentaTamNomeProduto) {
  ctx.opcoes.config.IncluirSeparadores = false;
  ctx.log.AumentaTamNomeProduto = 1;
  const std::string linha = Linha(RegistroExemplo());
  // The product goes from 11 to 20 positions, and the network that follows keeps its 11.
  EXPECT_EQ(linha.substr(kPosProduto, 20), "Bradesco            ");
  EXPECT_EQ(linha.substr(kPosProduto + 20, 11), "Bradesco   ");
}

// Só o valor 1 alarga a coluna; qualquer outro número deixa as 11 posições.
TEST_F(LinhaPadraoTeste, ProdutoSoAlargaComAumentaTamNomeProduto1) {
  for (int valor : {0, 2, -1}) {
    SaidaConvertida outra;
    outra.ctx.opcoes.config.IncluirSeparadores = false;
    outra.ctx.log.AumentaTamNomeProduto = valor;
    EXPECT_EQ(outra.LinhaPadrao(RegistroExemplo()), kLinhaExemploFixa) << valor;
  }
}

// Ordem da lista, separador sem branco, nome desconhecido vazio e enchimento na largura fixa.
// Os brancos do nome não contam, em qualquer lugar; um nome longo que, sem eles, começa como um
// dos seis não é esse campo.
TEST_F(LinhaPadraoTeste, CamposAdicionaisNaOrdemDaLista) {
  const RegistroPadrao reg =
      RegistroExemplo().cod_rede(122).cod_trn(32).doc_cancel("123").texto(93, 19, "12345");
  // Names are compared without blanks, so " Doc  Cancel " is found, and the repeated name at the
  // end is not. Six entries give five columns here, so the number of columns must not be taken
  // from the size of the list.
  ctx.ref.dados_adicionais = {"Taxa de Servi\xe7o", " Doc  Cancel ",
                              "Campo Novo",         "",
                              "Valor Saque",        "Doc Cancel Doc Cancel Doc Cancel Doc Cancel"};
  const std::string separada = Linha(reg);
  EXPECT_TRUE(separada.ends_with("\"11111111000100\"; \"123,45\";\"123\";\"\";\"\";\"\";\r\n"))
      << separada;

  SaidaConvertida fixa;
  fixa.ctx.opcoes.config.IncluirSeparadores = false;
  // Without the CNPJ the additional columns start right after the id, which lets the check below
  // begin at "0123".
  fixa.ctx.opcoes.config.IncluirCNPJ = false;
  // The widths in order are 9 for the fee, 9 for the cancelled document, 13 for the withdrawal and
  // 160 for the products. A field without a value is still filled, with zeros for the withdrawal
  // amount and blanks for the products.
  fixa.ctx.ref.dados_adicionais = {"Taxa de Servi\xe7o", "Doc Cancel", "Valor Saque",
                                   "Produtos da Compra"};
  const std::string linha = fixa.LinhaPadrao(reg);
  EXPECT_TRUE(
      linha.ends_with("0123"
                      "000123,45"
                      "000000123"
                      "0000000000000" +
                      std::string(160, ' ') + "\r\n"))
      << linha;
}

// Uma lista editada à mão pode ter mais itens que as colunas que a linha guarda de uma vez: os
// que sobram vêm depois, na ordem, nas duas formas.
TEST_F(LinhaPadraoTeste, ListaLongaDeCamposAdicionaisSaiInteira) {
  const RegistroPadrao reg =
      RegistroExemplo().cod_rede(122).cod_trn(32).doc_cancel("123").texto(93, 19, "12345");
  DadosAdicionais lista;
  std::string separadas;
  std::string fixas;
  // The two expected endings grow together with the list, alternating two fields, so a lost,
  // repeated or swapped column anywhere among the 25 breaks the comparison.
  for (int i = 0; i < 25; ++i) {
    lista.push_back(i % 2 == 0 ? "Taxa de Servi\xe7o" : "Doc Cancel");
    separadas += i % 2 == 0 ? "\"123,45\";" : "\"123\";";
    fixas += i % 2 == 0 ? "000123,45" : "000000123";
  }
  ctx.ref.dados_adicionais = lista;
  const std::string separada = Linha(reg);
  EXPECT_TRUE(separada.ends_with("\"11111111000100\"; " + separadas + "\r\n")) << separada;

  SaidaConvertida fixa;
  fixa.ctx.opcoes.config.IncluirSeparadores = false;
  fixa.ctx.opcoes.config.IncluirCNPJ = false;
  fixa.ctx.ref.dados_adicionais = lista;
  const std::string linha = fixa.LinhaPadrao(reg);
  EXPECT_TRUE(linha.ends_with("0123" + fixas + "\r\n")) << linha;
}

TEST_F(LinhaPadraoTeste, CampoAdicionalNaoHerdaValorDoRegistroAnterior) {
  ctx.opcoes.config.IncluirCNPJ = false;
  ctx.ref.dados_adicionais = {"Taxa de Servi\xe7o"};
  // The list has to be turned into columns before the first line, because this test calls
  // MontaLinha itself.
  PreparaColunasAdicionais(ctx.ref, ctx.log.ColunasAdicionaisDoLog);
  ctx.atual.reg = RegistroExemplo().cod_rede(122).texto(93, 19, "12345");
  MontaLinha(saida.teste.Contexto(), ctx.atual);
  // Network 3 has no fee in this record, so its column must come out empty and not with the 123,45
  // of the line before.
  ctx.atual.reg = RegistroExemplo().cod_rede(3);
  MontaLinha(saida.teste.Contexto(), ctx.atual);
  const std::string conteudo = saida.Conteudo();
  // The two added characters keep the line end in the first half, so each half is one whole line.
  const std::size_t fim_primeira = conteudo.find("\r\n") + 2;
  EXPECT_TRUE(conteudo.substr(0, fim_primeira).ends_with("\"123,45\";\r\n")) << conteudo;
  EXPECT_TRUE(conteudo.substr(fim_primeira).ends_with("\"0123\"; \"\";\r\n")) << conteudo;
}

// A coluna do parâmetro 4 só existe na largura fixa e sem campos adicionais; o parâmetro tem
// três caracteres terminados em S, os dois primeiros livres como em toda chave.
TEST_F(LinhaPadraoTeste, ColunaDeCancelamentoDoParametro4) {
  struct Caso {
    const char* p4;
    bool separadores;
    std::uint8_t cod_trn;
    const char* coluna;  // nullptr: coluna ausente
  };
  // Codes 35, 54 and 58 give the cancelled document with zeros up to nine positions; code 32 keeps
  // the column but leaves it blank. "xxss" has four characters and "xxn" does not end in S, so
  // neither creates the column.
  const Caso casos[] = {
      {"xxs", false, 35, "000000123"}, {"xxS", false, 58, "000000123"},
      {"xxs", false, 32, "         "}, {"4ss", false, 54, "000000123"},
      {"-cs", false, 35, "000000123"}, {"xxn", false, 35, nullptr},
      {"xxss", false, 35, nullptr},    {"xxs", true, 35, nullptr},
  };
  for (const Caso& caso : casos) {
    auto linha_com = [&](const char* p4) {
      SaidaConvertida outra;
      outra.ctx.opcoes.config.IncluirSeparadores = caso.separadores;
      outra.ctx.opcoes.linha = LeParametros({"quiramo", "-d0315", "-dC:\\out", "-xn", p4});
      return outra.LinhaPadrao(RegistroExemplo().cod_trn(caso.cod_trn).doc_cancel("123"));
    };
    // "xx" is too short to ask for the column, so this line is the same record without it.
    const std::string base = linha_com("xx");
    const std::string linha = linha_com(caso.p4);
    // The column goes in just before the two characters of the line end and must change nothing
    // else.
    const std::string esperada =
        caso.coluna == nullptr ? base : base.substr(0, base.size() - 2) + caso.coluna + "\r\n";
    EXPECT_EQ(linha, esperada) << caso.p4 << " cod_trn " << int{caso.cod_trn};
  }
}

TEST_F(LinhaPadraoTeste, ListaDeCamposAdicionaisSubstituiAColunaDoParametro4) {
  ctx.opcoes.config.IncluirSeparadores = false;
  ctx.opcoes.config.IncluirCNPJ = false;
  ctx.opcoes.linha = LeParametros({"quiramo", "-d0315", "-dC:\\out", "-xn", "xxs"});
  ctx.ref.dados_adicionais = {"Valor Saque"};
  // On its own "xxs" with code 35 would add 000000123; with the list present only the 13 zeros of
  // the withdrawal follow the id.
  const std::string linha = Linha(RegistroExemplo().cod_trn(35).doc_cancel("123"));
  EXPECT_TRUE(
      linha.ends_with("0123"
                      "0000000000000\r\n"))
      << linha;
}

}  // namespace
}  // namespace quiramo::teste
