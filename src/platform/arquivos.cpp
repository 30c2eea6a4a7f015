#include "platform/arquivos.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/caminhos.h"
#include "platform/nomes_sistema.h"

namespace quiramo {

namespace {

// Os logs são lidos 214 ou 565 bytes por vez; um buffer deste tamanho faz um milhão de
// registros custarem alguns milhares de chamadas ao sistema em vez de um milhão.
constexpr std::size_t kTamanhoBuffer = 64 * 1024;

const std::string kSemCaminho;

// Abre o arquivo e aplica o modo de compartilhamento com flock, que vale por descrição de
// arquivo aberto: conflita com outros processos e também com outra abertura deste processo,
// como os modos de compartilhamento do Windows.
int AbreComTrava(const std::string& caminho, int flags, int trava) {
  const std::string no_sistema = CaminhoDoSistema(caminho);
  int fd;
  do {
    fd = ::open(no_sistema.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  int r;
  do {
    r = ::flock(fd, trava | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool Consulta(const std::string& caminho, struct stat& info) {
  return ::stat(CaminhoDoSistema(ResolveSemCaixa(caminho)).c_str(), &info) == 0;
}

}  // namespace

struct Arquivo::Impl {
  int fd = -1;
  std::string caminho;
  std::vector<char> leitura;  // bytes lidos do disco e ainda não entregues
  std::size_t inicio_leitura = 0;
  std::size_t fim_leitura = 0;
  std::string escrita;  // bytes aceitos por Escreve e ainda não gravados
  bool falhou = false;  // alguma gravação falhou: o arquivo não está como o chamador pensa

  std::size_t PendentesLeitura() const { return fim_leitura - inicio_leitura; }

  // Devolve ao disco a posição que a leitura antecipada adiantou, antes de gravar ou posicionar.
  bool DescartaLeitura() {
    const std::size_t pendentes = PendentesLeitura();
    inicio_leitura = fim_leitura = 0;
    if (pendentes == 0) return true;
    return ::lseek(fd, -static_cast<off_t>(pendentes), SEEK_CUR) >= 0;
  }

  bool GravaTudo(const char* dados, std::size_t tamanho) {
    while (tamanho > 0) {
      const ssize_t r = ::write(fd, dados, tamanho);
      if (r < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (r == 0) return false;
      dados += r;
      tamanho -= static_cast<std::size_t>(r);
    }
    return true;
  }

  bool Descarrega() {
    if (escrita.empty()) return !falhou;
    if (!falhou && !GravaTudo(escrita.data(), escrita.size())) falhou = true;
    escrita.clear();
    return !falhou;
  }

  // Lê do disco até encher `tamanho` ou chegar ao fim; -1 em erro.
  ssize_t LeDoDisco(char* destino, std::size_t tamanho) {
    std::size_t total = 0;
    while (total < tamanho) {
      const ssize_t r = ::read(fd, destino + total, tamanho - total);
      if (r < 0) {
        if (errno == EINTR) continue;
        return total > 0 ? static_cast<ssize_t>(total) : -1;
      }
      if (r == 0) break;
      total += static_cast<std::size_t>(r);
    }
    return static_cast<ssize_t>(total);
  }
};

Arquivo::Arquivo() : impl_(std::make_unique<Impl>()) {}

Arquivo::~Arquivo() {
  Fecha();
}

Arquivo::Arquivo(Arquivo&& outro) noexcept : impl_(std::move(outro.impl_)) {}

Arquivo& Arquivo::operator=(Arquivo&& outro) noexcept {
  if (this != &outro) {
    Fecha();
    impl_ = std::move(outro.impl_);
  }
  return *this;
}

std::optional<Arquivo> Arquivo::DoDescritor(int fd, const std::string& caminho) {
  if (fd < 0) return std::nullopt;
  Arquivo arquivo;
  arquivo.impl_->fd = fd;
  arquivo.impl_->caminho = caminho;
  return arquivo;
}

std::optional<Arquivo> Arquivo::AbreLeitura(const std::string& caminho, Compartilhamento modo) {
  const std::string resolvido = ResolveSemCaixa(caminho);
  const int trava = modo == Compartilhamento::Compartilhado ? LOCK_SH : LOCK_EX;
  return DoDescritor(AbreComTrava(resolvido, O_RDONLY, trava), resolvido);
}

std::optional<Arquivo> Arquivo::Cria(const std::string& caminho) {
  // A pasta e um arquivo já existente com o mesmo nome em outra caixa são reaproveitados.
  const std::string resolvido = ResolveSemCaixa(caminho);
  // Sem O_TRUNC na abertura: só se esvazia o arquivo depois de obter a trava, para não apagar
  // o conteúdo de um arquivo que outro processo mantém aberto.
  const int fd = AbreComTrava(resolvido, O_RDWR | O_CREAT, LOCK_EX);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return std::nullopt;
  }
  return DoDescritor(fd, resolvido);
}

std::optional<Arquivo> Arquivo::AbreLeituraEscrita(const std::string& caminho) {
  const std::string resolvido = ResolveSemCaixa(caminho);
  return DoDescritor(AbreComTrava(resolvido, O_RDWR, LOCK_EX), resolvido);
}

bool Arquivo::Aberto() const {
  return impl_ && impl_->fd >= 0;
}

const std::string& Arquivo::Caminho() const {
  return impl_ ? impl_->caminho : kSemCaminho;
}

std::size_t Arquivo::Le(void* destino, std::size_t quantidade) {
  if (!Aberto() || quantidade == 0) return 0;
  Impl& im = *impl_;
  if (!im.Descarrega()) return 0;
  char* saida = static_cast<char*>(destino);
  std::size_t entregue = 0;
  while (entregue < quantidade) {
    if (im.PendentesLeitura() == 0) {
      const std::size_t falta = quantidade - entregue;
      // Pedidos grandes vão direto ao destino, sem cópia intermediária.
      if (falta >= kTamanhoBuffer) {
        const ssize_t r = im.LeDoDisco(saida + entregue, falta);
        if (r > 0) entregue += static_cast<std::size_t>(r);
        break;
      }
      if (im.leitura.size() != kTamanhoBuffer) im.leitura.resize(kTamanhoBuffer);
      const ssize_t r = im.LeDoDisco(im.leitura.data(), kTamanhoBuffer);
      if (r <= 0) break;
      im.inicio_leitura = 0;
      im.fim_leitura = static_cast<std::size_t>(r);
    }
    const std::size_t parte = std::min(im.PendentesLeitura(), quantidade - entregue);
    std::memcpy(saida + entregue, im.leitura.data() + im.inicio_leitura, parte);
    im.inicio_leitura += parte;
    entregue += parte;
  }
  return entregue;
}

bool Arquivo::Posiciona(std::uint64_t deslocamento) {
  if (!Aberto()) return false;
  Impl& im = *impl_;
  const bool gravou = im.Descarrega();
  im.inicio_leitura = im.fim_leitura = 0;
  return gravou && ::lseek(im.fd, static_cast<off_t>(deslocamento), SEEK_SET) >= 0;
}

std::optional<std::uint64_t> Arquivo::Tamanho() const {
  if (!Aberto()) return std::nullopt;
  const Impl& im = *impl_;
  struct stat info {};
  if (::fstat(im.fd, &info) != 0) return std::nullopt;
  auto tamanho = static_cast<std::uint64_t>(info.st_size);
  if (!im.escrita.empty()) {
    // O que está no buffer vai para a posição atual: o arquivo pode crescer além do disco.
    const off_t posicao = ::lseek(im.fd, 0, SEEK_CUR);
    if (posicao >= 0) {
      const std::uint64_t fim = static_cast<std::uint64_t>(posicao) + im.escrita.size();
      if (fim > tamanho) tamanho = fim;
    }
  }
  return tamanho;
}

bool Arquivo::Escreve(std::string_view dados) {
  if (!Aberto()) return false;
  Impl& im = *impl_;
  if (im.falhou) return false;
  if (im.PendentesLeitura() > 0 && !im.DescartaLeitura()) {
    im.falhou = true;
    return false;
  }
  if (im.escrita.size() + dados.size() < kTamanhoBuffer) {
    im.escrita.append(dados);
    return true;
  }
  if (!im.Descarrega()) return false;
  if (dados.size() >= kTamanhoBuffer) {
    if (!im.GravaTudo(dados.data(), dados.size())) im.falhou = true;
    return !im.falhou;
  }
  im.escrita.append(dados);
  return true;
}

bool Arquivo::Fecha() {
  if (!Aberto()) return true;
  Impl& im = *impl_;
  const bool gravou = im.Descarrega();
  // Fechar libera também a trava de flock.
  const bool fechou = ::close(im.fd) == 0;
  im.fd = -1;
  im.leitura.clear();
  im.leitura.shrink_to_fit();
  im.inicio_leitura = im.fim_leitura = 0;
  const bool ok = gravou && fechou && !im.falhou;
  im.falhou = false;
  return ok;
}

bool ArquivoExiste(const std::string& caminho) {
  struct stat info {};
  return Consulta(caminho, info) && S_ISREG(info.st_mode);
}

bool PastaExiste(const std::string& caminho) {
  struct stat info {};
  return Consulta(caminho, info) && S_ISDIR(info.st_mode);
}

bool ApagaArquivo(const std::string& caminho) {
  const std::string no_sistema = CaminhoDoSistema(ResolveSemCaixa(caminho));
  struct stat info {};
  if (::lstat(no_sistema.c_str(), &info) != 0) return false;
  // Só um arquivo comum ou um atalho somem: um dispositivo (uma saída apontada por engano para
  // /dev/full) é do sistema, e quem roda como administrador o tiraria do sistema inteiro.
  if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) return false;
  return ::unlink(no_sistema.c_str()) == 0;
}

std::optional<std::uint64_t> TamanhoDoArquivo(const std::string& caminho) {
  struct stat info {};
  if (!Consulta(caminho, info) || S_ISDIR(info.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(info.st_size);
}

std::optional<Data> DataModificacao(const std::string& caminho) {
  struct stat info {};
  if (!Consulta(caminho, info)) return std::nullopt;
  const std::time_t quando = info.st_mtime;
  std::tm local{};
  if (::localtime_r(&quando, &local) == nullptr) return std::nullopt;
  return Data{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string PastaAtual() {
  std::vector<char> buffer(4096);
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return std::string();
    buffer.resize(buffer.size() * 2);
  }
  // Uma pasta sem representação em Windows-1252 dá o texto vazio, como uma pasta que não pôde
  // ser consultada: um nome aproximado levaria a instalação para outra pasta.
  std::string pasta = NomeDoSistema(buffer.data()).value_or(std::string());
  while (pasta.size() > 1 && pasta.back() == kSeparador) pasta.pop_back();
  return pasta;
}

std::string ProcuraArquivo(const std::string& nome, const std::string& outra_pasta) {
  if (nome.empty()) return std::string();
  const std::string pastas[] = {PastaAtual(), outra_pasta};
  for (const std::string& pasta : pastas) {
    if (pasta.empty()) continue;
    const std::string caminho = ResolveSemCaixa(JuntaCaminho(pasta, nome));
    if (ArquivoExiste(caminho)) return caminho;
  }
  return std::string();
}

}  // namespace quiramo
