/*
 * Gives sequential reads and writes through one OS descriptor with a buffer for each direction,
 * plus name-based queries that go to the sistema layer. Both buffers share the descriptor's single
 * position, so at most one of them holds bytes: Le flushes pending writes first, and Escreve first
 * moves the position back over bytes read ahead. A failed write marks the object, which then
 * refuses further writes until Fecha reports the failure.
 */
#include "platform/arquivos.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/caminhos.h"
#include "platform/sistema/sistema.h"

namespace quiramo {

namespace {

// Os logs são lidos 214 ou 565 bytes por vez; um buffer deste tamanho faz um milhão de
// registros custarem alguns milhares de chamadas ao sistema em vez de um milhão.
constexpr std::size_t kTamanhoBuffer = 64 * 1024;

// Caminho returns a reference, so a moved-from object needs an empty string that outlives the
// call.
const std::string kSemCaminho;

std::optional<sistema::Informacao> Consulta(const std::string& caminho) {
  return sistema::Consulta(ResolveSemCaixa(caminho));
}

}  // namespace

struct Arquivo::Impl {
  sistema::Descritor fd = sistema::kSemDescritor;
  std::string caminho;
  std::vector<char> leitura;  // bytes lidos do disco e ainda não entregues
  // Undelivered bytes are leitura[inicio_leitura, fim_leitura); equal indexes mean the buffer is
  // empty, whatever the vector still contains.
  std::size_t inicio_leitura = 0;
  std::size_t fim_leitura = 0;
  std::string escrita;  // bytes aceitos por Escreve e ainda não gravados
  bool falhou = false;  // alguma gravação falhou: o arquivo não está como o chamador pensa
  bool leitura_falhou = false;  // alguma leitura parou num erro, e não no fim do arquivo

  std::size_t PendentesLeitura() const { return fim_leitura - inicio_leitura; }

  // Devolve ao disco a posição que a leitura antecipada adiantou, antes de gravar ou posicionar.
  bool DescartaLeitura() {
    const std::size_t pendentes = PendentesLeitura();
    // The count is taken before the indexes are zeroed. If 65536 bytes were read and 100
    // delivered, the descriptor steps back 65436 bytes, to where the caller believes it is.
    inicio_leitura = fim_leitura = 0;
    if (pendentes == 0) return true;
    return sistema::Posiciona(fd, -static_cast<std::int64_t>(pendentes), sistema::Origem::Atual)
        .has_value();
  }

