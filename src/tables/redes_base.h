#pragma once

#include <span>
#include <string_view>

namespace quiramo {

// Uma linha das listas base de nomes de rede.
struct NomeRede {
  int codigo;
  const char* nome;
};

// O nome de toda rede que nenhuma lista conhece; os brancos completam as 11 colunas que os
// importadores esperam.
inline constexpr const char* kRedeOutros = "OUTROS     ";

// A lista por cod_rede (156 códigos) e a lista por cod_rede_ext (27 códigos), em ordem
// crescente de código.
std::span<const NomeRede> RedesBase();
std::span<const NomeRede> RedesEstendidasBase();

// O nome de cod_rede na lista por cod_rede (RedesBase), por índice; vazio quando ela não o
// conhece.
std::string_view NomeDaListaBase(int cod_rede);

// O nome de `codigo` na lista; nullptr quando ele não está nela. A lista precisa estar em
// ordem crescente.
const char* ProcuraNomeRede(std::span<const NomeRede> lista, int codigo);

}  // namespace quiramo
