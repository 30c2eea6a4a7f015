#include <dirent.h>
#include <fcntl.h>
#include <mntent.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>

#include "platform/nomes_sistema.h"
#include "platform/sistema/sistema.h"
#include "platform/texto_cp1252.h"

namespace quiramo::sistema {

namespace {

constexpr int kTentativasNomeTemporario = 16;
// Uma espera vê uma parada pedida em no máximo este tempo: o sinal só marca, e quem espera (as
// tentativas de abrir um log, uma fila ou um dispositivo de saída) tem de voltar a olhar.
constexpr int kFatiaEsperaMs = 50;

// A única coisa que um tratador de sinal pode fazer com segurança: marcar.
volatile std::sig_atomic_t parada_pedida = 0;

// Uma chamada interrompida por um sinal é repetida só enquanto a parada não foi pedida: o sinal
// que a interrompeu pode ser justamente o Ctrl+C de quem quer sair.
bool RepeteInterrompida() {
  return errno == EINTR && parada_pedida == 0;
}

int AbreSemInterrupcao(const std::string& no_sistema, int flags) {
  int fd;
  do {
    fd = ::open(no_sistema.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && RepeteInterrompida());
  return fd;
}

// Espera até `fd` aceitar bytes, no máximo kFatiaEsperaMs; false quando a parada foi pedida.
bool AguardaGravavel(int fd) {
  pollfd espera{fd, POLLOUT, 0};
  ::poll(&espera, 1, kFatiaEsperaMs);
  return parada_pedida == 0;
}

// A abertura ainda é a do arquivo que está no nome: outro processo pode tê-lo apagado ou trocado
// de nome entre a abertura e a trava.
bool AindaNoNome(int fd, const std::string& no_sistema) {
  struct stat aberto {};
  struct stat no_nome {};
  return ::fstat(fd, &aberto) == 0 && ::stat(no_sistema.c_str(), &no_nome) == 0 &&
         aberto.st_dev == no_nome.st_dev && aberto.st_ino == no_nome.st_ino;
}

bool Trava(int fd, int trava) {
  int r;
  do {
    r = ::flock(fd, trava | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  return r == 0;
}

// Uma fila sem quem leia, ou um dispositivo lento, prende a gravação: ela espera em pedaços
// curtos (o descritor de um destino assim é não bloqueante) e desiste quando a parada é pedida.
bool GravaTudo(int fd, const char* dados, std::size_t tamanho) {
  while (tamanho > 0) {
    const ssize_t r = ::write(fd, dados, tamanho);
    if (r < 0) {
      if (RepeteInterrompida()) continue;
      if ((errno == EAGAIN || errno == EWOULDBLOCK) && AguardaGravavel(fd)) continue;
      return false;
    }
    if (r == 0) return false;
    dados += r;
    tamanho -= static_cast<std::size_t>(r);
    if (tamanho > 0 && parada_pedida != 0) return false;
  }
  return true;
}

// Repete as leituras curtas e as interrompidas por um sinal até `tamanho` bytes ou o fim do
// arquivo; devolve o total lido, ou -1 quando a falha vem antes do primeiro byte.
template <typename Leitura>
std::int64_t LeTudo(void* destino, std::size_t tamanho, Leitura&& leitura) {
  char* saida = static_cast<char*>(destino);
  std::size_t total = 0;
  while (total < tamanho) {
    const ssize_t r = leitura(saida + total, tamanho - total, total);
    if (r < 0) {
      if (RepeteInterrompida()) continue;
      return total > 0 ? static_cast<std::int64_t>(total) : -1;
    }
    if (r == 0) break;
    total += static_cast<std::size_t>(r);
  }
  return static_cast<std::int64_t>(total);
}

Data DataLocal(std::time_t quando) {
  std::tm local{};
  if (::localtime_r(&quando, &local) == nullptr) return Data{};
  return Data{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Um link simbólico continua link: grava-se no arquivo para onde ele aponta.
std::string DestinoReal(const std::string& caminho) {
  struct stat info {};
  if (::lstat(caminho.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return caminho;
  char real[PATH_MAX];
  if (::realpath(caminho.c_str(), real) == nullptr) return caminho;
  return real;
}

std::string PastaNoSistema(const std::string& destino) {
  const std::size_t barra = destino.rfind('/');
  if (barra == std::string::npos) return ".";
  return barra == 0 ? "/" : destino.substr(0, barra);
}

// Cria um temporário exclusivo ao lado do destino; devolve o descritor e o nome escolhido.
int CriaTemporario(const std::string& destino, std::string& nome_temporario) {
  const std::size_t barra = destino.rfind('/');
  const std::string prefixo = barra == std::string::npos ? "." + destino + ".tmp"
                                                         : destino.substr(0, barra + 1) + "." +
                                                               destino.substr(barra + 1) + ".tmp";
  std::random_device aleatorio;
  for (int tentativa = 0; tentativa < kTentativasNomeTemporario; ++tentativa) {
    nome_temporario = prefixo + std::to_string(::getpid()) + "_" + std::to_string(aleatorio());
    const int fd = AbreSemInterrupcao(nome_temporario, O_WRONLY | O_CREAT | O_EXCL);
    if (fd >= 0) return fd;
    if (errno != EEXIST) return -1;
  }
  return -1;
}

void SincronizaPasta(const std::string& destino) {
  const int fd = AbreSemInterrupcao(PastaNoSistema(destino), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);  // melhor esforço: o rename já foi feito
  ::close(fd);
}

// O que cada modo aceita abrir: para ler, só arquivo comum (uma fila, um dispositivo ou um
// soquete com o nome de um log ou de um INI prenderia ou encheria a conversão, e o tamanho
// deles não quer dizer nada); para gravar num dispositivo, tudo menos arquivo comum e pasta (um
// arquivo que tomou o lugar do dispositivo seria gravado por cima sem ser esvaziado).
bool TipoAceito(Abertura modo, mode_t tipo) {
  switch (modo) {
    case Abertura::LeituraCompartilhada:
    case Abertura::LeituraExclusiva:
    case Abertura::LeituraEscritaExclusiva:
    case Abertura::LeituraLivre:
      return S_ISREG(tipo);
    case Abertura::GravaEmDispositivo:
      return !S_ISREG(tipo) && !S_ISDIR(tipo);
    case Abertura::CriaOuEsvazia:
    case Abertura::CriaNovo:
      break;
  }
  return !S_ISDIR(tipo);
}

bool EhFila(const std::string& no_sistema) {
  struct stat info {};
  return ::stat(no_sistema.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// Uma fila em que ninguém lê ainda recusa a abertura sem espera (ENXIO): ela é tentada de novo a
// cada pouco, como quem abre a fila esperando o leitor, até ele chegar ou a parada ser pedida.
int AbreParaGravarNoDispositivo(const std::string& no_sistema) {
  for (;;) {
    const int fd = AbreSemInterrupcao(no_sistema, O_WRONLY | O_NONBLOCK | O_NOCTTY);
    if (fd >= 0 || errno != ENXIO || parada_pedida != 0 || !EhFila(no_sistema)) return fd;
    ::poll(nullptr, 0, kFatiaEsperaMs);
  }
}

}  // namespace

ArquivoAberto Abre(const std::string& caminho, Abertura modo) {
  // O_NONBLOCK: nenhuma abertura espera quem grave ou leia do outro lado de uma fila; num
  // arquivo comum não muda nada, e uma gravação num dispositivo que não aceita bytes agora
  // espera em GravaTudo, onde a parada é vista.
  int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY;
  int trava = LOCK_SH;
  switch (modo) {
    case Abertura::LeituraCompartilhada:
    case Abertura::LeituraLivre:
    case Abertura::GravaEmDispositivo:
      break;
    case Abertura::LeituraExclusiva:
      trava = LOCK_EX;
      break;
    case Abertura::LeituraEscritaExclusiva:
      flags = O_RDWR | O_NONBLOCK | O_NOCTTY;
      trava = LOCK_EX;
      break;
    case Abertura::CriaOuEsvazia:
      // Sem O_TRUNC: só se esvazia depois de obter a trava, para não apagar o conteúdo de um
      // arquivo que outro processo mantém aberto.
      flags = O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY;
      trava = LOCK_EX;
      break;
    case Abertura::CriaNovo:
      flags = O_RDWR | O_CREAT | O_EXCL | O_NOCTTY;
      trava = LOCK_EX;
      break;
  }
  ArquivoAberto aberto;
  const std::string no_sistema = CaminhoDoSistema(caminho);
  const int fd = modo == Abertura::GravaEmDispositivo ? AbreParaGravarNoDispositivo(no_sistema)
                                                      : AbreSemInterrupcao(no_sistema, flags);
  if (fd < 0) {
    aberto.ausente = errno == ENOENT || errno == ENOTDIR;
    return aberto;
  }
  struct stat info {};
  // flock vale por descrição de arquivo aberto: conflita com outros processos e também com
  // outra abertura deste processo, como os modos de compartilhamento do Windows. O destino que
  // é um dispositivo já está reservado pela trava do arquivo convertido.
  const bool sem_trava = modo == Abertura::LeituraLivre || modo == Abertura::GravaEmDispositivo;
  const bool ok =
      ::fstat(fd, &info) == 0 && TipoAceito(modo, info.st_mode) &&
      (sem_trava || Trava(fd, trava)) &&
      (modo != Abertura::CriaOuEsvazia || !S_ISREG(info.st_mode) || ::ftruncate(fd, 0) == 0);
  if (!ok) {
    ::close(fd);
    return aberto;
  }
  aberto.descritor = fd;
  return aberto;
}

Descritor AbrePastaDeLeitura(const std::string& pasta) {
#ifdef O_PATH
  // Só para abrir o que está dentro: basta a permissão de atravessar a pasta.
  const int flags = O_PATH | O_DIRECTORY;
#else
  const int flags = O_RDONLY | O_DIRECTORY;
#endif
  if (pasta.empty()) return kSemDescritor;
  const int fd = AbreSemInterrupcao(CaminhoDoSistema(pasta), flags);
  return fd < 0 ? kSemDescritor : fd;
}

NomeNoSistema ParaOSistema(const std::string& caminho) {
  return CaminhoDoSistema(caminho);
}

Descritor AbreParaLerEm(Descritor pasta, const NomeNoSistema& nome) {
  // O_NONBLOCK: uma fila com o nome do arquivo não prende a conversão esperando quem grave nela
  // (e a leitura posicionada a recusa); num arquivo comum não muda nada.
  const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  const int base = pasta == kSemDescritor ? AT_FDCWD : static_cast<int>(pasta);
  int fd;
  do {
    fd = ::openat(base, nome.c_str(), flags);
  } while (fd < 0 && RepeteInterrompida());
  if (fd < 0) return kSemDescritor;
  // Um dispositivo com o nome do arquivo de extensão (um atalho para /dev/zero) daria registros
  // que o servidor nunca gravou.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return kSemDescritor;
  }
  return fd;
}

std::int64_t LeEm(Descritor d, std::uint64_t deslocamento, void* destino, std::size_t tamanho) {
  const int fd = static_cast<int>(d);
  return LeTudo(destino, tamanho, [&](char* saida, std::size_t falta, std::size_t lidos) {
    return ::pread(fd, saida, falta, static_cast<off_t>(deslocamento + lidos));
  });
}

std::int64_t Le(Descritor d, void* destino, std::size_t tamanho) {
  const int fd = static_cast<int>(d);
  return LeTudo(destino, tamanho, [&](char* saida, std::size_t falta, std::size_t) {
    return ::read(fd, saida, falta);
  });
}

bool Grava(Descritor d, const char* dados, std::size_t tamanho) {
  return GravaTudo(static_cast<int>(d), dados, tamanho);
}

std::optional<std::uint64_t> Posiciona(Descritor d, std::int64_t deslocamento, Origem origem) {
  const off_t r = ::lseek(static_cast<int>(d), static_cast<off_t>(deslocamento),
                          origem == Origem::Inicio ? SEEK_SET : SEEK_CUR);
  if (r < 0) return std::nullopt;
  return static_cast<std::uint64_t>(r);
}

std::optional<std::uint64_t> Tamanho(Descritor d) {
  struct stat info {};
  // O tamanho de uma fila ou de um dispositivo não diz quantos bytes há para ler.
  if (::fstat(static_cast<int>(d), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(info.st_size);
}

bool GravaNoDisco(Descritor d) {
  int r;
  do {
    r = ::fsync(static_cast<int>(d));
  } while (r != 0 && RepeteInterrompida());
  return r == 0;
}

bool Fecha(Descritor d) {
  // Fechar libera também a trava de flock.
  return ::close(static_cast<int>(d)) == 0;
}

std::optional<Informacao> Consulta(const std::string& caminho) {
  struct stat info {};
  if (::stat(CaminhoDoSistema(caminho).c_str(), &info) != 0) return std::nullopt;
  Informacao resultado;
  resultado.tipo = S_ISREG(info.st_mode)   ? Tipo::Arquivo
                   : S_ISDIR(info.st_mode) ? Tipo::Pasta
                                           : Tipo::Outro;
  resultado.tamanho = static_cast<std::uint64_t>(info.st_size);
  resultado.modificacao = DataLocal(info.st_mtime);
  return resultado;
}

bool EntradaExiste(const std::string& caminho) {
  struct stat info {};
  return ::lstat(CaminhoDoSistema(caminho).c_str(), &info) == 0;
}

bool ApagaArquivoComum(const std::string& caminho) {
  const std::string no_sistema = CaminhoDoSistema(caminho);
  struct stat info {};
  if (::lstat(no_sistema.c_str(), &info) != 0) return false;
  // Um dispositivo (uma saída apontada por engano para /dev/full) é do sistema, e quem roda
  // como administrador o tiraria do sistema inteiro.
  if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) return false;
  return ::unlink(no_sistema.c_str()) == 0;
}

bool EhAtalho(const std::string& caminho) {
  struct stat info {};
  return ::lstat(CaminhoDoSistema(caminho).c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool TrocaNome(const std::string& origem, const std::string& destino) {
  const std::string no_sistema = CaminhoDoSistema(destino);
  // rename nunca segue um link no destino: troca a própria entrada.
  if (::rename(CaminhoDoSistema(origem).c_str(), no_sistema.c_str()) != 0) return false;
  SincronizaPasta(no_sistema);
  return true;
}

ResultadoTrava ObtemTrava(const std::string& caminho, Descritor& descritor) {
  const std::string no_sistema = CaminhoDoSistema(caminho);
  // Quem solta apaga o arquivo antes de soltar: uma trava obtida num arquivo que já saiu da
  // pasta não vale, e a volta seguinte cria outro.
  for (int tentativa = 0; tentativa < kTentativasNomeTemporario; ++tentativa) {
    const int fd = AbreSemInterrupcao(no_sistema, O_RDWR | O_CREAT);
    if (fd < 0) return ResultadoTrava::Falhou;
    if (!Trava(fd, LOCK_EX)) {
      const bool ocupada = errno == EWOULDBLOCK;
      ::close(fd);
      return ocupada ? ResultadoTrava::Ocupada : ResultadoTrava::Falhou;
    }
    if (AindaNoNome(fd, no_sistema)) {
      descritor = fd;
      return ResultadoTrava::Obtida;
    }
    ::close(fd);
  }
  return ResultadoTrava::Falhou;
}

void SoltaTrava(const std::string& caminho, Descritor descritor) {
  ::unlink(CaminhoDoSistema(caminho).c_str());
  ::close(static_cast<int>(descritor));
}

long IdentificadorDoProcesso() {
  return static_cast<long>(::getpid());
}

namespace {

void MarcaParada(int) {
  parada_pedida = 1;
}

}  // namespace

void InstalaParadaPorSinal() {
  struct sigaction acao {};
  acao.sa_handler = MarcaParada;
  ::sigemptyset(&acao.sa_mask);
  // Sem SA_RESTART: uma abertura, leitura ou gravação presa volta com EINTR e vê a parada, em vez
  // de o sistema a recomeçar e a conversão seguir presa. SA_RESETHAND: o segundo Ctrl+C age como
  // de costume.
  acao.sa_flags = SA_RESETHAND;
  for (const int sinal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(sinal, &acao, nullptr);
}

void IgnoraPipeSemLeitor() {
  // Uma gravação numa fila ou num pipe que ninguém mais lê (a saída de erro que o agendador
  // fechou, o leitor da fila que saiu) volta como erro, que quem grava trata; o sinal mataria o
  // processo no meio, com a trava e o temporário para trás.
  struct sigaction acao {};
  acao.sa_handler = SIG_IGN;
  ::sigemptyset(&acao.sa_mask);
  ::sigaction(SIGPIPE, &acao, nullptr);
}

bool ParadaPedida() {
  return parada_pedida != 0;
}

std::optional<std::vector<EntradaPasta>> ListaPasta(const std::string& pasta) {
  const std::string no_sistema = pasta.empty() ? std::string(".") : CaminhoDoSistema(pasta);
  DIR* dir = ::opendir(no_sistema.c_str());
  if (dir == nullptr) return std::nullopt;
  std::vector<EntradaPasta> entradas;
  while (const dirent* entrada = ::readdir(dir)) {
    std::optional<std::string> nome = NomeDoSistema(entrada->d_name);
    if (!nome) continue;
    bool eh_pasta = false;
#ifdef _DIRENT_HAVE_D_TYPE
    eh_pasta = entrada->d_type == DT_DIR;
    const bool saber = entrada->d_type == DT_UNKNOWN || entrada->d_type == DT_LNK;
#else
    const bool saber = true;
#endif
    if (saber) {
      struct stat info {};
      const std::string caminho = no_sistema + "/" + entrada->d_name;
      eh_pasta = ::stat(caminho.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }
    const bool oculta = entrada->d_name[0] == '.';
    entradas.push_back({std::move(*nome), eh_pasta, oculta});
  }
  ::closedir(dir);
  return entradas;
}

namespace {

// Os sistemas de arquivos do próprio núcleo (processos, dispositivos, controle), que não guardam
// arquivos de ninguém.
bool SistemaDoNucleo(std::string_view tipo) {
  static constexpr std::string_view kTipos[] = {
      "proc",     "sysfs",     "devpts",     "devtmpfs",       "cgroup", "cgroup2",
      "mqueue",   "debugfs",   "tracefs",    "securityfs",     "pstore", "bpf",
      "autofs",   "fusectl",   "configfs",   "hugetlbfs",      "nsfs",   "binfmt_misc",
      "efivarfs", "selinuxfs", "rpc_pipefs", "fuse.gvfsd-fuse"};
  for (std::string_view t : kTipos) {
    if (t == tipo) return true;
  }
  return false;
}

// As pastas do núcleo e das execuções; o que se monta dentro delas também não é um volume de
// arquivos.
bool DentroDoNucleo(std::string_view pasta) {
  for (std::string_view acima : {"/proc", "/sys", "/dev", "/run"}) {
    if (pasta.substr(0, acima.size()) == acima &&
        (pasta.size() == acima.size() || pasta[acima.size()] == '/')) {
      return true;
    }
  }
  return false;
}

TipoUnidade TipoDoVolume(std::string_view tipo) {
  for (std::string_view rede : {"nfs", "nfs4", "cifs", "smb3", "smbfs", "fuse.sshfs"}) {
    if (tipo == rede) return TipoUnidade::Rede;
  }
  if (tipo == "iso9660" || tipo == "udf") return TipoUnidade::Cd;
  if (tipo == "tmpfs" || tipo == "ramfs") return TipoUnidade::Ram;
  return TipoUnidade::Fixa;
}

}  // namespace

std::vector<Unidade> ListaUnidades() {
  std::vector<Unidade> unidades{{"/", TipoUnidade::Fixa}};
  std::FILE* montagens = ::setmntent("/proc/self/mounts", "r");
  if (montagens == nullptr) montagens = ::setmntent("/etc/mtab", "r");
  if (montagens == nullptr) return unidades;
  while (const mntent* volume = ::getmntent(montagens)) {
    const std::string_view pasta = volume->mnt_dir;
    if (pasta == "/" || DentroDoNucleo(pasta) || SistemaDoNucleo(volume->mnt_type)) continue;
    struct stat info {};
    if (::stat(volume->mnt_dir, &info) != 0 || !S_ISDIR(info.st_mode)) continue;
    // Um ponto de montagem sem forma exata em Windows-1252 não teria como ser aberto pelo motor.
    std::optional<std::string> raiz = NomeDoSistema(pasta);
    if (raiz) unidades.push_back({std::move(*raiz), TipoDoVolume(volume->mnt_type)});
  }
  ::endmntent(montagens);
  return unidades;
}

bool NomesDistinguemCaixa() {
  return true;
}

std::size_t TamanhoDaRaiz(std::string_view caminho) {
  return !caminho.empty() && caminho.front() == '/' ? 1 : 0;
}

std::optional<std::string> CaminhoCanonico(const std::string& caminho) {
  std::error_code erro;
  std::filesystem::path no_sistema(CaminhoDoSistema(caminho));
  if (no_sistema.is_relative()) no_sistema = std::filesystem::current_path(erro) / no_sistema;
  const std::filesystem::path canonico = std::filesystem::weakly_canonical(no_sistema, erro);
  const std::filesystem::path escolhido = erro ? no_sistema.lexically_normal() : canonico;
  return NomeDoSistema(escolhido.string());
}

std::optional<std::string> CaminhoAbsoluto(const std::string& caminho) {
  std::error_code erro;
  std::filesystem::path no_sistema(CaminhoDoSistema(caminho));
  if (no_sistema.is_relative()) no_sistema = std::filesystem::current_path(erro) / no_sistema;
  return NomeDoSistema(no_sistema.lexically_normal().string());
}

std::string PastaAtual() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return std::string();
    buffer.resize(buffer.size() * 2);
  }
  // Um nome aproximado levaria a instalação para outra pasta.
  std::string pasta = NomeDoSistema(buffer.data()).value_or(std::string());
  while (pasta.size() > 1 && pasta.back() == '/') pasta.pop_back();
  return pasta;
}

bool MudaPastaAtual(const std::string& pasta) {
  return ::chdir(CaminhoDoSistema(pasta).c_str()) == 0;
}

bool SubstituiConteudo(const std::string& caminho, std::string_view conteudo) {
  // Daqui em diante tudo está em UTF-8, também o temporário e o destino do link: o "/" nunca
  // aparece dentro de uma sequência UTF-8.
  const std::string destino = DestinoReal(CaminhoDoSistema(caminho));
  struct stat original {};
  const bool existia = ::stat(destino.c_str(), &original) == 0;
  if (existia && !S_ISREG(original.st_mode)) return false;

  std::string temporario;
  const int fd = CriaTemporario(destino, temporario);
  if (fd < 0) return false;

  bool ok = true;
  if (existia) {
    ok = ::fchmod(fd, original.st_mode & 07777) == 0;
    // Como root, o arquivo novo seria de root; devolve-o ao dono do original quando possível.
    if (ok && ::fchown(fd, original.st_uid, original.st_gid) != 0) {
      ok = ::fchmod(fd, original.st_mode & 0777) == 0;
    }
  }
  ok = ok && GravaTudo(fd, conteudo.data(), conteudo.size()) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temporario.c_str(), destino.c_str()) == 0;
  if (!ok) {
    ::unlink(temporario.c_str());
    return false;
  }
  SincronizaPasta(destino);
  return true;
}

Momento AgoraLocal() {
  const std::time_t agora = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&agora, &local);
  return Momento{Data{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                 HoraDoDia{local.tm_hour, local.tm_min, local.tm_sec}};
}

void Espera(int milissegundos) {
  // Em fatias curtas: uma parada que chega logo antes de uma fatia começar (entre a consulta e o
  // nanosleep) espera só o resto dela, nunca a espera inteira.
  for (int falta = milissegundos; falta > 0 && !ParadaPedida(); falta -= kFatiaEsperaMs) {
    const int fatia = std::min(falta, kFatiaEsperaMs);
    timespec resto{0, fatia * 1000000L};
    while (::nanosleep(&resto, &resto) != 0 && errno == EINTR && !ParadaPedida()) {
    }
  }
}

Argumentos LeArgumentos(int argc, const char* const* argv) {
  Argumentos argumentos;
  argumentos.valores.reserve(argc > 0 ? static_cast<std::size_t>(argc) : 0);
  for (int i = 0; i < argc; ++i) {
    // Um caractere sem forma exata vira "?", que abriria outro arquivo: o parâmetro é marcado
    // para que a linha de comando o recuse em vez de converter outra coisa.
    if (i > 0 && argumentos.sem_forma == 0 && !NomeDoSistema(argv[i])) argumentos.sem_forma = i;
    argumentos.valores.push_back(Utf8ParaCp1252(argv[i]));
  }
  return argumentos;
}

bool EscreveTerminal(std::FILE* destino, std::string_view texto) {
  // O terminal fala UTF-8.
  const std::string utf8 = Cp1252ParaUtf8(texto);
  const bool escrito = std::fwrite(utf8.data(), 1, utf8.size(), destino) == utf8.size();
  return std::fflush(destino) == 0 && escrito;
}

void SoltaConsolePropria() {}

void LigaConsoleDoChamador() {}

std::optional<std::string> VariavelDeAmbiente(const char* nome) {
  const char* valor = std::getenv(nome);
  if (valor == nullptr || *valor == '\0') return std::nullopt;
  return NomeDoSistema(valor);
}

std::optional<std::string> PastaDeEstado() {
  // A convenção de pastas do XDG manda ignorar um valor relativo.
  if (const auto estado = VariavelDeAmbiente("XDG_STATE_HOME"); estado && estado->front() == '/') {
    return *estado + "/quiramo";
  }
  const std::optional<std::string> casa = VariavelDeAmbiente("HOME");
  if (!casa || casa->front() != '/') return std::nullopt;
  return *casa + "/.local/state/quiramo";
}

bool CriaPasta(const std::string& caminho) {
  const std::string no_sistema = CaminhoDoSistema(caminho);
  if (::mkdir(no_sistema.c_str(), 0777) == 0) return true;
  struct stat info {};
  return errno == EEXIST && ::stat(no_sistema.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {

// Nem todo sistema de arquivos faz do O_APPEND uma gravação indivisível (o NFS não faz): quem
// acrescenta espera a vez numa trava de um byte muito além do fim, que nenhum leitor pede. A trava
// é da abertura (OFD), e não do processo: separa também duas linhas de execução; fechar a solta.
bool TravaParaAcrescentar(int fd) {
  struct flock trava {};
  trava.l_type = F_WRLCK;
  trava.l_whence = SEEK_SET;
  trava.l_start = static_cast<off_t>(1) << 62;
  trava.l_len = 1;
#ifdef F_OFD_SETLKW
  constexpr int kEspera = F_OFD_SETLKW;
#else
  constexpr int kEspera = F_SETLKW;
#endif
  int r;
  do {
    r = ::fcntl(fd, kEspera, &trava);
  } while (r != 0 && errno == EINTR);
  return r == 0;
}

bool GravaInteiro(int fd, std::string_view bloco) {
  ssize_t r;
  do {
    r = ::write(fd, bloco.data(), bloco.size());
  } while (r < 0 && errno == EINTR);
  return r == static_cast<ssize_t>(bloco.size());
}

}  // namespace

bool AcrescentaNumaGravacao(const std::string& caminho, std::string_view inicio_se_novo,
                            std::string_view dados) {
  const std::string no_sistema = CaminhoDoSistema(caminho);
  // Uma gravação com O_APPEND num arquivo comum vai inteira para o fim, numa vez só, e todos os
  // que acrescentam esperam a vez na trava: outro processo que grave ao mesmo tempo fica antes
  // ou depois, nunca no meio. Quem acha o arquivo vazio com a trava na mão é o primeiro de
  // todos, e só ele põe o começo: decidir isso na criação deixaria outro gravar antes dele.
  for (int tentativa = 0; tentativa < kTentativasNomeTemporario; ++tentativa) {
    const int fd = AbreSemInterrupcao(no_sistema, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK);
    if (fd < 0) return false;
    if (!TravaParaAcrescentar(fd)) {
      ::close(fd);
      return false;
    }
    if (!AindaNoNome(fd, no_sistema)) {
      ::close(fd);
      continue;
    }
    // O histórico é um arquivo comum: um dispositivo ou uma fila no nome não recebe nada.
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
      std::string bloco(info.st_size == 0 ? inicio_se_novo : std::string_view());
      bloco.append(dados);
      ok = GravaInteiro(fd, bloco);
    }
    ok = ::close(fd) == 0 && ok;
    return ok;
  }
  return false;
}

bool EhTerminal(std::FILE* destino) {
  return ::isatty(::fileno(destino)) == 1;
}

}  // namespace quiramo::sistema
