#pragma once

#include <cstdint>
#include <vector>

namespace quiramo {

// Os campos que uma coluna adicional da linha padrão pode levar. Nenhum: um nome da lista que
// não é nenhum dos seis (a coluna sai vazia).
enum class CampoAdicional : std::uint8_t {
  DocCancel,
  ValorSaque,
  TaxaServico,
  TaxaEmbarque,
  TerminalLogico,
  ProdutosCompra,
  Nenhum,
};

// A lista de colunas adicionais já resolvida em campos, na ordem da lista (os itens vazios
// ficam de fora): feita quando o log começa, para que nenhuma linha compare nomes.
using ColunasAdicionais = std::vector<CampoAdicional>;

}  // namespace quiramo
