/*
 * Checks the wildcard matcher CasaPadrao on its own and then the BuscaArquivos search that lists a
 * folder by mask. A search starts with Inicia, goes on with Proximo while the result is zero, and
 * offers Nome and EhPasta for the current item; Lista wraps that loop so that tests compare whole
 * result lists, order included. The last tests cover Subpastas and a mask without a folder.
 */
#include "platform/busca_arquivos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pasta_atual_teste.h"
#include "support/instalacao.h"

namespace quiramo {
namespace {

TEST(CasaPadrao, CuringasDoWindowsSemCaixa) {
  struct Caso {
    const char* nome;
    const char* padrao;
    bool casa;
  };
  // The pattern has to cover the whole name, hence .bak is refused, and ? takes exactly one
  // character. The \xc7 and \xe7 bytes are the Windows-1252 upper and lower case of the same
  // letter, 0x20 apart.
  const Caso casos[] = {
      {"log_0914.dat", "log_*.dat", true},
      {"LOG_0914.DAT", "log_*.dat", true},
      {"log_0914.dat.bak", "log_*.dat", false},
      {"log_0914.001", "log_*.0*", true},
      {"log_0914.dat", "log_*.0*", false},
      {"log_0914.dat", "log_0914.*", true},
      {"log_0914", "log_0914.*", true},  // ".*" final casa também sem extensão
      {"log_09145", "log_0914.*", false},
      {"ext_0914.265", "log_*", false},
      {"qualquer", "*.*", true},
      {"com.ponto", "*.*", true},
      {".", "*.*", true},
      {"..", "*", true},
      {"abc", "a?c", true},
      {"ac", "a?c", false},
      {"abbc", "a?c", false},
      {"aXbYbc", "a*b*c", true},
      {"aXbYbd", "a*b*c", false},
      {"A\xc7\xc3O.TXT", "a\xe7\xe3o.txt", true},
      {"", "*", true},
      {"x", "", false},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(CasaPadrao(caso.nome, caso.padrao), caso.casa) << caso.nome << " ~ " << caso.padrao;
  }
}

struct Achado {
  std::string nome;
  bool pasta;
  bool operator==(const Achado&) const = default;
};

std::ostream& operator<<(std::ostream& saida, const Achado& achado) {
  return saida << achado.nome << (achado.pasta ? "/" : "");
}

// Reads Nome and EhPasta only after a zero result, since they describe the current item. A failed
// Inicia gives an empty list, and the same busca can be passed again because Inicia starts over.
std::vector<Achado> Lista(BuscaArquivos& busca, const std::string& mascara) {
  std::vector<Achado> achados;
  for (int r = busca.Inicia(mascara); r == 0; r = busca.Proximo()) {
    achados.push_back({busca.Nome(), busca.EhPasta()});
  }
  return achados;
}

class BuscaArquivosTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    inst.GravaArquivo("log/log_0914.dat", "a");
    inst.GravaArquivo("log/LOG_0914.001", "b");
    inst.GravaArquivo("log/ext_0914.265", "c");
    inst.GravaArquivo("log/b_sem_ponto", "d");
    inst.GravaArquivo("log/logo.txt", "e");
    inst.CriaPasta("log/Empresas");
  }
  teste::InstalacaoTeste inst;
};

TEST_F(BuscaArquivosTeste, TudoComPontoEPontoPontoPrimeiroDepoisEmOrdemSemCaixa) {
  // A ordem do NTFS compara os nomes em maiúsculas: "LOGO" vem antes de "LOG_" porque "O" vem
  // antes de "_".
  BuscaArquivos busca;
  // Plain byte order would put Empresas before b_sem_ponto, so the list also shows that case is
  // ignored; .001 precedes .dat because digits sort before letters.
  const std::vector<Achado> esperado = {
      {".", true},
      {"..", true},
      {"b_sem_ponto", false},
      {"Empresas", true},
      {"ext_0914.265", false},
      {"logo.txt", false},
      {"LOG_0914.001", false},
      {"log_0914.dat", false},
  };
  EXPECT_EQ(Lista(busca, inst.Caminho("log/*.*")), esperado);
  EXPECT_EQ(Lista(busca, inst.Caminho("log/*")), esperado);
}

TEST_F(BuscaArquivosTeste, PadraoEPastaCasamSemCaixa) {
  inst.CriaPasta("LOG");  // a busca não pode trocar "log" existente por esta
  BuscaArquivos busca;
  EXPECT_EQ(Lista(busca, inst.Caminho("log/Log_0914.*")),
            (std::vector<Achado>{{"LOG_0914.001", false}, {"log_0914.dat", false}}));
  EXPECT_EQ(Lista(busca, inst.Caminho("log/empresas/../log_*.DAT")),
            (std::vector<Achado>{{"log_0914.dat", false}}));
  inst.GravaArquivo("Lst/x.txt", "x");
  EXPECT_EQ(Lista(busca, inst.Caminho("LST/*.TXT")), (std::vector<Achado>{{"x.txt", false}}));
}

TEST_F(BuscaArquivosTeste, SemResultadoDevolveDiferenteDeZeroENomeVazio) {
  BuscaArquivos busca;
  EXPECT_NE(busca.Inicia(inst.Caminho("log/log_1231.*")), 0);
  EXPECT_EQ(busca.Nome(), "");
  EXPECT_NE(busca.Inicia(inst.Caminho("nada/*.*")), 0);
  // After a failed Inicia, Proximo must report the end too, with no item left over from an earlier
  // search.
  EXPECT_NE(busca.Proximo(), 0);

  // Uma busca nova recomeça do zero; terminada, fica terminada.
  ASSERT_EQ(busca.Inicia(inst.Caminho("log/ext_*")), 0);
  EXPECT_EQ(busca.Nome(), "ext_0914.265");
  EXPECT_NE(busca.Proximo(), 0);
  EXPECT_NE(busca.Proximo(), 0);
  EXPECT_EQ(busca.Nome(), "");
  ASSERT_EQ(busca.Inicia(inst.Caminho("log/ext_*")), 0);
  busca.Encerra();
  EXPECT_EQ(busca.Nome(), "");
}

TEST_F(BuscaArquivosTeste, SubpastasSemArquivosNemPontoEPontoPonto) {
  // Created in descending order, so that the ascending result below does not simply repeat the
  // order of creation.
  inst.CriaPasta("log/Empresas/00000002");
  inst.CriaPasta("log/Empresas/00000001");
  inst.GravaArquivo("log/Empresas/00000003", "um arquivo, não uma pasta");
  EXPECT_EQ(Subpastas(inst.Caminho("log/empresas")),
            (std::vector<std::string>{"00000001", "00000002"}));
  // An existing folder without subfolders and a missing folder give the same empty list, so a
  // caller cannot tell them apart by the result.
  EXPECT_EQ(Subpastas(inst.Caminho("log/Empresas/") + "00000001"), std::vector<std::string>{});
  EXPECT_EQ(Subpastas(inst.Caminho("nada")), std::vector<std::string>{});
}

TEST_F(BuscaArquivosTeste, MascaraSemPastaProcuraNaPastaAtual) {
  teste::PastaAtualTrocada pasta(inst.Caminho("log"));
  BuscaArquivos busca;
  EXPECT_EQ(Lista(busca, "EXT_*.265"), (std::vector<Achado>{{"ext_0914.265", false}}));
}

}  // namespace
}  // namespace quiramo
