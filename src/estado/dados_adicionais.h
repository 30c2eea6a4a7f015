#pragma once

#include <string>
#include <vector>

namespace quiramo {

// A lista ordenada das colunas adicionais escolhidas (os nomes de exibição).
using DadosAdicionais = std::vector<std::string>;

// Os seis campos adicionais na ordem do diálogo.
inline const std::vector<std::string>& CamposAdicionaisDisponiveis() {
  static const std::vector<std::string> campos = {"Doc Cancel",         "Valor Saque",
                                                  "Taxa de Servi\xe7o", "Taxa de Embarque",
                                                  "Terminal L\xf3gico", "Produtos da Compra"};
  return campos;
}

}  // namespace quiramo
