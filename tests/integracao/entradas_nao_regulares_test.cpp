// Filas, soquetes e dispositivos com o nome de um arquivo da instalação ou do arquivo convertido,
// pelo executável, como um agendador o chama: cada pedido termina em segundos com o seu código,
// diz o que achou e não muda nada da instalação. Um pedido preso numa fila obedece ao SIGTERM.

#ifndef _WIN32

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "../app/apoio_app.h"
#include "../app/apoio_seguranca.h"
#include "app/codigos_saida.h"
#include "support/entradas_nao_regulares.h"

namespace quiramo::teste {
namespace {

namespace fs = std::filesystem;

// Um pedido que hoje trava ou gira para sempre é morto depois disso, e o teste falha.
constexpr int kLimiteSegundos = 30;

// A instalação fora da pasta de saída, entrada por entrada (tipo e conteúdo).
struct FotoInstalacao {
  std::map<std::string, std::string> tipos;
  std::map<std::string, std::string> conteudos;

  static FotoInstalacao De(const InstalacaoTeste& inst) {
    FotoInstalacao foto{TiposDasEntradas(inst.Raiz()), FotoDosArquivos(inst.Raiz())};
    const std::string saida = inst.Caminho("saida");
    for (auto* mapa : {&foto.tipos, &foto.conteudos}) {
      std::erase_if(*mapa, [&](const auto& par) { return par.first.rfind(saida, 0) == 0; });
    }
    return foto;
  }
  bool operator==(const FotoInstalacao&) const = default;
};

// Lê uma fila até o fim numa linha de execução própria. A abertura de quem lê espera quem grave:
// Termina a solta quando o programa nunca abriu a fila, para que o teste não fique preso nela.
class LeitorDeFila {
 public:
  explicit LeitorDeFila(std::string caminho)
      : caminho_(std::move(caminho)), linha_([this] { Le(); }) {}
  ~LeitorDeFila() {
    if (linha_.joinable()) Termina();
  }
  LeitorDeFila(const LeitorDeFila&) = delete;
  LeitorDeFila& operator=(const LeitorDeFila&) = delete;

