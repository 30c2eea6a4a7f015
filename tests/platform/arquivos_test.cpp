#include "platform/arquivos.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "pasta_atual_teste.h"
#include "platform/arquivo_ini.h"
#include "support/bytes_padrao.h"
#include "support/entradas_nao_regulares.h"
#include "support/instalacao.h"
#include "support/so_posix.h"

namespace quiramo {
namespace {

using teste::BytesPadrao;

// Shrinks the string to the count that Arquivo::Le returned, so a short read shows up as a shorter
// string and a read at the end of the file as an empty one.
std::string Le(Arquivo& arquivo, std::size_t quantidade) {
  std::string bytes(quantidade, '\0');
  bytes.resize(arquivo.Le(bytes.data(), quantidade));
  return bytes;
}

// The optional returned by each opening is a temporary that dies before the function returns, so
// the probe leaves no lock behind. A mode other than the three named ones opens for reading and
// writing.
bool AbreCom(const std::string& modo, const std::string& caminho) {
  if (modo == "compartilhado") {
    return Arquivo::AbreLeitura(caminho, Compartilhamento::Compartilhado).has_value();
  }
  if (modo == "exclusivo") {
    return Arquivo::AbreLeitura(caminho, Compartilhamento::Exclusivo).has_value();
  }
  if (modo == "cria") return Arquivo::Cria(caminho).has_value();
  return Arquivo::AbreLeituraEscrita(caminho).has_value();
}

// Hands the open file to the caller, so the lock lasts as long as that object. The mode names must
// match those in AbreCom.
std::optional<Arquivo> Segura(const std::string& modo, const std::string& caminho) {
  if (modo == "compartilhado")
    return Arquivo::AbreLeitura(caminho, Compartilhamento::Compartilhado);
  if (modo == "exclusivo") return Arquivo::AbreLeitura(caminho, Compartilhamento::Exclusivo);
  if (modo == "cria") return Arquivo::Cria(caminho);
  return Arquivo::AbreLeituraEscrita(caminho);
}

class ArquivoTeste : public ::testing::Test {
 protected:
  teste::InstalacaoTeste inst;
};

TEST_F(ArquivoTeste, ModosDeCompartilhamentoNoMesmoProcesso) {
  struct Caso {
    const char* primeiro;
    const char* segundo;
    bool segundo_abre;
  };
  // Shared with shared is the only listed pair that may coexist. Cria and AbreLeituraEscrita take
  // no sharing argument and are expected to behave as exclusive, both when they hold the file and
  // when they come second.
  const Caso casos[] = {
      {"compartilhado", "compartilhado", true}, {"compartilhado", "exclusivo", false},
      {"compartilhado", "cria", false},         {"compartilhado", "leitura_escrita", false},
      {"exclusivo", "compartilhado", false},    {"exclusivo", "exclusivo", false},
      {"cria", "compartilhado", false},         {"leitura_escrita", "compartilhado", false},
  };
  const std::string caminho = inst.Caminho("log/log_0914.dat");
  for (const Caso& caso : casos) {
    // Written again on each round because a successful Cria in the round before, as holder or in
    // the final probe, leaves the file empty.
    inst.GravaArquivo("log/log_0914.dat", "conteudo");
    {
      std::optional<Arquivo> primeiro = Segura(caso.primeiro, caminho);
      ASSERT_TRUE(primeiro) << caso.primeiro;
      EXPECT_EQ(AbreCom(caso.segundo, caminho), caso.segundo_abre)
          << caso.primeiro << " depois " << caso.segundo;
    }
    // Uma abertura recusada não pode ter mexido no arquivo (Cria não esvazia o que é de outro).
    // Conferido depois de soltar: no Windows nem a leitura do teste abre o arquivo preso.
    if (std::string(caso.primeiro) != "cria") {
      EXPECT_EQ(inst.Le("log/log_0914.dat"), "conteudo") << caso.primeiro << " " << caso.segundo;
    }
    // Solto o primeiro, o segundo abre em qualquer modo.
    EXPECT_TRUE(AbreCom(caso.segundo, caminho)) << caso.segundo;
  }
}

TEST_F(ArquivoTeste, ATravaSaiComFechaComODestrutorEAoSerSubstituido) {
  inst.GravaArquivo("log/a.dat", "a");
  inst.GravaArquivo("log/b.dat", "b");
  const std::string a = inst.Caminho("log/a.dat");
  const std::string b = inst.Caminho("log/b.dat");

  std::optional<Arquivo> arquivo = Arquivo::AbreLeitura(a, Compartilhamento::Exclusivo);
  ASSERT_TRUE(arquivo);
  EXPECT_TRUE(arquivo->Fecha());
  EXPECT_FALSE(arquivo->Aberto());
  EXPECT_TRUE(arquivo->Fecha());  // fechar de novo não é erro
  EXPECT_TRUE(AbreCom("exclusivo", a));

  { auto preso = Arquivo::AbreLeitura(a, Compartilhamento::Exclusivo); }
  EXPECT_TRUE(AbreCom("exclusivo", a));

  Arquivo movido = std::move(*Arquivo::AbreLeitura(a, Compartilhamento::Exclusivo));
  EXPECT_FALSE(AbreCom("compartilhado", a));
  // Assigning over an open Arquivo has to close the old file as well as take the new one: a can be
  // opened again, b is now held, and Caminho follows to b.
  movido = std::move(*Arquivo::AbreLeitura(b, Compartilhamento::Exclusivo));
  EXPECT_TRUE(AbreCom("compartilhado", a));
  EXPECT_FALSE(AbreCom("compartilhado", b));
  EXPECT_EQ(movido.Caminho(), b);
}

// Com fork e flock; os modos de compartilhamento do Windows entre dois processos têm o seu
// teste em windows/platform_compartilhamento_test.cpp.
#ifndef _WIN32
// Um processo filho abre o arquivo no modo pedido, avisa por um pipe e só solta quando o pai
// manda; assim o pai testa o conflito entre processos de verdade.
class OutroProcesso {
 public:
  // Forks, and in the parent returns only after the child has reported, so Abriu is settled and
  // the lock, if obtained, is already held when the constructor ends. The caller needs no sleep or
  // retry.
  OutroProcesso(const std::string& caminho, Compartilhamento modo) {
    int pronto[2], soltar[2];
    if (::pipe(pronto) != 0 || ::pipe(soltar) != 0) std::abort();
    pid_ = ::fork();
    // The child leaves through _exit on every path, so it never returns into the test runner, runs
    // its exit handlers or flushes a copy of its buffered output.
    if (pid_ == 0) {
      ::close(pronto[0]);
      ::close(soltar[1]);
      std::optional<Arquivo> arquivo = Arquivo::AbreLeitura(caminho, modo);
      const char ok = arquivo ? '1' : '0';
      if (::write(pronto[1], &ok, 1) != 1) ::_exit(2);
      char c;
      // Blocks until the parent writes. A result of 0, meaning that the parent's end closed
      // without a byte, also lets the child finish; it can occur because the child closed its own
      // copy of soltar[1] above.
      if (::read(soltar[0], &c, 1) < 0) ::_exit(3);
      if (arquivo) arquivo->Fecha();
      ::_exit(0);
    }
    ::close(pronto[1]);
    ::close(soltar[0]);
    soltar_ = soltar[1];
    char ok = '0';
    // If the child dies before answering, read returns 0 instead of blocking, because the parent
    // has already closed its copy of pronto[1]; that counts as not opened.
    abriu_ = ::read(pronto[0], &ok, 1) == 1 && ok == '1';
    ::close(pronto[0]);
  }
  ~OutroProcesso() { Solta(); }

