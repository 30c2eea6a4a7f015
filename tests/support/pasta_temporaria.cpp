#include "support/pasta_temporaria.h"

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace quiramo::teste {

namespace {

constexpr int kTentativas = 100;

// Só letras no nome: os testes de segurança procuram pedaços de quatro dígitos de um cartão em
// tudo o que a conversão escreve, e as mensagens citam o caminho da pasta; dígitos aleatórios
// ali acabam formando um pedaço (uma vez em algumas centenas de rodadas).
std::string NomeAleatorio(std::random_device& aleatorio) {
  std::string nome = "quiramo-";
  for (int parte = 0; parte < 2; ++parte) {
    unsigned valor = aleatorio();
    for (int letra = 0; letra < 8; ++letra, valor >>= 4)
      nome += static_cast<char>('a' + (valor & 0xF));
  }
  return nome;
}

}  // namespace

// create_directory só cria uma pasta que ainda não existe: dois testes ao mesmo tempo nunca
// ficam com a mesma, como com mkdtemp, que o Windows não tem.
PastaTemporaria::PastaTemporaria() {
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  std::random_device aleatorio;
  for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
    const std::filesystem::path candidata = base / NomeAleatorio(aleatorio);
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
