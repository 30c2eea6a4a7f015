/*
 * Sorts and filters what the sistema layer lists, and relates folders to roots by comparing path
 * text alone. UnidadeDaPasta returns an index into the vector it was given, so the result holds
 * only while that vector keeps its order.
 */
#include "platform/pastas.h"

#include <algorithm>
#include <string_view>

#include "platform/caixa.h"
#include "platform/caminhos.h"
#include "platform/sistema/sistema.h"

namespace quiramo {

namespace {

// `raiz` começa `pasta` e termina num separador dela (ou nela toda): "/home" guarda
// "/home/loja", não "/homer".
bool RaizGuarda(std::string_view raiz, std::string_view pasta) {
  if (raiz.empty() || raiz.size() > pasta.size()) return false;
  const std::string_view comeco = pasta.substr(0, raiz.size());
  const bool igual =
      sistema::NomesDistinguemCaixa() ? comeco == raiz : IguaisSemCaixa(comeco, raiz);
  if (!igual) return false;
  // A root such as "/" already ends in the separator, so the next character needs no check; the
  // size test must precede the indexing, which would otherwise run past the end.
  return raiz.back() == kSeparador || pasta.size() == raiz.size() ||
         pasta[raiz.size()] == kSeparador;
}

}  // namespace

std::vector<Unidade> Unidades() {
  std::vector<Unidade> unidades = sistema::ListaUnidades();
  std::sort(unidades.begin(), unidades.end(),
            [](const Unidade& a, const Unidade& b) { return a.raiz < b.raiz; });
  // std::unique drops only adjacent equals, so the sort by the same key has to come first.
  unidades.erase(std::unique(unidades.begin(), unidades.end(),
                             [](const Unidade& a, const Unidade& b) { return a.raiz == b.raiz; }),
                 unidades.end());
  return unidades;
}

std::optional<std::size_t> UnidadeDaPasta(const std::vector<Unidade>& unidades,
                                          const std::string& pasta) {
  std::optional<std::size_t> achada;
  for (std::size_t i = 0; i < unidades.size(); ++i) {
    if (!RaizGuarda(unidades[i].raiz, pasta)) continue;
    // The longest root wins: with "/" and "/home", "/home/loja" belongs to "/home".
    if (!achada || unidades[i].raiz.size() > unidades[*achada].raiz.size()) achada = i;
  }
  return achada;
}

std::optional<std::vector<std::string>> SubpastasVisiveis(const std::string& pasta) {
  std::optional<std::vector<sistema::EntradaPasta>> entradas = sistema::ListaPasta(pasta);
  if (!entradas) return std::nullopt;
  std::vector<std::string> subpastas;
  for (sistema::EntradaPasta& entrada : *entradas) {
    if (!entrada.pasta || entrada.oculta || entrada.nome == "." || entrada.nome == "..") continue;
    subpastas.push_back(std::move(entrada.nome));
  }
  std::sort(subpastas.begin(), subpastas.end(),
            [](const std::string& a, const std::string& b) { return ComparaSemCaixa(a, b) < 0; });
  return subpastas;
}

std::vector<std::string> PastasAte(const std::string& pasta) {
  const std::size_t raiz = sistema::TamanhoDaRaiz(pasta);
  if (raiz == 0) return {pasta};
  std::vector<std::string> pastas{pasta.substr(0, raiz)};
  for (std::size_t i = raiz; i < pasta.size(); ++i) {
    // For "/a/b" the root is "/", the separator at 2 adds "/a", and the push after the loop adds
    // the whole path. A separator right at the root's end is skipped, since it would repeat the
    // root.
    if (pasta[i] == kSeparador && i > raiz) pastas.push_back(pasta.substr(0, i));
  }
  if (pasta.size() > raiz) pastas.push_back(pasta);
  return pastas;
}

}  // namespace quiramo