  std::string Termina() {
    const int solta = ::open(caminho_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (solta >= 0) ::close(solta);
    linha_.join();
    return recebido_;
  }

 private:
  void Le() {
    const int fd = ::open(caminho_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    char bloco[8192];
    for (ssize_t n; (n = ::read(fd, bloco, sizeof bloco)) > 0;) {
      recebido_.append(bloco, static_cast<std::size_t>(n));
    }
    ::close(fd);
  }

  std::string caminho_;
  std::string recebido_;
  std::thread linha_;
};

std::size_t Linhas(const std::string& texto) {
  return static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n'));
}

struct CasoEspecial {
  const char* nome;
  // Põe a entrada especial na instalação; devolve false quando o sistema não deixa (sem
  // privilégio para criar um dispositivo).
  std::function<bool(const InstalacaoTeste&)> prepara;
  std::vector<std::string> args;  // "SAIDA" vira a pasta de saída, "LOG" a pasta de log
  int codigo;
  std::string mensagem;  // um pedaço da saída de erro, com "RAIZ" no lugar da instalação
  // Quando o arquivo convertido é uma fila: quantas linhas o leitor recebe.
  int linhas_na_fila = -1;
};

std::ostream& operator<<(std::ostream& saida, const CasoEspecial& caso) {
  return saida << caso.nome;
}

bool DoisRegistros(const InstalacaoTeste& inst) {
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  return true;
}

const std::vector<std::string> kDia = {"-d0914", "-dSAIDA", "-xs"};

const CasoEspecial kCasos[] = {
    {"fila_como_log_do_dia",
     [](const InstalacaoTeste& inst) { return CriaFila(inst.Caminho("log/log_0914.dat")); }, kDia,
     kSaidaPedidoAbandonado,
     "O log [RAIZlog/log_0914.dat] n\xe3o p\xf4"
     "de ser aberto."},
    {"fila_como_log_numerado",
     [](const InstalacaoTeste& inst) {
       return DoisRegistros(inst) && CriaFila(inst.Caminho("log/log_0914.001"));
     },
     kDia, kSaidaPedidoAbandonado,
     "O log [RAIZlog/log_0914.001] n\xe3o p\xf4"
     "de ser aberto."},
    {"zero_como_log_numerado",
     [](const InstalacaoTeste& inst) {
       return DoisRegistros(inst) && CriaAtalho("/dev/zero", inst.Caminho("log/log_0914.006"));
     },
     kDia, kSaidaPedidoAbandonado,
     "O log [RAIZlog/log_0914.006] n\xe3o p\xf4"
     "de ser aberto."},
    {"urandom_como_log_do_dia",
     [](const InstalacaoTeste& inst) {
       return CriaAtalho("/dev/urandom", inst.Caminho("log/log_0914.dat"));
     },
     kDia, kSaidaPedidoAbandonado,
     "O log [RAIZlog/log_0914.dat] n\xe3o p\xf4"
     "de ser aberto."},
    {"soquete_como_log_de_empresa",
     [](const InstalacaoTeste& inst) {
       inst.CriaPasta("log/empresas/00000002");
       return DoisRegistros(inst) &&
              CriaSoquete(inst.Caminho("log/empresas/00000002/log_0914.dat"));
     },
     kDia, kSaidaPedidoAbandonado,
     "O log [RAIZlog/empresas/00000002/log_0914.dat] n\xe3o p\xf4"
     "de ser aberto."},
    {"fila_no_resumo",
     [](const InstalacaoTeste& inst) { return CriaFila(inst.Caminho("log/log_0914.dat")); },
     {"--resumo", "0914", "-n"},
     kSaidaPedidoAbandonado,
     "Resumo interrompido: O log [RAIZlog/log_0914.dat] n\xe3o p\xf4"
     "de ser aberto."},
    {"fila_no_inspetor",
     [](const InstalacaoTeste& inst) { return CriaFila(inst.Caminho("log/log_0914.dat")); },
     {"--explica", "LOG/log_0914.dat", "1", "-n"},
     kSaidaLinhaComandoInvalida,
     "O log [RAIZlog/log_0914.dat] n\xe3o existe ou n\xe3o abre."},
    // Um arquivo de extensão que não é arquivo comum vale como ausente: a linha sai sem o que
    // ele daria, e a conversão segue.
    {"zero_como_arquivo_de_extensao",
     [](const InstalacaoTeste& inst) {
       inst.GravaLogPadrao("log/log_0914.dat",
                           {RegistroPadrao().cod_rede(5), RegistroPadrao().cod_rede(5)});
       return CriaAtalho("/dev/zero", inst.Caminho("log/ext_0914.005"));
     },
     kDia, kSaidaSucesso, ""},
    {"fila_como_ini_de_referencia",
     [](const InstalacaoTeste& inst) {
       return DoisRegistros(inst) && CriaFila(inst.Caminho("config/CLUBCARD.INI"));
     },
     kDia, kSaidaSucesso,
     "[RAIZconfig/CLUBCARD.INI] n\xe3o p\xf4"
     "de ser lido"},
    {"fila_como_configuracao",
     [](const InstalacaoTeste& inst) {
       return DoisRegistros(inst) && CriaFila(inst.Caminho("config/Configuracao.ini"));
     },
     {"-d0914", "-CONFIG"},
     kSaidaNadaConvertido,
     "N\xe3o foi encontrado o arquivo [RAIZconfig/Configuracao.ini]."},
    // O arquivo convertido é uma fila que alguém lê: as linhas chegam a ele, e o pedido é um
    // sucesso, não "ficou vazio e foi apagado".
    {"fila_como_arquivo_convertido",
     [](const InstalacaoTeste& inst) {
       inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 3));
       return CriaFila(inst.Caminho("saida/log_0914.txt"));
     },
     kDia, kSaidaSucesso, "", 3},
    {"dispositivo_nulo_como_arquivo_convertido",
     [](const InstalacaoTeste& inst) {
       return DoisRegistros(inst) && ::mknod(inst.Caminho("saida/log_0914.txt").c_str(),
                                             S_IFCHR | 0666, makedev(1, 3)) == 0;
     },
     kDia, kSaidaSucesso, ""},
};

class EntradaEspecialTeste : public ::testing::TestWithParam<CasoEspecial> {
 protected:
  EntradaEspecialTeste() { inst.CriaPasta("saida"); }

  std::string Troca(std::string texto) const {
    const std::pair<std::string, std::string> trocas[] = {
        {"SAIDA", inst.Caminho("saida")}, {"LOG", inst.Caminho("log")}, {"RAIZ", inst.Raiz()}};
    for (const auto& [de, para] : trocas) {
      for (std::size_t pos; (pos = texto.find(de)) != std::string::npos;) {
        texto.replace(pos, de.size(), para);
      }
    }
    return texto;
  }

