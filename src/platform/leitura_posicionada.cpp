/*
 * Opens files from a folder and reads them at given offsets. A name goes through Prepara, then
 * Abre with the same PastaLeitura, then LeEm. Both classes own their descriptor and close it once,
 * with kSemDescritor marking that there is nothing to close.
 */
#include "platform/leitura_posicionada.h"

#include <utility>

#include "platform/caminhos.h"
#include "platform/sistema/sistema.h"

namespace quiramo {

PastaLeitura::PastaLeitura(const std::string& pasta)
    : pasta_(pasta), descritor_(sistema::AbrePastaDeLeitura(pasta)) {}

PastaLeitura::~PastaLeitura() {
  Solta();
}

PastaLeitura::PastaLeitura(PastaLeitura&& outra) noexcept
    : pasta_(std::move(outra.pasta_)),
      descritor_(std::exchange(outra.descritor_, sistema::kSemDescritor)) {}

PastaLeitura& PastaLeitura::operator=(PastaLeitura&& outra) noexcept {
  if (this != &outra) {
    // The folder held until now is closed before its descriptor is overwritten, or it would leak.
    Solta();
    pasta_ = std::move(outra.pasta_);
    descritor_ = std::exchange(outra.descritor_, sistema::kSemDescritor);
  }
  return *this;
}

void PastaLeitura::Solta() {
  if (descritor_ != sistema::kSemDescritor) sistema::Fecha(descritor_);
  descritor_ = sistema::kSemDescritor;
}

NomeNoSistema PastaLeitura::Prepara(const std::string& nome) const {
  // With the folder open, the bare name is enough; otherwise the folder has to be part of the
  // name.
  if (descritor_ != sistema::kSemDescritor) return sistema::ParaOSistema(nome);
  return sistema::ParaOSistema(pasta_.empty() ? nome : JuntaCaminho(pasta_, nome));
}

std::optional<LeitorPosicionado> LeitorPosicionado::Abre(const PastaLeitura& pasta,
                                                         const NomeNoSistema& nome) {
  const sistema::Descritor d = sistema::AbreParaLerEm(pasta.descritor_, nome);
  if (d == sistema::kSemDescritor) return std::nullopt;
  return LeitorPosicionado(d);
}

LeitorPosicionado::~LeitorPosicionado() {
  if (descritor_ != sistema::kSemDescritor) sistema::Fecha(descritor_);
}

LeitorPosicionado::LeitorPosicionado(LeitorPosicionado&& outro) noexcept
    : descritor_(std::exchange(outro.descritor_, sistema::kSemDescritor)) {}

std::optional<std::size_t> LeitorPosicionado::LeEm(std::uint64_t deslocamento, void* destino,
                                                   std::size_t quantidade) const {
  if (quantidade == 0) return 0;
  const std::int64_t lidos = sistema::LeEm(descritor_, deslocamento, destino, quantidade);
  // A negative count is a failure and must be caught before the cast, which would turn it into a
  // huge size.
  if (lidos < 0) return std::nullopt;
  return static_cast<std::size_t>(lidos);
}

}  // namespace quiramo
