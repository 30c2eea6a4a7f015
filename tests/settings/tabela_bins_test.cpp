/*
 * Checks how an INI file becomes the fixed-size table in ctx.ref.tabela_bins. Carrega writes the
 * file and runs LeCodRedeIni, after which numeric sections hold network slots that point to runs
 * of consecutive BIN entries. The VerificaQtdeBins tests work on a single entry and split one text
 * into ranges without loading a file. Networks, entries, ranges and texts all have limits, and the
 * tests pin that the surplus is dropped while what came first stays.
 */
#include "settings/tabela_bins.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

class CargaTabelaBins : public ::testing::Test {
 protected:
  void Carrega(const std::string& ini) {
    inst.GravaIni("config/RELKAVOR.INI", ini);
    LeCodRedeIni(ctx->ref);
  }
  const TabelaBins& tabela() { return ctx->ref.tabela_bins; }
  // Os códigos das entradas de rede até a primeira em branco.
  std::vector<std::string> Codigos() {
    std::vector<std::string> codigos;
    for (const auto& rede : tabela().redes) {
      // A code of three blanks marks an unused slot; with a full table the loop simply runs to the
      // end.
      if (rede.codigo == "   ") break;
      codigos.push_back(rede.codigo);
    }
    return codigos;
  }
  std::vector<std::string> Faixas(const EntradaBin& entrada) {
    return {entrada.faixas.begin(), entrada.faixas.begin() + entrada.qtde_faixas};
  }

  teste::InstalacaoTeste inst;
  teste::ProgramaTeste ctx{inst};
};

TEST_F(CargaTabelaBins, SoSecoesNumericasSaoRedesComCodigoDeTresDigitos) {
  Carrega(
      "[Geral]\nTipo_001=C\n"
      "[5]\nTipo_001=D\nNome_001=MAESTRO\nBins_001=5\n"
      "[Redes]\nTipo_001=C\n"
      "[ConsultaCartao]\n23=1\n"
      "[125]\n"
      "[256]\nTipo_001=C\n"
      "[-3]\nTipo_001=C\n"
      "[5a]\nTipo_001=C\n"
      "[0]\n"
      "[0012]\nTipo_001=C\nNome_001=DOZE\nBins_001=1\n");
  EXPECT_EQ(Codigos(), (std::vector<std::string>{"005", "125", "000", "012"}));
  const auto& redes = tabela().redes;
  // Positions are counted from 1 while the arrays start at 0, so primeira_entrada 2 means
  // entradas[1]. The two proxima counters follow the same rule: four networks leave proxima_rede
  // at 5.
  EXPECT_EQ(redes[0].primeira_entrada, 1);
  EXPECT_EQ(redes[0].qtde_entradas, 1);
  // Uma rede sem Tipo_001 ocupa uma entrada de rede sem entradas de BIN.
  EXPECT_EQ(redes[1].primeira_entrada, 2);
  EXPECT_EQ(redes[1].qtde_entradas, 0);
  EXPECT_EQ(redes[3].primeira_entrada, 2);
  EXPECT_EQ(redes[3].qtde_entradas, 1);
  EXPECT_EQ(tabela().entradas[1].nome, "DOZE                ");
  EXPECT_EQ(tabela().proxima_rede, 5);
  EXPECT_EQ(tabela().proxima_entrada, 3);
}

// Zeros à esquerda não mudam o número, por mais que sejam; acima de 255 a seção fica de fora.
TEST_F(CargaTabelaBins, ZerosAEsquerdaNaoImpedemASecaoDeSerRede) {
  Carrega(
      "[0000000042]\nTipo_001=C\nNome_001=QUARENTA E DOIS\nBins_001=4\n"
      "[000000000000]\n"
      "[00000000000300]\nTipo_001=C\n"
      "[00000000001000000000000]\nTipo_001=C\n");
  // Cut down to one byte, 300 would become 44 and the last number would become 0, so the range
  // check has to see the full value.
  EXPECT_EQ(Codigos(), (std::vector<std::string>{"042", "000"}));
  EXPECT_EQ(tabela().redes[0].qtde_entradas, 1);
  EXPECT_EQ(tabela().proxima_entrada, 2);
}