  bool Abriu() const { return abriu_; }
  // Manda o filho fechar o arquivo e espera que ele termine.
  int Solta() {
    // Makes Solta repeatable: after the first call pid_ is -1, so the destructor neither writes to
    // the closed pipe nor waits again, and the caller gets the saved status.
    if (pid_ <= 0) return status_;
    const char c = 'x';
    if (::write(soltar_, &c, 1) != 1) std::abort();
    ::close(soltar_);
    ::waitpid(pid_, &status_, 0);
    pid_ = -1;
    return status_;
  }

 private:
  pid_t pid_ = -1;
  int soltar_ = -1;
  int status_ = 0;
  bool abriu_ = false;
};

TEST_F(ArquivoTeste, OutroProcessoComOArquivoExclusivoImpedeAteSoltar) {
  inst.GravaArquivo("log/log_0914.dat", "x");
  const std::string caminho = inst.Caminho("log/log_0914.dat");
  OutroProcesso outro(caminho, Compartilhamento::Exclusivo);
  ASSERT_TRUE(outro.Abriu());
  EXPECT_FALSE(AbreCom("compartilhado", caminho));
  EXPECT_FALSE(AbreCom("exclusivo", caminho));
  const int status = outro.Solta();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(AbreCom("compartilhado", caminho));
  EXPECT_TRUE(AbreCom("exclusivo", caminho));
}

TEST_F(ArquivoTeste, OutroProcessoLendoCompartilhadoDeixaLerMasNaoTomarExclusivo) {
  inst.GravaArquivo("log/log_0914.dat", "x");
  const std::string caminho = inst.Caminho("log/log_0914.dat");
  OutroProcesso outro(caminho, Compartilhamento::Compartilhado);
  ASSERT_TRUE(outro.Abriu());
  EXPECT_TRUE(AbreCom("compartilhado", caminho));
  EXPECT_FALSE(AbreCom("exclusivo", caminho));
  outro.Solta();
  EXPECT_TRUE(AbreCom("exclusivo", caminho));

  // E o contrário: o filho não consegue o exclusivo enquanto este processo lê.
  auto lendo = Arquivo::AbreLeitura(caminho, Compartilhamento::Compartilhado);
  ASSERT_TRUE(lendo);
  OutroProcesso bloqueado(caminho, Compartilhamento::Exclusivo);
  EXPECT_FALSE(bloqueado.Abriu());
}

#endif  // !_WIN32

TEST_F(ArquivoTeste, LeituraSequencialAtravessaOBufferEEntregaOFinalParcial) {
  // 1000 registros de 214 bytes e um pedaço de 100: os limites de 64 KiB caem no meio de
  // registros, e o último pedido volta curto.
  const std::string bytes = BytesPadrao(1000 * 214 + 100);
  inst.GravaArquivo("log/log_0914.dat", bytes);
  auto arquivo =
      Arquivo::AbreLeitura(inst.Caminho("log/log_0914.dat"), Compartilhamento::Compartilhado);
  ASSERT_TRUE(arquivo);
  // 306 records fill 65484 bytes, so record 306, counted from zero, has 52 bytes before the 64 KiB
  // mark and 162 after it. It must still come out whole.
  for (std::size_t i = 0; i < 1000; ++i) {
    ASSERT_EQ(Le(*arquivo, 214), bytes.substr(i * 214, 214)) << "registro " << i;
  }
  EXPECT_EQ(Le(*arquivo, 214), bytes.substr(1000 * 214));
  EXPECT_EQ(Le(*arquivo, 214), "");
  EXPECT_EQ(arquivo->Tamanho(), bytes.size());
}

TEST_F(ArquivoTeste, PedidoMaiorQueOBufferDepoisDeUmPequeno) {
  const std::string bytes = BytesPadrao(300000);
  inst.GravaArquivo("log/grande.dat", bytes);
  auto arquivo =
      Arquivo::AbreLeitura(inst.Caminho("log/grande.dat"), Compartilhamento::Compartilhado);
  ASSERT_TRUE(arquivo);
  // The small read leaves data in the buffer, and the large one has to use that up before going on
  // from the disk. The offsets add up: 565 + 200000 = 200565, another 565 makes 201130, and the
  // last request gets the remaining 98870 bytes.
  EXPECT_EQ(Le(*arquivo, 565), bytes.substr(0, 565));
  EXPECT_EQ(Le(*arquivo, 200000), bytes.substr(565, 200000));
  EXPECT_EQ(Le(*arquivo, 565), bytes.substr(200565, 565));
  EXPECT_EQ(Le(*arquivo, 1000000), bytes.substr(201130));
}

TEST_F(ArquivoTeste, PosicionaDescartaOQueOBufferJaTinha) {
  const std::string bytes = BytesPadrao(150000);
  inst.GravaArquivo("log/log_0914.dat", bytes);
  auto arquivo =
      Arquivo::AbreLeitura(inst.Caminho("log/log_0914.dat"), Compartilhamento::Compartilhado);
  ASSERT_TRUE(arquivo);
  EXPECT_EQ(Le(*arquivo, 10), bytes.substr(0, 10));
  // Offset 70000 lies beyond the first 64 KiB and 5 lies behind the current position, so both
  // directions are tried.
  ASSERT_TRUE(arquivo->Posiciona(70000));
  EXPECT_EQ(Le(*arquivo, 214), bytes.substr(70000, 214));
  ASSERT_TRUE(arquivo->Posiciona(5));
  EXPECT_EQ(Le(*arquivo, 5), bytes.substr(5, 5));
  ASSERT_TRUE(arquivo->Posiciona(bytes.size() + 10));
  EXPECT_EQ(Le(*arquivo, 5), "");
}

TEST_F(ArquivoTeste, GravacaoComBufferChegaAoDiscoNaOrdemEContaNoTamanho) {
  auto arquivo = Arquivo::Cria(inst.Caminho("saida.txt"));
  ASSERT_TRUE(arquivo);
  std::string esperado;
  for (int i = 0; i < 5000; ++i) {
    const std::string linha = "linha " + std::to_string(i) + "\r\n";
    ASSERT_TRUE(arquivo->Escreve(linha));
    esperado += linha;
  }
  ASSERT_TRUE(arquivo->Escreve(BytesPadrao(100000)));  // maior que o buffer, direto ao disco
  esperado += BytesPadrao(100000);
  ASSERT_TRUE(arquivo->Escreve("fim"));
  esperado += "fim";
  // Checked before Fecha, so Tamanho has to include bytes that may still be in the buffer: 58890
  // for the lines, 100000 for the block and 3 for the ending make 158893.
  EXPECT_EQ(arquivo->Tamanho(), esperado.size());
  EXPECT_TRUE(arquivo->Fecha());
  EXPECT_EQ(inst.Le("saida.txt"), esperado);
}

TEST_F(ArquivoTeste, LeituraEGravacaoNoMesmoArquivoNaoSeAtropelam) {
  inst.GravaArquivo("dados.bin", "0123456789");
  auto arquivo = Arquivo::AbreLeituraEscrita(inst.Caminho("dados.bin"));
  ASSERT_TRUE(arquivo);
  EXPECT_EQ(Le(*arquivo, 3), "012");
  // A leitura antecipada adiantou o disco; a gravação tem de cair logo depois do que se leu.
  ASSERT_TRUE(arquivo->Escreve("ab"));
  // "ab" replaced the bytes at offsets 3 and 4, so reading goes on at 5 without a call to
  // Posiciona in between.
  EXPECT_EQ(Le(*arquivo, 2), "56");
  ASSERT_TRUE(arquivo->Posiciona(0));
  EXPECT_EQ(Le(*arquivo, 20), "012ab56789");
  ASSERT_TRUE(arquivo->Posiciona(10));
  ASSERT_TRUE(arquivo->Escreve("XYZ"));
  EXPECT_EQ(arquivo->Tamanho(), 13u);
  ASSERT_TRUE(arquivo->Posiciona(8));
  EXPECT_EQ(Le(*arquivo, 20), "89XYZ");
  EXPECT_TRUE(arquivo->Fecha());
  EXPECT_EQ(inst.Le("dados.bin"), "012ab56789XYZ");
}

#ifndef _WIN32
// Um dispositivo "full" (1,7) próprio, na pasta do teste: recusa toda gravação com ENOSPC como
// /dev/full, mas nenhum outro programa de testes o trava ao mesmo tempo (Cria pede trava
// exclusiva, e /dev/full é um só para todos os testes que rodam em paralelo).
TEST(ArquivoGravacao, FalhaDeGravacaoApareceEmEscreveEFecha) {
  const teste::InstalacaoTeste inst;
  const std::string cheio = inst.Caminho("cheio");
  if (::mknod(cheio.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
    GTEST_SKIP() << "sem permissão para criar dispositivo";
  }
  {
    auto arquivo = Arquivo::Cria(cheio);
    ASSERT_TRUE(arquivo);
    EXPECT_TRUE(arquivo->Escreve("pouco"));  // ainda no buffer
    // The write was accepted into the buffer, so the device's refusal first surfaces when Fecha
    // pushes it out; callers that ignore this result miss the loss.
    EXPECT_FALSE(arquivo->Fecha());
  }
  {
    auto arquivo = Arquivo::Cria(cheio);
    ASSERT_TRUE(arquivo);
    bool falhou = false;
    // Offers up to 200000 bytes, enough to force writes to the device, and stops at the first
    // refusal. From then on the failure sticks: even a short text is refused, and Fecha reports it
    // too.
    for (int i = 0; i < 2000 && !falhou; ++i) falhou = !arquivo->Escreve(std::string(100, 'x'));
    EXPECT_TRUE(falhou);
    EXPECT_FALSE(arquivo->Escreve("depois da falha"));
    EXPECT_FALSE(arquivo->Fecha());
  }
}

#endif  // !_WIN32

TEST_F(ArquivoTeste, CriaEsvaziaEReaproveitaONomeEmOutraCaixa) {
  QUIRAMO_SO_POSIX(teste::kCaixa);
  inst.GravaArquivo("LST/Saida.TXT", "conteudo antigo");
  auto arquivo = Arquivo::Cria(inst.Caminho("lst/SAIDA.txt"));
  ASSERT_TRUE(arquivo);
  // Caminho gives the name found on disk, not the spelling requested: the old file is emptied and
  // reused instead of a second one appearing that differs only in case.
  EXPECT_EQ(arquivo->Caminho(), inst.Caminho("LST/Saida.TXT"));
  EXPECT_EQ(arquivo->Tamanho(), 0u);
  ASSERT_TRUE(arquivo->Escreve("novo"));
  ASSERT_TRUE(arquivo->Fecha());
  EXPECT_EQ(inst.Le("LST/Saida.TXT"), "novo");
  EXPECT_FALSE(inst.Existe("LST/SAIDA.txt"));

  auto outro = Arquivo::Cria(inst.Caminho("lst/Outro.txt"));
  ASSERT_TRUE(outro);
  EXPECT_EQ(outro->Caminho(), inst.Caminho("LST/Outro.txt"));
}

TEST_F(ArquivoTeste, AberturasQueNaoPodemDarCerto) {
  inst.CriaPasta("log/pasta");
  EXPECT_FALSE(Arquivo::AbreLeitura(inst.Caminho("log/nada.dat"), Compartilhamento::Compartilhado));
  EXPECT_FALSE(Arquivo::AbreLeitura(inst.Caminho("log/pasta"), Compartilhamento::Compartilhado));
  EXPECT_FALSE(Arquivo::AbreLeituraEscrita(inst.Caminho("log/nada.dat")));
  EXPECT_FALSE(Arquivo::Cria(inst.Caminho("nao_existe/saida.txt")));
  EXPECT_FALSE(Arquivo::Cria(inst.Caminho("log/pasta")));
  EXPECT_FALSE(inst.Existe("log/nada.dat"));

  Arquivo fechado;
  char byte;
  EXPECT_FALSE(fechado.Aberto());
  EXPECT_EQ(fechado.Le(&byte, 1), 0u);
  EXPECT_FALSE(fechado.Escreve("x"));
  EXPECT_FALSE(fechado.Tamanho());
  EXPECT_EQ(fechado.Caminho(), "");
}

#ifndef _WIN32
// Uma fila, um soquete ou um atalho para um dispositivo com o nome de um log ou de um INI não
// abrem em modo de leitura nenhum, e nenhum deles prende quem abre: sem escritor, uma fila aberta
// do jeito comum esperaria para sempre, e /dev/zero daria zeros sem fim. O alarme derruba o teste
// em vez de deixá-lo preso.
TEST_F(ArquivoTeste, SoArquivoComumAbreParaLer) {
  ASSERT_TRUE(teste::CriaFila(inst.Caminho("log/log_0914.dat")));
  ASSERT_TRUE(teste::CriaSoquete(inst.Caminho("log/log_0914.001")));
  ASSERT_TRUE(teste::CriaAtalho("/dev/zero", inst.Caminho("log/log_0914.006")));
  ASSERT_TRUE(teste::CriaFila(inst.Caminho("config/Configuracao.ini")));
  ::alarm(20);
  for (const char* nome : {"log/log_0914.dat", "log/log_0914.001", "log/log_0914.006"}) {
    const std::string caminho = inst.Caminho(nome);
    for (const char* modo : {"compartilhado", "exclusivo", "leitura_escrita"}) {
      EXPECT_FALSE(AbreCom(modo, caminho)) << nome << " " << modo;
    }
    // O tamanho de um dispositivo não é o de um log (0 seria "registros inteiros").
    EXPECT_FALSE(TamanhoDoArquivo(caminho)) << nome;
  }
  const ArquivoIni ini = ArquivoIni::Carrega(inst.Caminho("config/Configuracao.ini"));
  EXPECT_FALSE(ini.Legivel());
  ::alarm(0);
}

// O destino que é um dispositivo ou uma fila abre só para gravar, e as linhas chegam a quem lê a
// fila; um arquivo comum nunca é aberto assim (seria gravado por cima sem ser esvaziado).
TEST_F(ArquivoTeste, DispositivoAbreParaGravarEArquivoComumNao) {
  inst.GravaArquivo("saida/comum.txt", "anterior");
  EXPECT_FALSE(Arquivo::AbreDispositivo(inst.Caminho("saida/comum.txt")));
  EXPECT_FALSE(Arquivo::AbreDispositivo(inst.Caminho("saida")));
  EXPECT_EQ(inst.Le("saida/comum.txt"), "anterior");

  const std::string fila = inst.Caminho("saida/fila.txt");
  ASSERT_TRUE(teste::CriaFila(fila));
  ::alarm(20);
  std::string recebido;
  std::thread leitor([&] {
    const int fd = ::open(fila.c_str(), O_RDONLY);
    char bloco[4096];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, bloco, sizeof bloco)) > 0;)
      recebido.append(bloco, n);
    if (fd >= 0) ::close(fd);
  });
  const std::string linhas = BytesPadrao(300000);
  {
    std::optional<Arquivo> arquivo = Arquivo::AbreDispositivo(fila);
    ASSERT_TRUE(arquivo);
    EXPECT_FALSE(arquivo->Tamanho());
    EXPECT_TRUE(arquivo->Escreve(linhas));
    EXPECT_TRUE(arquivo->Fecha());
  }
  leitor.join();
  ::alarm(0);
  EXPECT_EQ(recebido, linhas);
}
#endif  // !_WIN32

