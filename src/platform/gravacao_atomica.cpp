#include "platform/gravacao_atomica.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

#include "platform/caminhos.h"
#include "platform/nomes_sistema.h"

namespace quiramo {

namespace {

constexpr int kTentativasNomeTemporario = 16;

// Um link simbólico continua link: grava-se no arquivo para onde ele aponta.
std::string DestinoReal(const std::string& caminho) {
  struct stat info {};
  if (::lstat(caminho.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return caminho;
  char real[PATH_MAX];
  if (::realpath(caminho.c_str(), real) == nullptr) return caminho;
  return real;
}

bool GravaTudo(int fd, std::string_view dados) {
  while (!dados.empty()) {
    const ssize_t r = ::write(fd, dados.data(), dados.size());
    if (r < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (r == 0) return false;
    dados.remove_prefix(static_cast<std::size_t>(r));
  }
  return true;
}

// Cria um temporário exclusivo ao lado do destino; devolve o descritor e o nome escolhido.
int CriaTemporario(const std::string& destino, std::string& nome_temporario) {
  const std::string pasta = PastaDe(destino);
  const std::string prefixo =
      (pasta.empty() ? std::string() : pasta + kSeparador) + "." + NomeDe(destino) + ".tmp";
  std::random_device aleatorio;
  for (int tentativa = 0; tentativa < kTentativasNomeTemporario; ++tentativa) {
    nome_temporario = prefixo + std::to_string(::getpid()) + "_" + std::to_string(aleatorio());
    const int fd = ::open(nome_temporario.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST && errno != EINTR) return -1;
  }
  return -1;
}

void SincronizaPasta(const std::string& destino) {
  const std::string pasta = PastaDe(destino);
  const int fd = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // melhor esforço: o rename já foi feito
  ::close(fd);
}

}  // namespace

bool GravaArquivoAtomico(const std::string& caminho, std::string_view conteudo) {
  // Daqui em diante tudo está na codificação do sistema, também o temporário e o destino do
  // link: o "/" nunca aparece dentro de uma sequência UTF-8, então PastaDe e NomeDe valem igual.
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
  ok = ok && GravaTudo(fd, conteudo) && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temporario.c_str(), destino.c_str()) == 0;
  if (!ok) {
    ::unlink(temporario.c_str());
    return false;
  }
  SincronizaPasta(destino);
  return true;
}

}  // namespace quiramo
