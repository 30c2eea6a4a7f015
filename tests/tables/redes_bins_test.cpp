#include "tables/redes_bins.h"

#include <gtest/gtest.h>

#include <string>

#include "decoding/formatacao.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"
#include "tables/redes.h"

namespace quiramo {
namespace {

TEST(CartaoNaFaixa, PrefixoEFaixaComparamSoOsPrimeirosCaracteresDoCartao) {
  const struct {
    const char* cartao;
    const char* faixa;
    bool casa;
  } casos[] = {
      {"456789******1234", "4-5", true},  // só o primeiro caractere é comparado
      {"599999******1234", "4-5", true},
      {"612345******1234", "4-5", false},
      {"312345******1234", "4-5", false},
      {"519999******1234", "510000-519999", true},
      {"520000******1234", "510000-519999", false},
      {"51", "510000-519999", false},  // um prefixo próprio é menor
      {"456789******1234", "456789", true},
      {"   456789******1234", "456789", true},  // o cartão vem alinhado à direita
      {"456788******1234", "456789", false},
      {"4567", "456789", false},  // cartão mais curto que o prefixo
      {"", "4", false},
      {"411111******1111", "40-4-5", true},  // vale o último "-": de "40-4" a "5"
      // Faixas que comparam zero caracteres valem para todo cartão.
      {"456789******1234", "", true},
      {"456789******1234", "-5", true},
      {"456789******1234", "-", true},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(CartaoNaFaixa(c.cartao, c.faixa), c.casa) << c.cartao << " em " << c.faixa;
  }
}

TEST(TipoBinCompativel, LetraDoTipoContraAClasseDaTransacao) {
  const struct {
    char tipo;
    int cod_trn;
    bool combina;
  } casos[] = {
      {'C', 48, true},  {'C', 63, true},  {'C', 29, true},  {'C', 64, true},  {'C', 65, true},
      {'C', 32, false}, {'C', 66, false}, {'C', 28, false}, {'D', 32, true},  {'D', 47, true},
      {'D', 48, false}, {'D', 31, false}, {'P', 160, true}, {'P', 175, true}, {'P', 176, false},
      {'P', 32, false}, {'c', 48, false}, {' ', 48, false}, {'X', 32, false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(TipoBinCompativel(c.tipo, c.cod_trn), c.combina) << c.tipo << " " << c.cod_trn;
  }
}

// A tabela carregada de um RELKAVOR.INI de verdade.
class ProcuraDeBin : public ::testing::Test {
 protected:
  void Carrega(const std::string& ini) {
    inst.GravaIni("config/RELKAVOR.INI", ini);
    LeCodRedeIni(ctx->ref);
  }
  std::optional<std::string> Procura(int cod_rede, int cod_trn, const std::string& cartao) {
    return ProcuraProdutoBin(ctx->ref.tabela_bins, cod_rede, cod_trn, cartao);
  }

  teste::InstalacaoTeste inst;
  teste::ProgramaTeste ctx{inst};
};

const char* const kRelkavor =
    "[Geral]\n"
    "Versao=3\n"
    "[5]\n"
    "Tipo_001=D\nNome_001=MAESTRO BIN\nBins_001=5000-5999\n"
    "Tipo_002=C\nNome_002=MASTER GERAL\nBins_002=5\n"
    "Tipo_003=C\nNome_003=MASTER GOLD\nBins_003=530000;540000-549999\n"
    "[125]\n"
    "Tipo_001=P\nNome_001=PRE PAGO\nBins_001=6\n";

TEST_F(ProcuraDeBin, ONomeEDaUltimaEntradaQueCasaComFaixaETipo) {
  Carrega(kRelkavor);
  EXPECT_EQ(Procura(5, 32, "   512345******1234"), "MAESTRO BIN         ");
  EXPECT_EQ(Procura(5, 48, "   512345******1234"), "MASTER GERAL        ");
  // Duas entradas casam: a posterior vence.
  EXPECT_EQ(Procura(5, 48, "   545678******1234"), "MASTER GOLD         ");
  EXPECT_EQ(Procura(5, 64, "530000******1234"), "MASTER GOLD         ");
  EXPECT_EQ(Procura(5, 160, "512345******1234"), std::nullopt);
  EXPECT_EQ(Procura(125, 170, "612345******1234"), "PRE PAGO            ");
}

TEST_F(ProcuraDeBin, SoAsEntradasDaRedeDoRegistroValem) {
  Carrega(kRelkavor);
  EXPECT_EQ(Procura(4, 48, "512345******1234"), std::nullopt);
  EXPECT_EQ(Procura(125, 48, "512345******1234"), std::nullopt);
}

TEST_F(ProcuraDeBin, CartaoVazioOuTabelaVaziaNaoCasam) {
  Carrega(kRelkavor);
  EXPECT_EQ(Procura(5, 48, ""), std::nullopt);
  EXPECT_EQ(Procura(5, 48, "                   "), std::nullopt);
  TabelaBins vazia;
  EXPECT_EQ(ProcuraProdutoBin(vazia, 5, 48, "512345******1234"), std::nullopt);
}

// Uma seção repetida dá duas entradas de rede com o mesmo código; as duas são consultadas.
TEST_F(ProcuraDeBin, RedesComOMesmoCodigoSaoTodasConsultadas) {
  Carrega(
      "[5]\nTipo_001=C\nNome_001=PRIMEIRA\nBins_001=4\n"
      "[005]\nTipo_001=C\nNome_001=SEGUNDA\nBins_001=41\n");
  EXPECT_EQ(Procura(5, 48, "411111******1111"), "SEGUNDA             ");
  EXPECT_EQ(Procura(5, 48, "421111******1111"), "PRIMEIRA            ");
}

// A procura pula as entradas cujas faixas não aceitam o primeiro caractere do cartão: com faixas
// de todas as formas (vazias, só "-", lados vazios, invertidas, com vários "-", fora dos dígitos),
// o resultado é o mesmo da tabela em que nenhuma entrada é pulada.
TEST_F(ProcuraDeBin, PularEntradasPeloPrimeiroCaractereNaoMudaOAcerto) {
  Carrega(
      "[5]\n"
      "Tipo_001=C\nNome_001=UM\nBins_001=4;45-47;5\n"
      "Tipo_002=C\nNome_002=DOIS\nBins_002=-3\n"
      "Tipo_003=C\nNome_003=TRES\nBins_003=9-;7-6;60-62\n"
      "Tipo_004=C\nNome_004=QUATRO\nBins_004=;8\n"
      "Tipo_005=C\nNome_005=CINCO\nBins_005=40-4-5;*\n"
      "Tipo_006=D\nNome_006=SEIS\nBins_006=-\n"
      "Tipo_007=C\nNome_007=SETE\nBins_007=2-3;B\n"
      "Tipo_008=C\nNome_008=OITO\nBins_008=0-1\n");
  TabelaBins sem_pulo = ctx->ref.tabela_bins;
  for (EntradaBin& entrada : sem_pulo.entradas) entrada.primeiros.set();
  for (auto& primeiros : sem_pulo.primeiros_do_codigo) primeiros.set();
  const char* const cartoes[] = {"411111******1111",
                                 "461111******1111",
                                 "512345******1234",
                                 "299999******1234",
                                 "612345******1234",
                                 "999999******1234",
                                 "812345******1234",
                                 "012345******1234",
                                 "B12345******1234",
                                 "*12345******1234",
                                 "712345******1234",
                                 "1",
                                 "4",
                                 "41",
                                 "   311111******1111"};
  for (const char* cartao : cartoes) {
    for (const int cod_trn : {32, 48, 160}) {
      EXPECT_EQ(Procura(5, cod_trn, cartao), ProcuraProdutoBin(sem_pulo, 5, cod_trn, cartao))
          << cartao << " " << cod_trn;
    }
  }
}

// Pelo registro: BuscaProdutoBin usa a coluna do cartão que ExtraiCartao monta, no passo que a
// sequência da linha roda antes do da rede.
class ProdutoPeloBin : public ProcuraDeBin {
 protected:
  void TrataRegistro(const RegistroLog& registro) {
    ctx->atual.reg = registro;
    ctx->atual.campos.Limpa();
    ctx->atual.NomeArqExtensao = inst.Caminho("log/ext_0914.999");
    ExtraiCartao(ctx->atual);
    TrataRede(ctx->ref, ctx.Registro(), ctx->atual);
  }
};

TEST_F(ProdutoPeloBin, BinQueCasaDecideEONomeDaRedeFicaOBase) {
  Carrega("[1]\nTipo_001=D\nNome_001=VISA ELECTRON DEB\nBins_001=4\n");
  TrataRegistro(
      teste::RegistroPadrao().cod_rede(1).cod_trn(32).num_cartao_bruto("411111******1111"));
  // Nem "TecBan" do refinamento, nem o ajuste do Visa Electron.
  EXPECT_EQ(ctx->atual.campos.rede_autorizadora.str(), "Tecban");
  EXPECT_EQ(ctx->atual.campos.nome_produto.str(), "VISA ELECTRON DEB   ");
}

TEST_F(ProdutoPeloBin, BinDeOutroTipoNaoValeEAsRegrasDaRedeDecidem) {
  Carrega(
      "[1]\nTipo_001=D\nNome_001=DEBITO BIN\nBins_001=6\n"
      "Tipo_002=C\nNome_002=CREDITO BIN\nBins_002=7\n");
  TrataRegistro(
      teste::RegistroPadrao().cod_rede(1).cod_trn(48).num_cartao_bruto("600818******1234"));
  EXPECT_EQ(ctx->atual.campos.rede_autorizadora.str(), "TecBan");
  EXPECT_EQ(ctx->atual.campos.nome_produto.str(), "Bco24Horas");

  TrataRegistro(
      teste::RegistroPadrao().cod_rede(1).cod_trn(64).num_cartao_bruto("700818******1234"));
  EXPECT_EQ(ctx->atual.campos.nome_produto.str(), "CREDITO BIN         ");
}

}  // namespace
}  // namespace quiramo
