#pragma once

#include <stdexcept>
#include <string>

namespace quiramo {

// Um erro que abandona o pedido de conversão (por exemplo um BlocoFinal que não é número).
// O condutor o pega, fecha e apaga o arquivo convertido e mostra `what()` ao usuário.
class ErroConversao : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quiramo
