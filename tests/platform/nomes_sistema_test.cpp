// Nomes acentuados no disco (UTF-8) pedidos e devolvidos pelo motor em Windows-1252.

#include "platform/nomes_sistema.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "pasta_atual_teste.h"
#include "platform/arquivo_ini.h"
#include "platform/arquivos.h"
#include "platform/busca_arquivos.h"
#include "platform/caminhos.h"
#include "support/instalacao.h"
#include "support/pasta_temporaria.h"

namespace quiramo {
namespace {

// "relatórios" e "ação" como o motor os escreve e como estão no disco.
constexpr const char* kRelatorios = "relat\xf3rios";
// In Windows-1252 "ó" is the single byte 0xF3 and in UTF-8 the pair 0xC3 0xB3, so comparing raw
// strings tells which encoding a call used.
constexpr const char* kRelatoriosNoDisco = "relat\xc3\xb3rios";
constexpr const char* kAcao = "a\xe7\xe3o.txt";
constexpr const char* kAcaoNoDisco = "a\xc3\xa7\xc3\xa3o.txt";

TEST(NomesDoSistema, IdaEVoltaSoQuandoONomeTemRepresentacaoExata) {
  struct Caso {
    const char* no_disco;
    std::optional<std::string> no_motor;
  } casos[] = {
      {"log_0914.dat", "log_0914.dat"},
      {"com ? e *", "com ? e *"},  // um "?" de verdade não é confundido com substituição
      {kAcaoNoDisco, kAcao},
      {"\xe2\x82\xac \xc5\x93", "\x80 \x9c"},  // € e œ, da faixa 0x80-0x9F
      {"\xff.txt", std::nullopt},              // não é UTF-8
      {"\xc3", std::nullopt},                  // sequência cortada
      {"\xe6\x97\xa5.txt", std::nullopt},      // 日, fora de Windows-1252
      {"o\xcc\x81.txt", std::nullopt},         // acento combinado (forma decomposta)
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(NomeDoSistema(caso.no_disco), caso.no_motor) << caso.no_disco;
    if (caso.no_motor) {
      EXPECT_EQ(CaminhoDoSistema(*caso.no_motor), caso.no_disco);
    }
  }
}

TEST(NomesDoSistema, ArgumentosEntramEmWindows1252) {
  const char* argv[] = {"quiramo", "-d0914", "-d/srv/relat\xc3\xb3rios", "\xe6\x97\xa5"};
  // Arguments are converted with loss, unlike file names: 日 has no Windows-1252 form and arrives
  // as one "?", while 0xC3 0xB3 becomes 0xF3.
  EXPECT_EQ(ArgumentosDoSistema(4, argv),
            (std::vector<std::string>{"quiramo", "-d0914", "-d/srv/relat\xf3rios", "?"}));
}

// Zero means that no parameter lacks a form, and it cannot clash with an index because argv[0],
// the program, does not count. In the second case both 2 and 3 lack one and the answer is 2, the
// first.
TEST(NomesDoSistema, ApontaOPrimeiroParametroSemFormaEmWindows1252) {
  struct Caso {
    std::vector<const char*> argv;
    int sem_forma;
  } casos[] = {
      {{"quiramo", "-d0914", "-d/srv/relat\xc3\xb3rios"}, 0},
      {{"quiramo", "-d0914", "-d/srv/\xce\xa9", "\xe6\x97\xa5"}, 2},  // Ω, depois 日
      {{"quiramo", "-d/srv/\xff", "-xs"}, 1},                         // não é UTF-8
      {{"/opt/\xce\xa9/quiramo", "-d0914", "-xs"}, 0},  // o programa não é parâmetro
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(ParametroSemForma(static_cast<int>(caso.argv.size()), caso.argv.data()),
              caso.sem_forma)
        << caso.argv[1];
  }
}

// The folder, an 8-byte file and a subfolder are created on disk with UTF-8 names; the tests then
// ask for them by Windows-1252 names.
class NomesAcentuadosTeste : public ::testing::Test {
 protected:
  NomesAcentuadosTeste() {
    // The literal is split after \xfa because a hexadecimal escape takes in every hex digit that
    // follows, and the "d" of "do" is one; "Saída" is split for the same reason.
    inst.GravaArquivo(std::string(kRelatoriosNoDisco) + "/" + kAcaoNoDisco,
                      "conte\xfa"
                      "do");
    inst.CriaPasta(std::string(kRelatoriosNoDisco) +
                   "/Sa\xc3\xad"
                   "da");
  }
  // O caminho do motor dentro da pasta acentuada.
  std::string NoMotor(const std::string& relativo) const {
    return inst.Caminho(std::string(kRelatorios) + "/" + relativo);
  }
  std::string NoDisco(const std::string& relativo) const {
    return inst.Caminho(std::string(kRelatoriosNoDisco) + "/" + relativo);
  }
  teste::InstalacaoTeste inst;
};

TEST_F(NomesAcentuadosTeste, ConsultaAbreEApagaPeloCaminhoDoMotorTambemSemCaixa) {
  // 0xD3, 0xC7 and 0xC3 are Ó, Ç and Ã in Windows-1252, so the second path matches only if case is
  // ignored for accented letters as well as ASCII ones.
  for (const std::string& caminho :
       {NoMotor(kAcao), inst.Caminho("RELAT\xd3RIOS/A\xc7\xc3O.TXT")}) {
    EXPECT_TRUE(ArquivoExiste(caminho)) << caminho;
    EXPECT_EQ(TamanhoDoArquivo(caminho), 8u);
    EXPECT_TRUE(DataModificacao(caminho).has_value());
    std::optional<Arquivo> arquivo = Arquivo::AbreLeitura(caminho, Compartilhamento::Exclusivo);
    ASSERT_TRUE(arquivo);
    // O caminho resolvido volta em Windows-1252, como as mensagens o mostram.
    EXPECT_EQ(arquivo->Caminho(), NoMotor(kAcao));
    // The buffer is twice the file's 8 bytes, so a read that returned more than the content would
    // show in the comparison.
    std::string bytes(16, '\0');
    bytes.resize(arquivo->Le(bytes.data(), bytes.size()));
    EXPECT_EQ(bytes,
              "conte\xfa"
              "do");
  }
  EXPECT_TRUE(
      PastaExiste(inst.Caminho("RELAT\xd3RIOS/SA\xcd"
                               "DA")));
  // O nome em UTF-8 não é um caminho do motor: seus bytes seriam lidos como "relatÃ³rios".
  EXPECT_FALSE(ArquivoExiste(NoDisco(kAcaoNoDisco)));

  // Comes last because it removes the file that the checks above need; the disk name then proves
  // that the real file is gone.
  EXPECT_TRUE(ApagaArquivo(inst.Caminho("RELAT\xd3RIOS/A\xc7\xc3O.TXT")));
  EXPECT_FALSE(inst.Existe(std::string(kRelatoriosNoDisco) + "/" + kAcaoNoDisco));
}

TEST_F(NomesAcentuadosTeste, CriaGravaNaPastaAcentuadaComONomeEmUtf8) {
  std::optional<Arquivo> novo =
      Arquivo::Cria(NoMotor("Sa\xed"
                            "da/convers\xe3o.txt"));
  ASSERT_TRUE(novo);
  ASSERT_TRUE(novo->Escreve("linha\r\n"));
  ASSERT_TRUE(novo->Fecha());
  EXPECT_EQ(teste::LeArquivoInteiro(NoDisco("Sa\xc3\xad"
                                            "da/convers\xc3\xa3o.txt")),
            "linha\r\n");
  // Reabrir em outra caixa acha o mesmo arquivo, sem criar um segundo.
  std::optional<Arquivo> de_novo =
      Arquivo::AbreLeituraEscrita(NoMotor("SA\xcd"
                                          "DA/CONVERS\xc3O.TXT"));
  ASSERT_TRUE(de_novo);
  EXPECT_EQ(de_novo->Caminho(), NoMotor("Sa\xed"
                                        "da/convers\xe3o.txt"));
}

TEST_F(NomesAcentuadosTeste, ListagensDevolvemWindows1252EPulamNomesSemRepresentacao) {
  // One name that is not UTF-8 and two that are valid UTF-8 but outside Windows-1252; the folder
  // gives Subpastas something to skip too.
  inst.GravaArquivo(std::string(kRelatoriosNoDisco) + "/\xff.txt", "x");
  inst.GravaArquivo(std::string(kRelatoriosNoDisco) + "/\xe6\x97\xa5.txt", "x");
  inst.CriaPasta(std::string(kRelatoriosNoDisco) + "/\xe6\x97\xa5");

  std::vector<std::string> nomes;
  BuscaArquivos busca;
  for (int r = busca.Inicia(inst.Caminho("RELAT\xd3RIOS/*.*")); r == 0; r = busca.Proximo()) {
    nomes.push_back(busca.Nome() + (busca.EhPasta() ? "/" : ""));
  }
  // "*.*" also brings names with no dot, such as the subfolder. Of the seven entries, the three
  // without an exact form leave no trace.
  EXPECT_EQ(nomes, (std::vector<std::string>{"./", "../", kAcao,
                                             "Sa\xed"
                                             "da/"}));

  // O padrão acentuado casa sem caixa com o nome do disco.
  ASSERT_EQ(busca.Inicia(inst.Caminho("relat\xf3rios/A\xc7\xc3O.*")), 0);
  EXPECT_EQ(busca.Nome(), kAcao);
  // If 日.txt were listed as "?.txt" it would match this pattern; "ação" has four characters before
  // the dot and does not.
  EXPECT_NE(busca.Inicia(inst.Caminho("relat\xf3rios/?.txt")), 0);

  EXPECT_EQ(Subpastas(inst.Caminho(kRelatorios)), (std::vector<std::string>{"Sa\xed"
                                                                            "da"}));
}

TEST_F(NomesAcentuadosTeste, PastaAtualAcentuadaVemEmWindows1252EProcuraArquivoAchaNela) {
  char real[PATH_MAX];
  // The current folder comes back with links resolved, so the expected text starts from the
  // resolved root; real holds a usable string only if the call succeeded.
  ASSERT_NE(::realpath(inst.Raiz().c_str(), real), nullptr);
  // Destroyed at the end of the test body, before the fixture, so the process leaves the folder
  // while inst still exists.
  teste::PastaAtualTrocada pasta(NoMotor(""));
  EXPECT_EQ(PastaAtual(), std::string(real) + "/" + kRelatorios);
  const std::string achado = ProcuraArquivo("A\xc7\xc3O.TXT", "");
  EXPECT_EQ(achado, std::string(real) + "/" + kRelatorios + "/" + kAcao);
  EXPECT_TRUE(Arquivo::AbreLeitura(achado, Compartilhamento::Compartilhado));
}

TEST(PastaAtualSemRepresentacao, DaOTextoVazioEmVezDeUmNomeAproximado) {
  teste::PastaTemporaria temporaria;
  const std::string pasta = temporaria.Caminho() + "/\xe6\x97\xa5";
  // Made and entered with the system calls directly, since no engine path can name this folder.
  ASSERT_EQ(::mkdir(pasta.c_str(), 0700), 0);
  const std::string anterior = PastaAtual();
  ASSERT_EQ(::chdir(pasta.c_str()), 0);
  const std::string atual = PastaAtual();
  // Goes back before the check, so the following tests do not run inside this folder. PastaAtual
  // gave Windows-1252, and chdir needs the form used on disk.
  ASSERT_EQ(::chdir(CaminhoDoSistema(anterior).c_str()), 0);
  EXPECT_EQ(atual, "");
}

TEST_F(NomesAcentuadosTeste, IniNumaPastaAcentuadaLeEGravaSemDeixarTemporarios) {
  inst.GravaArquivo(std::string(kRelatoriosNoDisco) + "/Converte.ini", "[DadosAdicionais]\r\n");
  const std::string caminho = inst.Caminho("RELAT\xd3RIOS/converte.ini");
  EXPECT_TRUE(ArquivoIni::Carrega(caminho).TemSecao("DadosAdicionais"));
  ASSERT_TRUE(GravaTextoIni(caminho, "DadosAdicionais", "Campo1", "Servi\xe7o"));
  // Only the file name is in UTF-8: the value keeps its Windows-1252 byte 0xE7 in the content.
  EXPECT_EQ(teste::LeArquivoInteiro(NoDisco("Converte.ini")),
            "[DadosAdicionais]\r\nCampo1=Servi\xe7o\r\n");
  // Um INI novo numa pasta acentuada nasce nela, e não numa pasta com o nome em Windows-1252.
  ASSERT_TRUE(GravaTextoIni(NoMotor("Sa\xed"
                                    "da/Novo.ini"),
                            "S", "k", "v"));
  EXPECT_TRUE(inst.Existe(std::string(kRelatoriosNoDisco) + "/Sa\xc3\xad"
                                                            "da/Novo.ini"));

  // The exact list shows that no temporary file stayed behind and that asking for converte.ini did
  // not create a second INI beside Converte.ini.
  std::vector<std::string> nomes;
  BuscaArquivos busca;
  for (int r = busca.Inicia(NoMotor("*")); r == 0; r = busca.Proximo())
    nomes.push_back(busca.Nome());
  EXPECT_EQ(nomes, (std::vector<std::string>{".", "..", kAcao, "Converte.ini",
                                             "Sa\xed"
                                             "da"}));
}

}  // namespace
}  // namespace quiramo
