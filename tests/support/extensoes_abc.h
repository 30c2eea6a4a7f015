#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quiramo::teste {

// Os bytes dos três arquivos de extensão que só os nomes de transação leem. Os registros não
// dados ficam com zeros; o arquivo termina no fim do último registro dado.

struct ValorNoRegistro {
  std::size_t numero;
  std::uint16_t valor;
};

struct OperacaoConsulta {
  std::size_t numero;
  std::uint16_t operacao;
  std::uint16_t consulta;
};

// Registros de 150 bytes, o valor no byte 32.
std::string ExtensaoA(const std::vector<ValorNoRegistro>& registros);
// Registros de 1823 bytes, a operação nos bytes 0-1 e a consulta nos bytes 108-109.
std::string ExtensaoB(const std::vector<OperacaoConsulta>& registros);
// Registros de 131 bytes, o valor no byte 31.
std::string ExtensaoC(const std::vector<ValorNoRegistro>& registros);

}  // namespace quiramo::teste