TEST_F(CargaTabelaBins, EntradasTerminamNoPrimeiroTipoQueFaltaOuEstaVazio) {
  Carrega(
      "[7]\n"
      "Tipo_001=C\nNome_001=UM\nBins_001=1\n"
      "Tipo_002=D\nNome_002=DOIS\nBins_002=2\n"
      "Tipo_004=P\nNome_004=QUATRO\nBins_004=4\n"
      "[8]\n"
      "Tipo_001=C\nNome_001=OITO\nBins_001=8\n"
      "Tipo_002=\nNome_002=NAO LIDO\n");
  const auto& t = tabela();
  // Tipo_003 is missing, so Tipo_004 is not reached. Section 7 takes positions 1 and 2, and
  // section 8 starts at 3 with no gap.
  EXPECT_EQ(t.redes[0].qtde_entradas, 2);
  EXPECT_EQ(t.redes[1].primeira_entrada, 3);
  EXPECT_EQ(t.redes[1].qtde_entradas, 1);
  EXPECT_EQ(t.entradas[0].tipo, 'C');
  EXPECT_EQ(t.entradas[1].tipo, 'D');
  EXPECT_EQ(t.entradas[1].nome, "DOIS                ");
  EXPECT_EQ(t.entradas[2].nome, "OITO                ");
  EXPECT_EQ(t.entradas[3].tipo, ' ');
}

TEST_F(CargaTabelaBins, NomeLongoETipoLongoSaoCortadosAcentosFicam) {
  Carrega(
      "[9]\n"
      "Tipo_001=Credito\nNome_001=CART\xc3O ALIMENTA\xc7\xc3O PREMIUM\nBins_001=6\n"
      "Tipo_002=D\nBins_002=7\n");
  const auto& e = tabela().entradas;
  EXPECT_EQ(e[0].tipo, 'C');
  // The name field holds 20 bytes: "CART\xc3O" and a blank make 7, "ALIMENTA\xc7\xc3O" and a blank
  // reach 19, and the P is the last that fits.
  EXPECT_EQ(e[0].nome, "CART\xc3O ALIMENTA\xc7\xc3O P");
  EXPECT_EQ(e[1].nome, std::string(20, ' '));  // Nome_002 falta
}

TEST(VerificaQtdeBins, CadaPedacoEntrePontoEVirgulaEUmaFaixa) {
  // An empty piece before a semicolon counts as a range, but nothing is added after a final
  // semicolon: "4;" gives one range and ";4" gives two. Pieces longer than 30 characters are
  // shortened.
  const struct {
    std::string bins;
    std::vector<std::string> faixas;
  } casos[] = {
      {"", {}},
      {"400000-499999", {"400000-499999"}},
      {"400000-499999;5", {"400000-499999", "5"}},
      {"400000-499999;;5;", {"400000-499999", "", "5"}},
      {";4", {"", "4"}},
      {";", {""}},
      {"4;", {"4"}},
      {std::string(40, '1') + ";2", {std::string(30, '1'), "2"}},
      {"-;4-;-5;40-4-5", {"-", "4-", "-5", "40-4-5"}},
      // O "-" que passa dos 30 caracteres fica de fora com o resto: a faixa é um prefixo.
      {std::string(30, '1') + "-2;3", {std::string(30, '1'), "3"}},
      {std::string(29, '1') + "-2", {std::string(29, '1') + "-"}},
  };
  std::string anterior;  // uma carga anterior com um "-" em cada faixa
  for (int i = 0; i < kMaxFaixasBin; ++i) anterior += "R-ESTO;";
  for (const auto& c : casos) {
    EntradaBin entrada;
    // The entry is filled first so that the second call has to clear old ranges and old split
    // positions, as happens when a table is loaded again.
    VerificaQtdeBins(entrada, anterior);
    ASSERT_EQ(VerificaQtdeBins(entrada, c.bins), static_cast<int>(c.faixas.size())) << c.bins;
    // The loop covers the whole array, not just the returned count, because slots past the count
    // must be empty.
    for (std::size_t i = 0; i < entrada.faixas.size(); ++i) {
      EXPECT_EQ(entrada.faixas[i], i < c.faixas.size() ? c.faixas[i] : "") << c.bins << " " << i;
      // A divisão guardada na carga é a que a faixa daria lida de novo.
      const LadosFaixa guardados = LadosDaFaixa(entrada, i);
      const LadosFaixa lidos = LadosDaFaixa(entrada.faixas[i]);
      EXPECT_EQ(guardados.baixo, lidos.baixo) << c.bins << " " << i;
      EXPECT_EQ(guardados.cima, lidos.cima) << c.bins << " " << i;
    }
  }
}

