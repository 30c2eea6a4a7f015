/*
 * Turns an operating-system lock into a movable owner: Obtem resolves the path, asks sistema for
 * the lock and wraps the descriptor, while destruction and move assignment give it back through
 * Solta. A descriptor equal to kSemDescritor marks an object that owns nothing.
 */
#include "platform/trava_arquivo.h"

#include <utility>

#include "platform/caminhos.h"
#include "platform/sistema/sistema.h"

namespace quiramo {

TravaArquivo::Resultado TravaArquivo::Obtem(const std::string& caminho,
                                            std::optional<TravaArquivo>& trava) {
  // Releases whatever lock the caller's optional still holds before asking, so a retry doesn't
  // compete with its own lock; any result but Obtida leaves it empty.
  trava.reset();
  const std::string resolvido = ResolveSemCaixa(caminho);
  sistema::Descritor descritor = sistema::kSemDescritor;
  switch (sistema::ObtemTrava(resolvido, descritor)) {
    case sistema::ResultadoTrava::Obtida:
      trava.emplace(TravaArquivo(resolvido, descritor));
      return Resultado::Obtida;
    case sistema::ResultadoTrava::Ocupada:
      return Resultado::Ocupada;
    case sistema::ResultadoTrava::Falhou:
      break;
  }
  return Resultado::Falhou;
}

TravaArquivo::TravaArquivo(std::string caminho, std::intptr_t descritor)
    : caminho_(std::move(caminho)), descritor_(descritor) {}

TravaArquivo::~TravaArquivo() {
  Solta();
}

// The source must end up without a descriptor: the temporary in Obtem is destroyed right after
// emplace and would otherwise release the lock just stored.
TravaArquivo::TravaArquivo(TravaArquivo&& outra) noexcept
    : caminho_(std::move(outra.caminho_)),
      descritor_(std::exchange(outra.descritor_, sistema::kSemDescritor)) {}

TravaArquivo& TravaArquivo::operator=(TravaArquivo&& outra) noexcept {
  if (this != &outra) {
    Solta();
    caminho_ = std::move(outra.caminho_);
    descritor_ = std::exchange(outra.descritor_, sistema::kSemDescritor);
  }
  return *this;
}

void TravaArquivo::Solta() {
  if (descritor_ == sistema::kSemDescritor) return;
  sistema::SoltaTrava(caminho_, descritor_);
  descritor_ = sistema::kSemDescritor;
}

}  // namespace quiramo
