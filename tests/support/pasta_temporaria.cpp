#include "support/pasta_temporaria.h"

#include <filesystem>
#include <random>
#include <stdexcept>

namespace quiramo::teste {

namespace {

constexpr int kTentativas = 100;

}  // namespace

// create_directory só cria uma pasta que ainda não existe: dois testes ao mesmo tempo nunca
// ficam com a mesma, como com mkdtemp, que o Windows não tem.
PastaTemporaria::PastaTemporaria() {
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  std::random_device aleatorio;
  for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
    const std::filesystem::path candidata =
        base / ("quiramo-" + std::to_string(aleatorio()) + std::to_string(aleatorio()));
    std::error_code erro;
    if (std::filesystem::create_directory(candidata, erro)) {
      caminho_ = candidata.string();
      return;
    }
  }
  throw std::runtime_error("nenhuma pasta temporaria pode ser criada");
}

PastaTemporaria::~PastaTemporaria() {
  std::error_code erro;
  std::filesystem::permissions(caminho_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, erro);
  std::filesystem::remove_all(caminho_, erro);
}

}  // namespace quiramo::teste