  InstalacaoTeste inst;
};

TEST_P(EntradaEspecialTeste, TerminaLogoComOCodigoENaoMudaAInstalacao) {
  const CasoEspecial& caso = GetParam();
  if (!caso.prepara(inst)) GTEST_SKIP() << "o sistema não deixa criar a entrada";
  std::vector<std::string> args;
  for (const std::string& arg : caso.args) args.push_back(Troca(arg));
  const FotoInstalacao antes = FotoInstalacao::De(inst);

  std::optional<LeitorDeFila> leitor;
  if (caso.linhas_na_fila >= 0) leitor.emplace(inst.Caminho("saida/log_0914.txt"));
  const auto inicio = std::chrono::steady_clock::now();
  const ExecucaoQuiramo r = ExecutaQuiramo(inst.PastaPrograma(), args, kLimiteSegundos);
  const auto duracao = std::chrono::steady_clock::now() - inicio;

  ASSERT_TRUE(r.terminou) << "preso por " << kLimiteSegundos << " segundos";
  // As três tentativas de abrir um log (dois segundos depois de cada uma) são a espera mais
  // longa que um pedido destes tem.
  EXPECT_LT(duracao, std::chrono::seconds(15));
  EXPECT_EQ(r.codigo, caso.codigo) << r.erro;
  if (!caso.mensagem.empty()) {
    EXPECT_TRUE(Contem(r.erro, Troca(caso.mensagem))) << r.erro;
  }
  if (leitor) {
    EXPECT_EQ(Linhas(leitor->Termina()), static_cast<std::size_t>(caso.linhas_na_fila));
    // Só a linha do fim, que diz quantas linhas a fila recebeu.
    EXPECT_EQ(r.erro, "Quiramo: Arquivo [" + inst.Caminho("saida/log_0914.txt") + "] gravado: " +
                          std::to_string(caso.linhas_na_fila) + " linhas; 1 log lido, " +
                          std::to_string(caso.linhas_na_fila) + " registros, 0 descartados.\n");
  }
  EXPECT_TRUE(FotoInstalacao::De(inst) == antes);
  // Nada de temporário nem de trava para trás na pasta de saída.
  for (const auto& entrada : fs::directory_iterator(inst.Caminho("saida"))) {
    EXPECT_NE(entrada.path().filename().string().front(), '.') << entrada.path();
  }
}

INSTANTIATE_TEST_SUITE_P(Entradas, EntradaEspecialTeste, ::testing::ValuesIn(kCasos),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A fila de saída do pedido enquanto ele está preso nela.
class FilaDeSaidaPresaTeste : public ::testing::Test {
 protected:
  FilaDeSaidaPresaTeste() {
    inst.CriaPasta("saida");
    EXPECT_TRUE(CriaFila(Fila()));
  }
  std::string Fila() const { return inst.Caminho("saida/log_0914.txt"); }
  std::string Trava() const { return inst.Caminho("saida/.log_0914.txt.trava"); }
  std::vector<std::string> Args() const { return {"-d0914", "-d" + inst.Caminho("saida"), "-xs"}; }

  // Espera (sem passar de alguns segundos) até `pronto` responder true.
  static bool Aguarda(const std::function<bool()>& pronto) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(kLimiteSegundos);
    while (!pronto()) {
      if (std::chrono::steady_clock::now() > limite) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  void ConfereInterrompido(ProcessoQuiramo& processo, bool erro_fechado) {
    processo.Sinaliza(SIGTERM);
    const auto inicio = std::chrono::steady_clock::now();
    const ExecucaoQuiramo r = processo.Espera(kLimiteSegundos);
    ASSERT_TRUE(r.terminou) << "o SIGTERM não tirou o pedido da fila";
    EXPECT_EQ(processo.SinalQueMatou(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(3));
    EXPECT_EQ(r.codigo, kSaidaInterrompido) << r.erro;
    if (!erro_fechado) {
      EXPECT_TRUE(Contem(r.erro, "[" + Fila() + "] ficou como estava.")) << r.erro;
    }
    EXPECT_FALSE(fs::exists(Trava()));
    EXPECT_TRUE(fs::is_fifo(Fila()));
  }

  InstalacaoTeste inst;
};

// O processo dorme (Linux: o estado em /proc/<pid>/stat), e não está mais preparando o pedido.
bool Dormindo(int pid) {
  std::ifstream estado("/proc/" + std::to_string(pid) + "/stat");
  std::string linha;
  std::getline(estado, linha);
  const std::size_t fim_do_nome = linha.rfind(')');
  return fim_do_nome != std::string::npos && linha.size() > fim_do_nome + 2 &&
         linha[fim_do_nome + 2] == 'S';
}

// Ninguém abriu a fila para ler: o pedido espera o leitor, e o SIGTERM o tira dali com 6.
TEST_F(FilaDeSaidaPresaTeste, SemLeitorOSigtermEncerraComSeis) {
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  for (const bool erro_fechado : {false, true}) {
    SCOPED_TRACE(erro_fechado ? "saída de erro fechada" : "saída de erro num arquivo");
    ProcessoQuiramo processo(inst.PastaPrograma(), Args(), false, erro_fechado);
    // Com a trava na mão e dormindo, ele está na espera pelo leitor.
    ASSERT_TRUE(Aguarda([&] { return fs::exists(Trava()) && Dormindo(processo.Pid()); }));
    ConfereInterrompido(processo, erro_fechado);
  }
}

// O leitor abriu a fila e parou de ler: o pedido enche o pipe e fica preso na gravação, e o
// SIGTERM o tira dali com 6, também com a saída de erro fechada (a mensagem da interrupção não
// pode matá-lo antes de soltar a trava).
TEST_F(FilaDeSaidaPresaTeste, LeitorParadoOSigtermEncerraComSeis) {
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 4000));
  for (const bool erro_fechado : {false, true}) {
    SCOPED_TRACE(erro_fechado ? "saída de erro fechada" : "saída de erro num arquivo");
    const int leitura = ::open(Fila().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(leitura, 0);
    ProcessoQuiramo processo(inst.PastaPrograma(), Args(), false, erro_fechado);
    const int capacidade = ::fcntl(leitura, F_GETPIPE_SZ);
    ASSERT_TRUE(Aguarda([&] {
      int no_pipe = 0;
      return ::ioctl(leitura, FIONREAD, &no_pipe) == 0 && no_pipe >= capacidade;
    })) << "o pipe nunca encheu";
    ConfereInterrompido(processo, erro_fechado);
    ::close(leitura);
  }
}

// O leitor sai no meio: a gravação falha (não um SIGPIPE que mata o processo) e o pedido diz.
TEST_F(FilaDeSaidaPresaTeste, LeitorQueSaiNoMeioEFalhaDeGravacao) {
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 4000));
  const int leitura = ::open(Fila().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(leitura, 0);
  ProcessoQuiramo processo(inst.PastaPrograma(), Args());
  const int capacidade = ::fcntl(leitura, F_GETPIPE_SZ);
  ASSERT_TRUE(Aguarda([&] {
    int no_pipe = 0;
    return ::ioctl(leitura, FIONREAD, &no_pipe) == 0 && no_pipe >= capacidade;
  }));
  ::close(leitura);
  const ExecucaoQuiramo r = processo.Espera(kLimiteSegundos);
  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(processo.SinalQueMatou(), 0);
  EXPECT_EQ(r.codigo, kSaidaArquivoNaoCriado) << r.erro;
  EXPECT_TRUE(Contem(r.erro, "Problemas ao gravar no arquivo [" + Fila() + "].")) << r.erro;
  EXPECT_FALSE(fs::exists(Trava()));
}

// Quem chamou fechou a saída de erro (um agendador que desistiu de ler): o aviso do fim não
// derruba o pedido depois de o arquivo estar no lugar, e a trava não fica para trás.
TEST(SaidaDeErroFechada, AvisoNoFimNaoMudaODesfecho) {
  InstalacaoTeste inst;
  inst.CriaPasta("saida");
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  inst.GravaArquivo("log/log_0914.003", std::string(637, 'x'));  // o aviso do log numerado
  ProcessoQuiramo processo(inst.PastaPrograma(), {"-d0914", "-d" + inst.Caminho("saida"), "-xs"},
                           false, true);
  const ExecucaoQuiramo r = processo.Espera(kLimiteSegundos);
  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(processo.SinalQueMatou(), 0);
  EXPECT_EQ(r.codigo, kSaidaSucesso);
  EXPECT_EQ(NsusDoConvertido(inst.Caminho("saida/log_0914.txt")), Nsus(100001, 2));
  EXPECT_FALSE(fs::exists(inst.Caminho("saida/.log_0914.txt.trava")));
}

}  // namespace
}  // namespace quiramo::teste

#endif  // !_WIN32