TEST_F(ArquivoTeste, ConsultasDeArquivosEPastasSemCaixa) {
  inst.GravaArquivo("Ref/COMUNIC.cnf", std::string(262, 'c'));
  EXPECT_TRUE(ArquivoExiste(inst.Caminho("ref/comunic.CNF")));
  EXPECT_FALSE(ArquivoExiste(inst.Caminho("ref")));
  EXPECT_TRUE(PastaExiste(inst.Caminho("REF")));
  EXPECT_FALSE(PastaExiste(inst.Caminho("Ref/COMUNIC.cnf")));
  EXPECT_FALSE(PastaExiste(inst.Caminho("nada")));
  EXPECT_EQ(TamanhoDoArquivo(inst.Caminho("ref/Comunic.cnf")), 262u);
  EXPECT_FALSE(TamanhoDoArquivo(inst.Caminho("ref/nada.cnf")));

  EXPECT_TRUE(ApagaArquivo(inst.Caminho("REF/comunic.cnf")));
  EXPECT_FALSE(inst.Existe("Ref/COMUNIC.cnf"));
  EXPECT_FALSE(ApagaArquivo(inst.Caminho("REF/comunic.cnf")));
  EXPECT_FALSE(ApagaArquivo(inst.Caminho("Ref")));
  EXPECT_TRUE(PastaExiste(inst.Caminho("Ref")));
}

