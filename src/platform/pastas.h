#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quiramo {

// O que o seletor de pastas percorre: as unidades da máquina e as pastas de uma pasta. Caminhos
// em Windows-1252, como o motor os guarda.

enum class TipoUnidade { Desconhecida, Removivel, Fixa, Rede, Cd, Ram };

struct Unidade {
  std::string raiz;  // "C:\", "\\servidor\pasta\" ou, sem unidades, "/" e os pontos de montagem
  TipoUnidade tipo = TipoUnidade::Desconhecida;
  bool operator==(const Unidade&) const = default;
};

// As unidades da máquina, em ordem de raiz e sem repetições. No Windows, as letras que têm uma
// raiz, com o tipo que o sistema dá; onde não há letras de unidade, cada volume montado que
// guarda arquivos faz o papel de uma (a raiz "/" sempre está).
std::vector<Unidade> Unidades();

// A posição em `unidades` da que guarda `pasta` (a de raiz mais comprida que a contém); vazio
// quando nenhuma a contém.
std::optional<std::size_t> UnidadeDaPasta(const std::vector<Unidade>& unidades,
                                          const std::string& pasta);

// As subpastas que um seletor mostra: sem "." e "..", sem as ocultas (no Linux, as que começam
// com "."), em ordem alfabética sem caixa, atalhos para pastas inclusive; vazio (nullopt)
// quando `pasta` não existe ou não pode ser lida.
std::optional<std::vector<std::string>> SubpastasVisiveis(const std::string& pasta);

// As pastas da raiz até `pasta`, que é absoluta e sem separador final: "/", "/a", "/a/b".
std::vector<std::string> PastasAte(const std::string& pasta);

}  // namespace quiramo
