#include "output/linha_stone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/linha_comando.h"
#include "output/saida_convertida.h"

namespace quiramo::teste {
namespace {

// Indexes into the result of `ColunasSeparadas`; the order has to follow the columns of the line,
// since a value in the middle shifts the ones after it.
enum ColunaStone {
  kEmpresa = 0,
  kDocumento,
  kNsu,
  kTerminal,
  kNsuHost,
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

// Um registro Stone como a execução o entrega: cartão já mascarado.
RegistroStone RegistroStoneExemplo() {
  // The instalments are left empty on purpose: the line must show "01" for them. The value "12345"
  // has two implied decimals and leaves as 123,45.
  RegistroStone r;
  r.st_cartao_bruto("123456******3456").st_valor("12345").st_parcelas("").st_documento("123456");
  return r;
}

class LinhaStoneTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.opcoes.config.ModoStone = true;
    ctx.opcoes.config.IncluirRedeAutoriz = false;
    ctx.log.DiaLog = "0914";
  }
  std::string Linha(const RegistroLogStone& reg) { return saida.LinhaStone(reg); }
  std::vector<std::string> Colunas(const RegistroLogStone& reg) {
    return ColunasSeparadas(Linha(reg));
  }

  SaidaConvertida saida;
  // Bound to `saida`, so it must be declared after it.
  Programa& ctx = saida.ctx;
};

TEST_F(LinhaStoneTeste, LinhaComSeparadores) {
  EXPECT_EQ(Linha(RegistroStoneExemplo()),
            "\"00000001\"; \"123456\"; \"000001\"; \"PDV00001\"; \"ABC123\"; \"EFETUADA\"; "
            "\"CMPCTDEB\"; \"00\"; \"14/09/2021\"; \"10:15:00\"; \"123456******3456\"; 123,45; "
            "01; \"123456\"; \"MASTERCARD\"; \"Stone\"; \"0123\"; \"11111111000100\"; \r\n");
  EXPECT_EQ(ctx.log.QtdeRegistros, 1);
}

TEST_F(LinhaStoneTeste, LinhaDeLarguraFixa) {
  ctx.opcoes.config.IncluirSeparadores = false;
  ctx.opcoes.config.IncluirCNPJ = false;
  // The document, host NSU, card and network go in with their own length, without filling.
  // Positions after the document therefore depend on its size, unlike the standard fixed-width
  // line; value, instalments and product do keep a set width here.
  EXPECT_EQ(Linha(RegistroStoneExemplo()),
            "00000001"
            "123456"
            "000001"
            "PDV00001"
            "ABC123"
            "EFETUADA"
            "CMPCTDEB"
            "00"
            "14/09/2021"
            "10:15:00"
            "123456******3456"
            "0000000123,45"
            "01"
            "123456"
            "MASTERCARD "
            "Stone"
            "0123"
            "\r\n");
}

TEST_F(LinhaStoneTeste, ColunasQueNaoDependemDosExtratores) {
  ctx.opcoes.config.IncluirAnoLancamento = false;
  // The product literal is split after `\xc9` because a hexadecimal escape takes every hexadecimal
  // digit that follows, and the D of "DITO" is one. The byte is the accented É, which the line
  // shows as a plain E.
  const auto c =
      Colunas(RegistroStoneExemplo().st_resposta("000").st_parcelas("3").st_nome_produto(" CR\xc9"
                                                                                         "DITO"));
  ASSERT_EQ(c.size(), 18u);
  EXPECT_EQ(c[kResposta], "000");
  EXPECT_EQ(c[kData], "14/09");
  EXPECT_EQ(c[kParcelas], "03");
  EXPECT_EQ(c[kAutorizacao], "123456");
  EXPECT_EQ(c[kProduto], " CREDITO");  // sem acento e sem aparar
  EXPECT_EQ(c[kRede], "Stone");
  EXPECT_EQ(c[kIdComunic], "0123");
}

TEST_F(LinhaStoneTeste, StoneEmTodaLinhaQualquerQueSejaAConfiguracao) {
  for (bool rede : {false, true}) {
    for (bool separadores : {false, true}) {
      SaidaConvertida outra;
      outra.ctx.opcoes.config.ModoStone = true;
      outra.ctx.opcoes.config.IncluirRedeAutoriz = rede;
      outra.ctx.opcoes.config.IncluirSeparadores = separadores;
      outra.ctx.opcoes.config.IncluirCNPJ = false;
      // "-rn" falls at index 8, counting the program name as 0, the place where it removes the
      // network column from a standard line. Here it has no such effect.
      outra.ctx.opcoes.linha = LeParametros(
          {"quiramo", "-d0914", "-dC:\\out", "-xx", "-xx", "-xx", "-xx", "-xx", "-rn"});
      const std::string linha = outra.LinhaStone(RegistroStoneExemplo());
      // The separated form puts a separator after the last column too, hence the "; " before the
      // CRLF.
      const std::string fim = separadores ? "\"Stone\"; \"0123\"; \r\n" : "Stone0123\r\n";
      EXPECT_TRUE(linha.ends_with(fim)) << linha;
    }
  }
}

TEST_F(LinhaStoneTeste, DataDoRegistroStone) {
  struct Caso {
    const char* st_data;
    bool ano;
    const char* esperado;
  };
  const Caso casos[] = {
      {"0315", false, "15/03"},
      {"0000", false, "00/00"},  // "0000" fica: o registro Stone diz zero
      {"0000", true, "00/00/2021"},
      {"", false, "14/09"},  // sem data: o dia convertido
      {"", true, "14/09/2021"},
  };
  for (const Caso& caso : casos) {
    SaidaConvertida outra;
    outra.ctx.opcoes.config.ModoStone = true;
    outra.ctx.opcoes.config.IncluirAnoLancamento = caso.ano;
    outra.ctx.log.DiaLog = "0914";
    outra.ctx.pedido.DataMovimento.reset();
    outra.ctx.pedido.DataInicial = Data{2021, 1, 1};
    const auto c = ColunasSeparadas(outra.LinhaStone(RegistroStoneExemplo().st_data(caso.st_data)));
    ASSERT_GT(c.size(), static_cast<std::size_t>(kData));
    EXPECT_EQ(c[kData], caso.esperado) << "st_data \"" << caso.st_data << "\"";
  }
}

TEST_F(LinhaStoneTeste, RespostaCortadaADuasPosicoesNaLarguraFixa) {
  struct Caso {
    const char* st_resposta;
    const char* fixa;
  };
  // The column has 2 positions at fixed width: "000" loses its last digit, "5" gets a blank on the
  // right and an empty code becomes two blanks.
  const Caso casos[] = {{"000", "00"}, {"12", "12"}, {"5", "5 "}, {"", "  "}};
  for (const Caso& caso : casos) {
    SaidaConvertida outra;
    outra.ctx.opcoes.config.ModoStone = true;
    outra.ctx.opcoes.config.IncluirSeparadores = false;
    outra.ctx.opcoes.config.IncluirAnoLancamento = false;
    const std::string linha =
        outra.LinhaStone(RegistroStoneExemplo().st_documento("1").st_resposta(caso.st_resposta));
    // empresa 8, documento 1, nsu 6, terminal 8, nsu host 6, status 8, transação 8.
    EXPECT_EQ(linha.substr(45, 2), caso.fixa) << caso.st_resposta;
    // The date starting right at 47 proves that the response took 2 positions, whether it was cut
    // or filled.
    EXPECT_EQ(linha.substr(47, 5), "14/09") << caso.st_resposta;
  }
}

TEST_F(LinhaStoneTeste, AutorizacaoVaziaEProdutoAlargado) {
  ctx.opcoes.config.IncluirSeparadores = false;
  ctx.opcoes.config.IncluirCNPJ = false;
  ctx.log.AumentaTamNomeProduto = 1;
  const std::string linha = Linha(RegistroStoneExemplo().st_autorizacao(""));
  EXPECT_TRUE(
      linha.ends_with("01"
                      "000000"
                      "MASTERCARD          "
                      "Stone0123\r\n"))
      << linha;

  SaidaConvertida separada;
  separada.ctx.opcoes.config.ModoStone = true;
  const auto c = ColunasSeparadas(separada.LinhaStone(RegistroStoneExemplo().st_autorizacao("")));
  ASSERT_EQ(c.size(), 18u);
  EXPECT_EQ(c[kAutorizacao], "");
}

TEST_F(LinhaStoneTeste, DocumentoDe33CaracteresInteiroNasDuasFormas) {
  const std::string documento(33, 'D');
  const auto c = Colunas(RegistroStoneExemplo().st_documento(documento));
  ASSERT_EQ(c.size(), 18u);
  EXPECT_EQ(c[kDocumento], documento);

  SaidaConvertida fixa;
  fixa.ctx.opcoes.config.ModoStone = true;
  fixa.ctx.opcoes.config.IncluirSeparadores = false;
  // One character more than the document is taken: the "0" that follows is the start of the NSU
  // "000001", so the document was neither cut nor completed. It starts at 8, after the company.
  EXPECT_EQ(fixa.LinhaStone(RegistroStoneExemplo().st_documento(documento)).substr(8, 34),
            documento + "0");
}

// O registro Stone não preenche campo adicional nenhum: cada um sai vazio, com "; " depois.
TEST_F(LinhaStoneTeste, CamposAdicionaisVaziosComSeparadorEBranco) {
  ctx.opcoes.config.IncluirCNPJ = false;
  ctx.ref.dados_adicionais = {"Doc Cancel", "Valor Saque", "Produtos da Compra"};
  EXPECT_TRUE(Linha(RegistroStoneExemplo()).ends_with("\"0123\"; \"\"; \"\"; \"\"; \r\n"));

  SaidaConvertida fixa;
  fixa.ctx.opcoes.config.ModoStone = true;
  fixa.ctx.opcoes.config.IncluirSeparadores = false;
  fixa.ctx.opcoes.config.IncluirCNPJ = false;
  fixa.ctx.ref.dados_adicionais = {"Doc Cancel", "Valor Saque"};
  // At fixed width the empty fields take no positions at all, so the line ends as if the list were
  // empty; a standard line would fill them with zeros.
  EXPECT_TRUE(fixa.LinhaStone(RegistroStoneExemplo()).ends_with("Stone0123\r\n"));
}

// Pedida pelo parâmetro 4, a coluna de cancelamento sai em branco em toda linha Stone, até na
// de um código de cancelamento: o layout Stone não traz o documento cancelado.
TEST_F(LinhaStoneTeste, ColunaDoParametro4EmBranco) {
  for (std::uint16_t cod_trn : {32, 35}) {
    for (bool separadores : {false, true}) {
      SaidaConvertida outra;
      outra.ctx.opcoes.config.ModoStone = true;
      outra.ctx.opcoes.config.IncluirSeparadores = separadores;
      outra.ctx.opcoes.config.IncluirCNPJ = false;
      // "xxs" stands at index 4, the place of parameter 4.
      outra.ctx.opcoes.linha = LeParametros({"quiramo", "-d0914", "-dC:\\out", "-xx", "xxs"});
      const std::string linha = outra.LinhaStone(RegistroStoneExemplo().st_cod_trn(cod_trn));
      // With separators the request adds no column, so the line ends at the `id_comunic` value; at
      // fixed width the column is there with its 9 blanks.
      const std::string fim =
          separadores ? "\"0123\"; \r\n" : "Stone0123" + std::string(9, ' ') + "\r\n";
      EXPECT_TRUE(linha.ends_with(fim)) << linha;
    }
  }
}

TEST_F(LinhaStoneTeste, FiltrosDeEmpresaEValidade) {
  ctx.opcoes.config.Empresa = "00000001";
  EXPECT_EQ(Linha(RegistroStoneExemplo().st_empresa("00000002")), "");
  EXPECT_EQ(ctx.log.QtdeRegistros, 0);

  SaidaConvertida invalido;
  invalido.ctx.opcoes.config.ModoStone = true;
  invalido.ctx.opcoes.config.DesprezaRegInvalido = true;
  EXPECT_EQ(invalido.LinhaStone(RegistroStoneExemplo().st_nsu_tef("12A456")), "");
  EXPECT_EQ(invalido.ctx.log.QtdeRegistros, 0);

  SaidaConvertida filtro;
  filtro.ctx.opcoes.config.ModoStone = true;
  filtro.ctx.pedido.EmpresaFiltro = "00000002";
  EXPECT_EQ(filtro.LinhaStone(RegistroStoneExemplo()), "");
  EXPECT_EQ(filtro.ctx.log.QtdeRegistros, 1);
}

// Com DesprezaRegInvalido desligado, o registro inválido vira linha com o que a validação leu
// dele: o NSU e o documento das colunas são os dela, marcas de inválido incluídas.
TEST_F(LinhaStoneTeste, RegistroInvalidoQueSegueLevaOQueAValidacaoLeu) {
  struct Caso {
    RegistroStone registro;
    ColunaStone coluna;
    const char* esperado;
  };
  const Caso casos[] = {
      {RegistroStoneExemplo().st_nsu_tef("12A456"), kNsu, "???????"},
      {RegistroStoneExemplo().st_nsu_tef("123"), kNsu, "123"},
      {RegistroStoneExemplo().st_documento("12-34"), kDocumento, "????????"},
      {RegistroStoneExemplo().st_documento(""), kDocumento, ""},
  };
  for (const Caso& caso : casos) {
    SaidaConvertida outra;
    outra.ctx.opcoes.config.ModoStone = true;
    outra.ctx.opcoes.config.DesprezaRegInvalido = false;
    const auto c = ColunasSeparadas(outra.LinhaStone(caso.registro));
    ASSERT_GT(c.size(), static_cast<std::size_t>(caso.coluna));
    EXPECT_EQ(c[caso.coluna], caso.esperado) << caso.esperado;
    EXPECT_EQ(outra.ctx.log.QtdeRegistros, 1);
  }
}

}  // namespace
}  // namespace quiramo::teste