TEST(VerificaQtdeBins, FicaComAs21PrimeirasFaixas) {
  std::string bins;
  // The text has 25 pieces of 4 characters, 100 in all, well below the 255 limit, so the range
  // limit alone decides the result.
  for (int i = 1; i <= 25; ++i) bins += std::to_string(100 + i) + ";";
  EntradaBin entrada;
  EXPECT_EQ(VerificaQtdeBins(entrada, bins), 21);
  EXPECT_EQ(entrada.faixas[0], "101");
  EXPECT_EQ(entrada.faixas[20], "121");
}

TEST(VerificaQtdeBins, TextoMaiorQue255ECortadoAntesDeDividir) {
  // Oito faixas de 29 caracteres e seus ";" somam 240; da nona sobram 15 caracteres.
  std::string bins;
  // Ten pieces of 30 characters give 300. Each piece repeats its own digit, so the assertions can
  // tell which piece ended up in which slot.
  for (int i = 0; i < 10; ++i) bins += std::string(29, static_cast<char>('0' + i)) + ";";
  EntradaBin entrada;
  ASSERT_EQ(VerificaQtdeBins(entrada, bins), 9);
  EXPECT_EQ(entrada.faixas[7], std::string(29, '7'));
  EXPECT_EQ(entrada.faixas[8], std::string(15, '8'));
}

TEST_F(CargaTabelaBins, MaisDe200RedesFicamSoAsQueCabem) {
  std::string ini;
  for (int i = 0; i < 210; ++i) {
    ini += "[" + std::to_string(i % 256) + "]\n";
  }
  // Code 7 is already in the table. Since proxima_entrada stays at 1, this late section's BIN
  // entry is neither stored in a new slot nor added to the earlier network 7.
  ini += "[7]\nTipo_001=C\nNome_001=NAO CABE\nBins_001=4\n";
  Carrega(ini);
  const auto codigos = Codigos();
  ASSERT_EQ(codigos.size(), 200u);
  EXPECT_EQ(codigos.back(), "199");
  EXPECT_EQ(tabela().proxima_entrada, 1);
}

TEST_F(CargaTabelaBins, MaisDe200EntradasDeBinFicamAsPrimeiras200) {
  std::string ini;
  for (int rede = 1; rede <= 4; ++rede) {
    ini += "[" + std::to_string(rede) + "]\n";
    // Four networks of 70 entries ask for 280. The first two use 140, the third starts at 141 and
    // gets the remaining 60, and the fourth keeps its network slot with no entries.
    for (int n = 1; n <= 70; ++n) {
      char chave[8];
      std::snprintf(chave, sizeof chave, "%03d", n);
      ini += std::string("Tipo_") + chave + "=C\nNome_" + chave + "=R" + std::to_string(rede) +
             "E" + std::to_string(n) + "\nBins_" + chave + "=4\n";
    }
  }
  Carrega(ini);
  const auto& t = tabela();
  EXPECT_EQ(Codigos().size(), 4u);
  EXPECT_EQ(t.redes[2].primeira_entrada, 141);
  EXPECT_EQ(t.redes[2].qtde_entradas, 60);
  EXPECT_EQ(t.redes[3].qtde_entradas, 0);
  EXPECT_EQ(t.entradas[199].nome.substr(0, 5), "R3E60");
  EXPECT_EQ(t.proxima_entrada, 201);
}

TEST_F(CargaTabelaBins, SemRelkavorATabelaFicaVazia) {
  Carrega("[5]\nTipo_001=C\nNome_001=X\nBins_001=4\n");
  // Stopping here if the first load failed matters, because an empty table would make the checks
  // after the removal pass without proving any reset.
  ASSERT_EQ(Codigos().size(), 1u);
  std::filesystem::remove(inst.Caminho("config/RELKAVOR.INI"));
  LeCodRedeIni(ctx->ref);
  EXPECT_TRUE(Codigos().empty());
  EXPECT_EQ(tabela().proxima_rede, 1);
  EXPECT_EQ(tabela().proxima_entrada, 1);
  EXPECT_EQ(tabela().entradas[0].tipo, ' ');
}

TEST_F(CargaTabelaBins, NomeDoArquivoEmOutraCaixaEAchado) {
  inst.GravaIni("config/relkavor.ini", "[5]\nTipo_001=C\nNome_001=X\nBins_001=4\n");
  LeCodRedeIni(ctx->ref);
  EXPECT_EQ(Codigos(), (std::vector<std::string>{"005"}));
}

}  // namespace
}  // namespace quiramo
