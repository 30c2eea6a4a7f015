#include "support/pasta_temporaria.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace quiramo::teste {

PastaTemporaria::PastaTemporaria() {
  std::filesystem::path base = std::filesystem::temp_directory_path() / "quiramo-XXXXXX";
  std::string modelo = base.string();
  std::vector<char> buffer(modelo.begin(), modelo.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp falhou");
  caminho_ = buffer.data();
}

PastaTemporaria::~PastaTemporaria() {
  std::error_code erro;
  std::filesystem::permissions(caminho_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, erro);
  std::filesystem::remove_all(caminho_, erro);
}

}  // namespace quiramo::teste