// Datas com utimensat e a raiz "/"; a raiz de unidade do Windows tem o seu teste em windows/.
#ifndef _WIN32
TEST_F(ArquivoTeste, DataModificacaoEANaHoraLocal) {
  inst.GravaArquivo("log/log_1231.dat", "x");
  // Half an hour before midnight on the last day of the year exposes a conversion in UTC: for a
  // zone three hours behind, UTC is already at 02:30 on 1 January 2026. tm_year counts from 1900,
  // tm_mon from zero, and -1 leaves daylight saving to mktime.
  std::tm local{};
  local.tm_year = 2025 - 1900;
  local.tm_mon = 11;
  local.tm_mday = 31;
  local.tm_hour = 23;
  local.tm_min = 30;
  local.tm_isdst = -1;
  const timespec quando[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, inst.Caminho("log/log_1231.dat").c_str(), quando, 0), 0);
  EXPECT_EQ(DataModificacao(inst.Caminho("LOG/LOG_1231.DAT")), (Data{2025, 12, 31}));
  EXPECT_FALSE(DataModificacao(inst.Caminho("log/nada.dat")));
}

TEST_F(ArquivoTeste, PastaAtualSemSeparadorFinal) {
  {
    teste::PastaAtualTrocada pasta(inst.PastaPrograma());
    char real[4096];
    ASSERT_NE(::realpath(inst.PastaPrograma().c_str(), real), nullptr);
    EXPECT_EQ(PastaAtual(), real);
  }
  teste::PastaAtualTrocada raiz("/");
  EXPECT_EQ(PastaAtual(), "/");
}