  // Failure is sticky: once a write fails, later buffered bytes are dropped instead of written, so
  // nothing lands after a gap. An empty buffer still reports an earlier failure.
  bool Descarrega() {
    if (escrita.empty()) return !falhou;
    if (!falhou && !sistema::Grava(fd, escrita.data(), escrita.size())) falhou = true;
    escrita.clear();
    return !falhou;
  }
};

Arquivo::Arquivo() : impl_(std::make_unique<Impl>()) {}

// The result of Fecha is lost here; a caller that must know whether the last bytes were written
// has to call Fecha itself.
Arquivo::~Arquivo() {
  Fecha();
}

// Leaves outro with a null impl_, which is why Aberto and Caminho test the pointer before using
// it.
Arquivo::Arquivo(Arquivo&& outro) noexcept : impl_(std::move(outro.impl_)) {}

Arquivo& Arquivo::operator=(Arquivo&& outro) noexcept {
  if (this != &outro) {
    // Impl does not close its descriptor when destroyed, so the current file must be flushed and
    // closed before its Impl is replaced.
    Fecha();
    impl_ = std::move(outro.impl_);
  }
  return *this;
}

std::optional<Arquivo> Arquivo::DoDescritor(std::intptr_t fd, const std::string& caminho) {
  if (fd == sistema::kSemDescritor) return std::nullopt;
  Arquivo arquivo;
  arquivo.impl_->fd = fd;
  arquivo.impl_->caminho = caminho;
  return arquivo;
}

std::optional<Arquivo> Arquivo::AbreLeitura(const std::string& caminho, Compartilhamento modo) {
  const std::string resolvido = ResolveSemCaixa(caminho);
  const sistema::Abertura abertura = modo == Compartilhamento::Compartilhado
                                         ? sistema::Abertura::LeituraCompartilhada
                                         : sistema::Abertura::LeituraExclusiva;
  return DoDescritor(sistema::Abre(resolvido, abertura).descritor, resolvido);
}

std::optional<Arquivo> Arquivo::Cria(const std::string& caminho) {
  // A pasta e um arquivo já existente com o mesmo nome em outra caixa são reaproveitados.
  const std::string resolvido = ResolveSemCaixa(caminho);
  return DoDescritor(sistema::Abre(resolvido, sistema::Abertura::CriaOuEsvazia).descritor,
                     resolvido);
}

std::optional<Arquivo> Arquivo::AbreLeituraEscrita(const std::string& caminho) {
  const std::string resolvido = ResolveSemCaixa(caminho);
  return DoDescritor(sistema::Abre(resolvido, sistema::Abertura::LeituraEscritaExclusiva).descritor,
                     resolvido);
}

std::optional<Arquivo> Arquivo::AbreDispositivo(const std::string& caminho) {
  return DoDescritor(sistema::Abre(caminho, sistema::Abertura::GravaEmDispositivo).descritor,
                     caminho);
}

// The path is used as written, without ResolveSemCaixa, so an existing entry whose name differs
// only in case is not looked up here.
std::optional<Arquivo> Arquivo::CriaNovo(const std::string& caminho) {
  return DoDescritor(sistema::Abre(caminho, sistema::Abertura::CriaNovo).descritor, caminho);
}

bool Arquivo::Aberto() const {
  return impl_ && impl_->fd != sistema::kSemDescritor;
}

const std::string& Arquivo::Caminho() const {
  return impl_ ? impl_->caminho : kSemCaminho;
}

// The flag stays set through later successful reads, but this returns false once the file is
// closed, so ask before calling Fecha.
bool Arquivo::LeituraFalhou() const {
  return Aberto() && impl_->leitura_falhou;
}

// Serves buffered bytes first, then refills. With 1000 bytes pending, a request for 100000 copies
// those 1000 and reads the other 99000 straight into destino.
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
        const std::int64_t r = sistema::Le(im.fd, saida + entregue, falta);
        if (r > 0) entregue += static_cast<std::size_t>(r);
        if (r < 0) im.leitura_falhou = true;
        // A direct read is tried once, so a large request can return fewer bytes than asked before
        // the end of the file; LeBlocoInteiro loops for this reason.
        break;
      }
      // Allocated on the first small read, so a file that is only written never pays for this
      // buffer.
      if (im.leitura.size() != kTamanhoBuffer) im.leitura.resize(kTamanhoBuffer);
      const std::int64_t r = sistema::Le(im.fd, im.leitura.data(), kTamanhoBuffer);
      if (r < 0) im.leitura_falhou = true;
      // Bytes copied before the end or the error are still returned; only the flag tells the two
      // cases apart.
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
  // Read-ahead can be dropped without stepping back, because the seek below is measured from the
  // start of the file.
  im.inicio_leitura = im.fim_leitura = 0;
  return gravou &&
         sistema::Posiciona(im.fd, static_cast<std::int64_t>(deslocamento), sistema::Origem::Inicio)
             .has_value();
}

std::optional<std::uint64_t> Arquivo::Tamanho() const {
  if (!Aberto()) return std::nullopt;
  const Impl& im = *impl_;
  std::optional<std::uint64_t> tamanho = sistema::Tamanho(im.fd);
  if (!tamanho) return std::nullopt;
  // With 1000 bytes on disk, position 900 and 300 bytes buffered, the size is 1200; at position
  // 100 it stays 1000. The descriptor's position is where the buffer will land, since no
  // read-ahead coexists with pending writes.
  if (!im.escrita.empty()) {
    // O que está no buffer vai para a posição atual: o arquivo pode crescer além do disco.
    const std::optional<std::uint64_t> posicao =
        sistema::Posiciona(im.fd, 0, sistema::Origem::Atual);
    if (posicao) *tamanho = std::max(*tamanho, *posicao + im.escrita.size());
  }
  return tamanho;
}

