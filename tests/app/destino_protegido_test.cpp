// Um comando agendado com um nome ou uma pasta errados nunca grava o arquivo convertido sobre um
// arquivo da instalação: os logs do servidor TEF são o único registro das transações do dia.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "apoio_app.h"
#include "apoio_seguranca.h"
#include "app/codigos_saida.h"
#include "support/pasta_temporaria.h"

namespace quiramo::teste {
namespace {

namespace fs = std::filesystem;

// O resto dos 13 parâmetros até a posição 11, que dá o nome do arquivo convertido.
const std::vector<std::string> kAteOnze = {"-xs", "-x", "-x", "-x", "-x", "-x", "-x", "-x"};

class DestinoProtegidoTeste : public ::testing::Test {
 protected:
  DestinoProtegidoTeste() {
    inst.CriaPasta("saida");
    inst.GravaLogPadrao("log/log_1219.dat", RegistrosComNsu(100001, 2));
    inst.GravaLogPadrao("log/log_1220.dat", RegistrosComNsu(200001, 3));
    inst.GravaLogPadrao("log/log_1220.001", RegistrosComNsu(300001, 2));
    inst.GravaArquivo("log/ext_1220.005", std::string(600, 'e'));
    inst.GravaLogPadrao("log/empresas/00000002/log_1220.dat",
                        RegistrosComNsu(400001, 2, "00000002"));
    inst.GravaEmpresa("00000002", "22222222000100");
    inst.GravaComunic({{5, "0123"}});
    inst.GravaIni("config/RELKAVOR.INI", "[5]\n");
    // The configured destination starts as the log folder itself, which lets the -CONFIG case aim
    // at log_1220.001 with a bare name. Tests that need another destination call this again.
    GravaConfiguracao(inst.Caminho("log"));
  }

  void GravaConfiguracao(const std::string& destino) const {
    inst.GravaIni("config/Configuracao.ini",
                  "[Configuracao]\nPathArqDestino=" + destino + "\nIncluirSeparadores=1\n");
  }

  // Todos os arquivos da instalação menos a pasta de saída dos testes.
  std::map<std::string, std::string> FotoDaInstalacao() const {
    std::map<std::string, std::string> foto = FotoDosArquivos(inst.Raiz());
    // The keys are path strings and the match is by prefix, so a file beside the output folder
    // whose name also starts with "saida" would be left out too.
    std::erase_if(
        foto, [&](const auto& item) { return item.first.rfind(inst.Caminho("saida"), 0) == 0; });
    return foto;
  }

  static std::vector<std::string> ComNome(std::vector<std::string> inicio,
                                          const std::string& nome) {
    // Two leading arguments plus the eight of kAteOnze make ten, which puts -n in position 11. A
    // list of any other length is not padded, so -n simply follows its last item.
    if (inicio.size() == 2) inicio.insert(inicio.end(), kAteOnze.begin(), kAteOnze.end());
    inicio.push_back("-n" + nome);
    return inicio;
  }

  ExecucaoQuiramo Roda(const std::vector<std::string>& args) const {
    return ExecutaQuiramo(inst.PastaPrograma(), args);
  }
  std::string Saida() const { return "-d" + inst.Caminho("saida"); }

