/*
 * Searches a text for card digits that a mask should have hidden, and compares two snapshots of a
 * folder tree to find what was written between them. A caller takes one snapshot before a run and
 * one after, and can pass each new content to the card search. No state is kept between calls.
 */
#include "apoio_seguranca.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

#include <filesystem>

#include "support/instalacao.h"

namespace quiramo::teste {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kTamPedaco = 4;

}  // namespace

bool VazaCartao(std::string_view texto, const CartaoVisivel& cartao) {
  const std::string& d = cartao.digitos;
  const std::size_t claros = cartao.claros_inicio + cartao.claros_fim;
  if (claros >= d.size()) return false;  // a regra libera o número inteiro
  if (texto.find(d) != std::string_view::npos) return true;
  const std::string escondidos = d.substr(cartao.claros_inicio, d.size() - claros);
  // With 16 digits, 6 clear at the start and 4 at the end, 6 stay hidden and i runs from 0 to 2.
  // Fewer than 4 hidden digits give no piece.
  for (std::size_t i = 0; i + kTamPedaco <= escondidos.size(); ++i) {
    if (texto.find(escondidos.substr(i, kTamPedaco)) != std::string_view::npos) return true;
  }
  return false;
}

std::map<std::string, std::string> FotoDosArquivos(const std::string& raiz) {
  std::map<std::string, std::string> foto;
  std::error_code erro;
  // Errors end the walk instead of throwing, so a missing root gives an empty map.
  for (fs::recursive_directory_iterator it(raiz, erro), fim; !erro && it != fim;
       it.increment(erro)) {
    if (it->is_regular_file(erro))
      foto[it->path().string()] = LeArquivoInteiro(it->path().string());
  }
  return foto;
}

std::vector<std::string> ConteudosNovos(const std::map<std::string, std::string>& antes,
                                        const std::map<std::string, std::string>& depois) {
  std::vector<std::string> novos;
  // Only the later snapshot is walked, so a deleted file adds nothing.
  for (const auto& [caminho, conteudo] : depois) {
    const auto anterior = antes.find(caminho);
    if (anterior == antes.end() || anterior->second != conteudo) novos.push_back(conteudo);
  }
  return novos;
}

bool CriaDispositivoCheio(const std::string& caminho) {
#ifdef _WIN32
  // O Windows não tem dispositivos numa pasta comum.
  (void)caminho;
  return false;
#else
  // 1,7 é o dispositivo "full" do Linux.
  return ::mknod(caminho.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
#endif
}

}  // namespace quiramo::teste
