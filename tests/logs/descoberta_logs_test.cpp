// A verificação do ano de lançamento: que nomes de log têm data, que ano cada um recebe e a
// lista de datas da instalação.

#include "logs/descoberta_logs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/programa.h"
#include "support/instalacao.h"
#include "support/servicos_falsos.h"
#include "support/so_posix.h"

namespace quiramo::teste {
namespace {

// Creates an empty log and then sets its modification date, in that order because writing the file
// would renew the date. Noon UTC keeps the local calendar day equal to the one asked for in zones
// less than twelve hours away.
void GravaLogDe(const InstalacaoTeste& inst, const std::string& relativo, int ano, unsigned mes,
                unsigned dia) {
  using namespace std::chrono;
  inst.GravaArquivo(relativo, "");
  const sys_days data = year{ano} / month{mes} / day{dia};
  std::filesystem::last_write_time(inst.Caminho(relativo),
                                   file_clock::from_sys(sys_seconds{data + hours{12}}));
}

TEST(IsLeapYear, RegraGregoriana) {
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2026));
}

TEST(TrataArquivosDaLog, TiraOsNomesSemDataValida) {
  InstalacaoTeste inst;
  // Four digits must form a real month and day: 0431, 1300, 2001 and 0940 fail, as do names with a
  // letter or with three or five digits. The extension is not judged at this step, so log_1231.7zz
  // stays.
  const std::vector<std::string> nomes = {
      "log_0131.dat", "log_0229.001", "log_0231.dat", "log_0431.dat",  "log_0000.dat",
      "log_1300.dat", "log_09a4.dat", "log_914.dat",  "log_09140.dat", "log_1231.7zz",
      "log_0930.dat", "log_2001.dat", "log_0940.dat",
  };
  // 2024 is a leap year, so log_0229.001 survives, while log_0229.dat, dated 2025 below, is
  // removed.
  for (const std::string& nome : nomes) GravaLogDe(inst, "log/" + nome, 2024, 6, 1);
  // O 29 de fevereiro depende do ano do próprio arquivo.
  GravaLogDe(inst, "log/log_0229.dat", 2025, 6, 1);

  std::vector<std::string> lista = nomes;
  lista.push_back("log_0229.dat");
  // The list is edited in place and the names that stay keep their order.
  Trata_arquivos_da_log(inst.Caminho("log"), lista);

  EXPECT_EQ(lista, (std::vector<std::string>{"log_0131.dat", "log_0229.001", "log_1231.7zz",
                                             "log_0930.dat"}));
}

TEST(ListaLogsAno, SoOsPadroesDosLogs) {
  QUIRAMO_SO_POSIX(teste::kCaixa);
  InstalacaoTeste inst;
  for (const char* nome : {"log_0914.dat", "LOG_0915.DAT", "log_0914.001", "log_0914.799",
                           "log_0914.899", "log_0914.txt", "ext_0914.005", "log_0914"}) {
    inst.GravaArquivo(std::string("log/") + nome, "");
  }
  inst.CriaPasta("log/log_0915.dat");  // pasta não é log

  // The extension may be .dat in either case or a number such as 001 or 799, but not 899. The
  // order ignores case: by plain byte values LOG_0915.DAT would come first.
  EXPECT_EQ(
      ListaLogsAno(inst.Caminho("log")),
      (std::vector<std::string>{"log_0914.001", "log_0914.799", "log_0914.dat", "LOG_0915.DAT"}));
}

TEST(CorrigeAnoLog, VoltaUmAnoQuandoPassaDeNoventaDias) {
  ProgramaTeste t;
  // From 2 January to 2 April there are 29 + 28 + 31 + 2 = 90 days, which is still accepted; 3
  // April makes 91 and goes back to 2026. A day that does not exist gives no date at all.
  t.relogio.hoje = Data{2027, 1, 2};
  EXPECT_EQ(CorrigeAnoLog(t->servicos, "31/12/2027", 2027), "31/12/2026");
  EXPECT_EQ(CorrigeAnoLog(t->servicos, "02/04/2027", 2027), "02/04/2027");  // exatamente 90 dias
  EXPECT_EQ(CorrigeAnoLog(t->servicos, "03/04/2027", 2027), "03/04/2026");
  EXPECT_EQ(CorrigeAnoLog(t->servicos, "31/02/2027", 2027), std::nullopt);
}

class VerificaAnoTeste : public ::testing::Test {
 protected:
  VerificaAnoTeste() : t(inst) {
    // The default for this folder lies outside the test installation, so it is redirected before
    // any test runs.
    t->ref.caminhos.PastaEmpresasAno = inst.Caminho("empresas_ano");
    inst.CriaPasta("empresas_ano");
  }
  InstalacaoTeste inst;
  ProgramaTeste t;
};

TEST_F(VerificaAnoTeste, DatasDaPastaDeLogEDasEmpresasSemRepetirAsDasEmpresas) {
  t.relogio.hoje = Data{2027, 1, 2};
  GravaLogDe(inst, "log/log_0914.001", 2026, 9, 15);
  GravaLogDe(inst, "log/log_0914.dat", 2026, 9, 14);
  GravaLogDe(inst, "log/log_1231.dat", 2027, 1, 2);  // o ano novo pegou o log de dezembro
  GravaLogDe(inst, "log/log_0231.dat", 2026, 3, 1);
  GravaLogDe(inst, "empresas_ano/00000001/log_0914.dat", 2026, 9, 14);
  GravaLogDe(inst, "empresas_ano/00000002/log_0914.dat", 2026, 9, 14);
  GravaLogDe(inst, "empresas_ano/00000002/log_0102.dat", 2027, 1, 2);
  GravaLogDe(inst, "empresas_ano/00000003/log_0102.dat", 2027, 1, 2);
  inst.GravaArquivo("empresas_ano/log_0101.dat", "");  // arquivo solto, não é pasta

  // The two September logs of the log folder both stay, since repeats inside that folder are kept,
  // and the day comes from the name even for the file modified on the 15th. 31/12 falls back to
  // 2026, and 0231 is dropped. From the companies only 02/01/2027 is new, and it enters once
  // although two folders have it.
  EXPECT_EQ(VerificaAnoLancamento(t->ref, t->servicos),
            (std::vector<std::string>{"14/09/2026", "14/09/2026", "31/12/2026", "02/01/2027"}));
}

TEST_F(VerificaAnoTeste, SoOsLogsDaPastaSemPastasDeEmpresa) {
  // A companies folder that does not exist counts as having no companies, not as an error.
  t->ref.caminhos.PastaEmpresasAno = inst.Caminho("nao_existe");
  GravaLogDe(inst, "log/log_0914.dat", 2026, 9, 14);

  EXPECT_EQ(VerificaAnoLancamento(t->ref, t->servicos), (std::vector<std::string>{"14/09/2026"}));
}

}  // namespace
}  // namespace quiramo::teste