#endif  // !_WIN32

TEST_F(ArquivoTeste, ProcuraArquivoOlhaAPastaAtualEDepoisAOutra) {
  QUIRAMO_SO_POSIX(teste::kCaixa);
  inst.GravaIni("config/CSU.INI", "[NomeCartao]\nNome=csu\n");
  inst.GravaIni("config/Converte.ini", "[DadosAdicionais]\n");
  inst.GravaIni("conv/Converte.ini", "[DadosAdicionais]\n");
  teste::PastaAtualTrocada pasta(inst.PastaPrograma());
  const std::string atual = PastaAtual();
  const std::string config = inst.Caminho("config");

  EXPECT_EQ(ProcuraArquivo("csu.ini", config), inst.Caminho("config/CSU.INI"));
  EXPECT_EQ(ProcuraArquivo("CSU.INI", config + "/"), inst.Caminho("config/CSU.INI"));
  // Converte.ini exists both in config and in the current folder, and the current one wins;
  // CSU.INI is only in config, so the search falls through to it.
  EXPECT_EQ(ProcuraArquivo("CONVERTE.INI", config), atual + "/Converte.ini");
  EXPECT_EQ(ProcuraArquivo("RELKAVOR.INI", config), "");
  // Without a second folder only the current one can supply the file. Not found and an empty name
  // give the same empty string.
  EXPECT_EQ(ProcuraArquivo("CSU.INI", ""), "");
  EXPECT_EQ(ProcuraArquivo("", config), "");
}

}  // namespace
}  // namespace quiramo