bool Arquivo::Escreve(std::string_view dados) {
  if (!Aberto()) return false;
  Impl& im = *impl_;
  if (im.falhou) return false;
  // Without stepping back, the new bytes would land after the read-ahead instead of where the
  // caller stopped reading.
  if (im.PendentesLeitura() > 0 && !im.DescartaLeitura()) {
    im.falhou = true;
    return false;
  }
  // True here means accepted, not written; an error may surface only in a later call. With 60000
  // bytes buffered, 5000 more fit, while 6000 would make 66000 and force a flush first.
  if (im.escrita.size() + dados.size() < kTamanhoBuffer) {
    im.escrita.append(dados);
    return true;
  }
  if (!im.Descarrega()) return false;
  // Large blocks skip the buffer, which must already be flushed so that the bytes keep their
  // order.
  if (dados.size() >= kTamanhoBuffer) {
    if (!sistema::Grava(im.fd, dados.data(), dados.size())) im.falhou = true;
    return !im.falhou;
  }
  im.escrita.append(dados);
  return true;
}

bool Arquivo::GravaNoDisco() {
  if (!Aberto()) return false;
  return impl_->Descarrega() && sistema::GravaNoDisco(impl_->fd);
}

// Closing a closed or moved-from object returns true, so a failure is reported only by the call
// that actually closes.
bool Arquivo::Fecha() {
  if (!Aberto()) return true;
  Impl& im = *impl_;
  const bool gravou = im.Descarrega();
  const bool fechou = sistema::Fecha(im.fd);
  // Cleared even when closing failed, so the destructor does not close the same descriptor again.
  im.fd = sistema::kSemDescritor;
  im.leitura.clear();
  im.leitura.shrink_to_fit();
  im.inicio_leitura = im.fim_leitura = 0;
  const bool ok = gravou && fechou && !im.falhou;
  im.falhou = false;
  return ok;
}

bool ArquivoExiste(const std::string& caminho) {
  const auto info = Consulta(caminho);
  return info && info->tipo == sistema::Tipo::Arquivo;
}

bool PastaExiste(const std::string& caminho) {
  const auto info = Consulta(caminho);
  return info && info->tipo == sistema::Tipo::Pasta;
}

bool ApagaArquivo(const std::string& caminho) {
  return sistema::ApagaArquivoComum(ResolveSemCaixa(caminho));
}

bool EntradaEspecial(const std::string& caminho) {
  const auto info = Consulta(caminho);
  return info && info->tipo == sistema::Tipo::Outro;
}

bool EhAtalho(const std::string& caminho) {
  return sistema::EhAtalho(caminho);
}

// Both names go through as written, with no case resolution.
bool TrocaArquivo(const std::string& origem, const std::string& destino) {
  return sistema::TrocaNome(origem, destino);
}

long IdentificadorDoProcesso() {
  return sistema::IdentificadorDoProcesso();
}

std::optional<std::uint64_t> TamanhoDoArquivo(const std::string& caminho) {
  const auto info = Consulta(caminho);
  if (!info || info->tipo != sistema::Tipo::Arquivo) return std::nullopt;
  return info->tamanho;
}

std::optional<Data> DataModificacao(const std::string& caminho) {
  const auto info = Consulta(caminho);
  if (!info || !DataValida(info->modificacao)) return std::nullopt;
  return info->modificacao;
}

std::string PastaAtual() {
  return sistema::PastaAtual();
}

bool MudaPastaAtual(const std::string& pasta) {
  return sistema::MudaPastaAtual(pasta);
}

std::string ProcuraArquivo(const std::string& nome, const std::string& outra_pasta) {
  if (nome.empty()) return std::string();
  const std::string pastas[] = {PastaAtual(), outra_pasta};
  for (const std::string& pasta : pastas) {
    // JuntaCaminho puts a separator after an empty folder, which would turn the search into one at
    // the root.
    if (pasta.empty()) continue;
    const std::string caminho = ResolveSemCaixa(JuntaCaminho(pasta, nome));
    if (ArquivoExiste(caminho)) return caminho;
  }
  return std::string();
}

// Repeats Le until the block is full or a call returns 0; a short count alone does not separate
// end of file from error, so check LeituraFalhou.
std::size_t LeBlocoInteiro(Arquivo& arquivo, std::span<std::uint8_t> bloco) {
  std::size_t lidos = 0;
  while (lidos < bloco.size()) {
    const std::size_t n = arquivo.Le(bloco.data() + lidos, bloco.size() - lidos);
    if (n == 0) break;
    lidos += n;
  }
  return lidos;
}

}  // namespace quiramo