  InstalacaoTeste inst;
};

TEST_F(DestinoProtegidoTeste, NomeSobreArquivoDaInstalacaoERecusadoSemTocarEmNada) {
  struct Caso {
    const char* descricao;
    std::vector<std::string> args;
  };
  const std::string log = "-d" + inst.Caminho("log");
  const std::string empresa = "-d" + inst.Caminho("log/empresas/00000002");
  // Day 1219 has a log with two records, so there is data to write and the target name is what
  // stops the run. The cases reach the installation by climbing out of the output folder, by an
  // absolute folder and by the configured one. log_1221.dat does not exist, so a check limited to
  // existing files would let it through.
  const std::vector<Caso> casos = {
      {"outro dia sobre o log de 20/12", ComNome({"-d1219", Saida()}, "../log/log_1220.dat")},
      {"o dia sobre o próprio log", ComNome({"-d1220", Saida()}, "../log/log_1220.dat")},
      {"outra caixa", ComNome({"-d1219", Saida()}, "../LOG/LOG_1220.DAT")},
      {"um log numerado", ComNome({"-d1219", Saida()}, "../log/log_1220.001")},
      {"um log que ainda não existe", ComNome({"-d1219", Saida()}, "../log/log_1221.dat")},
      {"um arquivo de extensão", ComNome({"-d1219", Saida()}, "../log/ext_1220.005")},
      {"a configuração", ComNome({"-d1219", Saida()}, "../config/Configuracao.ini")},
      {"um arquivo de empresa", ComNome({"-d1219", Saida()}, "../config/00000002.cnf")},
      {"COMUNIC.cnf", ComNome({"-d1219", Saida()}, "../config/comunic.CNF")},
      {"pasta absoluta de log", ComNome({"-d1219", log}, "log_1220.001")},
      {"pasta de empresa", ComNome({"-d1219", empresa}, "log_1220.dat")},
      {"modo configuração com pasta de log", ComNome({"-d1219", "-CONFIG"}, "log_1220.001")},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    // Taken again in each pass, so damage done by one case is not blamed on the next.
    const auto antes = FotoDaInstalacao();

    const ExecucaoQuiramo r = Roda(caso.args);

    ASSERT_TRUE(r.terminou);
    EXPECT_EQ(r.codigo, kSaidaLinhaComandoInvalida) << r.erro;
    // The text is checked along with the code, to tell this refusal from another kind of invalid
    // command line.
    EXPECT_TRUE(Contem(r.erro, "seria gravado sobre um arquivo da instala\xe7\xe3o")) << r.erro;
    EXPECT_EQ(FotoDaInstalacao(), antes);
    // The snapshot leaves the output folder out, so it needs its own check: a refused request must
    // not leave even a partial file there.
    EXPECT_TRUE(fs::is_empty(inst.Caminho("saida")));
  }
}

// Uma tarefa agendada começa em qualquer pasta (C:\Windows\System32, com "Iniciar em" vazio), e
// a pasta e o nome do arquivo convertido chegam escritos de qualquer jeito. A instalação é
// reconhecida pelas pastas, não pela pasta atual, e o caminho, resolvido antes: de qualquer
// pasta, por qualquer grafia, um log, um arquivo de extensão ou um INI de qualquer instalação, ou
// um log copiado para fora delas, é recusado com 4 sem que nada seja criado, mudado ou apagado.
// O que não é da instalação continua valendo de qualquer pasta.
TEST_F(DestinoProtegidoTeste, QualquerPastaAtualEQualquerGrafiaDaoAMesmaRecusa) {
  PastaTemporaria fora_da_instalacao;
  InstalacaoTeste outra;
  const std::string fora = fora_da_instalacao.Caminho();
  const std::string copias = (fs::path(fora) / "copias").string();
  fs::create_directories(copias);
  fs::copy_file(inst.Caminho("log/log_1220.dat"), fs::path(copias) / "log_1220.dat");
  fs::copy_file(inst.Caminho("log/log_1220.dat"), fs::path(copias) / "backup.bin");
  // Registros inteiros de 214 bytes, mas sem o cabeçalho de um log: não é log.
  inst.GravaArquivo("saida/relatorio.txt", std::string(2 * 214, 'x'));
  const std::string log = "-d" + inst.Caminho("log");
  const std::string config = "-d" + inst.Caminho("config");

  struct Caso {
    const char* descricao;
    std::string pasta_atual;
    std::vector<std::string> args;
    int codigo;
    std::string criado;  // o arquivo convertido que o pedido grava, quando grava
  };
  std::vector<Caso> casos = {
      {"de fora, sobre um log que existe", fora, ComNome({"-d1219", log}, "log_1220.dat"),
       kSaidaLinhaComandoInvalida, ""},
      {"de fora, um log numerado novo", fora, ComNome({"-d1219", log}, "log_1221.005"),
       kSaidaLinhaComandoInvalida, ""},
      {"de fora, um arquivo de extensão", fora, ComNome({"-d1219", log}, "ext_1220.005"),
       kSaidaLinhaComandoInvalida, ""},
      {"de fora, a configuração", fora, ComNome({"-d1219", config}, "Configuracao.ini"),
       kSaidaLinhaComandoInvalida, ""},
      {"de fora, um INI novo", fora, ComNome({"-d1219", config}, "novo.INI"),
       kSaidaLinhaComandoInvalida, ""},
      {"de fora, uma pasta de empresa", fora,
       ComNome({"-d1219", "-d" + inst.Caminho("log/empresas/00000002")}, "log_1220.dat"),
       kSaidaLinhaComandoInvalida, ""},
      {"de fora, outra caixa e ..", fora,
       ComNome({"-d1219", "-d" + inst.Caminho("saida/../LOG")}, "LOG_1220.DAT"),
       kSaidaLinhaComandoInvalida, ""},
      {"da raiz da instalação, pasta relativa", inst.Raiz(),
       ComNome({"-d1219", "-dlog"}, "log_1220.001"), kSaidaLinhaComandoInvalida, ""},
      {"da pasta de log, a própria pasta", inst.Caminho("log"),
       ComNome({"-d1219", "-d."}, "log_1220.dat"), kSaidaLinhaComandoInvalida, ""},
      {"da pasta conv de outra instalação", outra.PastaPrograma(),
       ComNome({"-d1219", log}, "log_1220.dat"), kSaidaLinhaComandoInvalida, ""},
      {"uma cópia de um log fora das instalações", fora,
       ComNome({"-d1219", "-d" + copias}, "log_1220.dat"), kSaidaLinhaComandoInvalida, ""},
      {"a mesma cópia com outro nome", inst.PastaPrograma(),
       ComNome({"-d1219", "-d" + copias}, "backup.bin"), kSaidaLinhaComandoInvalida, ""},
      // Continuam valendo: de fora não há logs (1), da pasta conv o dia é convertido (0).
      {"de fora, o nome padrão na pasta de log",
       fora,
       {"-d1219", log, "-xs"},
       kSaidaNadaConvertido,
       ""},
      {"da pasta conv, o nome padrão na pasta de log",
       inst.PastaPrograma(),
       {"-d1219", log, "-xs"},
       kSaidaSucesso,
       inst.Caminho("log/log_1219.txt")},
      {"um arquivo de registros inteiros sem cabeçalho de log", inst.PastaPrograma(),
       ComNome({"-d1219", Saida()}, "relatorio.txt"), kSaidaSucesso,
       inst.Caminho("saida/relatorio.txt")},
  };
#ifndef _WIN32
  fs::create_directory_symlink(inst.Caminho("log"), fs::path(fora) / "atalho");
  casos.push_back({"um atalho para a pasta de log", fora,
                   ComNome({"-d1219", "-d" + (fs::path(fora) / "atalho").string()}, "log_1220.001"),
                   kSaidaLinhaComandoInvalida, ""});
  // A pasta de log da outra instalação é um atalho para outro disco: o caminho final não passa
  // por pasta "log" nenhuma, o caminho escrito passa.
  const fs::path logs_reais = fs::path(fora) / "disco" / "logs";
  fs::create_directories(logs_reais);
  fs::remove(outra.Caminho("log"));
  fs::create_directory_symlink(logs_reais, outra.Caminho("log"));
  casos.push_back({"a pasta de log de outra instalação é um atalho", fora,
                   ComNome({"-d1219", "-d" + outra.Caminho("log")}, "log_1221.005"),
                   kSaidaLinhaComandoInvalida, ""});
#endif
  const auto foto = [&] {
    std::map<std::string, std::string> tudo = FotoDaInstalacao();
    for (const std::string& raiz : {fora, outra.Raiz()}) tudo.merge(FotoDosArquivos(raiz));
    return tudo;
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    const auto antes = foto();

    const ExecucaoQuiramo r = ExecutaQuiramo(caso.pasta_atual, caso.args);

    ASSERT_TRUE(r.terminou);
    EXPECT_EQ(r.codigo, caso.codigo) << r.erro;
    EXPECT_EQ(Contem(r.erro, "seria gravado sobre um arquivo da instala\xe7\xe3o"),
              caso.codigo == kSaidaLinhaComandoInvalida)
        << r.erro;
    auto depois = foto();
    if (!caso.criado.empty()) {
      EXPECT_EQ(NsusDoConvertido(caso.criado), Nsus(100001, 2));
      depois.erase(caso.criado);
      fs::remove(caso.criado);
    }
    EXPECT_EQ(depois, antes);
  }
}

TEST_F(DestinoProtegidoTeste, AtalhoParaUmLogERecusado) {
#ifdef _WIN32
  GTEST_SKIP() << "atalhos simbólicos pedem privilégio no Windows";
#else
  // Both links have harmless .txt names inside the output folder. Only following them shows that
  // writing there would replace log_1220.dat.
  fs::create_symlink(inst.Caminho("log/log_1220.dat"), inst.Caminho("saida/atalho.txt"));
  fs::create_symlink(inst.Caminho("log/log_1220.dat"), inst.Caminho("saida/log_1219.txt"));
  // This has to come before the snapshot, because Configuracao.ini is part of it and the rewrite
  // would otherwise count as a change.
  GravaConfiguracao(inst.Caminho("saida"));
  const auto antes = FotoDaInstalacao();

  const ExecucaoQuiramo pelo_nome = Roda(ComNome({"-d1219", Saida()}, "atalho.txt"));
  // No modo configuração o nome padrão é o atalho: a culpa é da pasta de Configuracao.ini.
  const ExecucaoQuiramo pela_configuracao = Roda({"-d1219", "-CONFIG"});

  // The same target gives two different codes: the command line is at fault when it supplied the
  // name, the configuration when the default name fell on the link.
  EXPECT_EQ(pelo_nome.codigo, kSaidaLinhaComandoInvalida) << pelo_nome.erro;
  EXPECT_EQ(pela_configuracao.codigo, kSaidaConfiguracaoInvalida) << pela_configuracao.erro;
  EXPECT_TRUE(Contem(pela_configuracao.erro, "(um log do servidor TEF)")) << pela_configuracao.erro;
  EXPECT_EQ(FotoDaInstalacao(), antes);
  // The links lie outside the snapshot, so this confirms that the link was not swapped for a
  // regular file.
  EXPECT_TRUE(fs::is_symlink(inst.Caminho("saida/atalho.txt")));
#endif
}

TEST_F(DestinoProtegidoTeste, PastaDeSaidaVaziaNaConfiguracaoNuncaGravaNaRaiz) {
  GravaConfiguracao("");
  // An empty folder joined to "/log_1220.txt" would land in the root of the machine running the
  // test. A file already there proves nothing, so its absence is checked only when it was absent
  // before.
  const bool ja_havia = fs::exists("/log_1220.txt");
  const auto antes = FotoDaInstalacao();

  const ExecucaoQuiramo r = Roda({"-d1220", "-CONFIG"});

  EXPECT_EQ(r.codigo, kSaidaConfiguracaoInvalida) << r.erro;
  EXPECT_TRUE(Contem(r.erro, "a chave PathArqDestino de [" +
                                 inst.Caminho("config/Configuracao.ini") + "] est\xe1 vazia"))
      << r.erro;
  EXPECT_EQ(FotoDaInstalacao(), antes);
  if (!ja_havia) {
    EXPECT_FALSE(fs::exists("/log_1220.txt"));
  }
}

TEST_F(DestinoProtegidoTeste, NomesQueNaoSaoDaInstalacaoContinuamConvertendo) {
  inst.CriaPasta("saida/sub");

  const ExecucaoQuiramo na_subpasta = Roda(ComNome({"-d1219", Saida()}, "sub/dia.txt"));
  const ExecucaoQuiramo na_pasta_de_log = Roda({"-d1220", "-d" + inst.Caminho("log"), "-xs"});

  EXPECT_EQ(na_subpasta.codigo, kSaidaSucesso) << na_subpasta.erro;
  // Only log_1219.dat holds day 1219, so exactly its two NSUs, 100001 and 100002, are expected.
  // Day 1220 also brings in the company folder, after the main one.
  EXPECT_EQ(NsusDoConvertido(inst.Caminho("saida/sub/dia.txt")), Nsus(100001, 2));
  EXPECT_EQ(na_pasta_de_log.codigo, kSaidaSucesso) << na_pasta_de_log.erro;
  // Na ordem das listagens do Windows o numerado vem antes do DAT.
  EXPECT_EQ(NsusDoConvertido(inst.Caminho("log/log_1220.txt")),
            Junta({Nsus(300001, 2), Nsus(200001, 3), Nsus(400001, 2)}));
}

// Gravado na pasta de log, o arquivo convertido casa com "log_MMDD.*": num dia sem log ele não
// pode passar por um log achado, nem na conversão seguinte, que o acha lá do pedido anterior.
TEST_F(DestinoProtegidoTeste, ArquivoConvertidoNaPastaDeLogNaoContaComoLog) {
  const std::string log = "-d" + inst.Caminho("log");
  // The fixture has no log for day 1218, which makes this file the only match for log_1218.* when
  // the run starts.
  inst.GravaArquivo("log/log_1218.txt", "linha de um pedido anterior\r\n");

  const ExecucaoQuiramo r = Roda({"-d1218", log, "-xs"});

  EXPECT_EQ(r.codigo, kSaidaNadaConvertido) << r.erro;
  EXPECT_TRUE(Contem(r.erro, "Nenhum log [log_1218.*] foi achado")) << r.erro;
}

}  // namespace
}  // namespace quiramo::teste
