#pragma once

#include <optional>
#include <string>

namespace quiramo::teste {

// Uma variável de ambiente do processo de teste com outro valor (ou nenhum) enquanto o objeto
// vive; o valor de antes volta no fim. Os processos que o teste criar nesse meio tempo a herdam.
class VariavelNoTeste {
 public:
  VariavelNoTeste(std::string nome, const std::optional<std::string>& valor);
  ~VariavelNoTeste();
  VariavelNoTeste(const VariavelNoTeste&) = delete;
  VariavelNoTeste& operator=(const VariavelNoTeste&) = delete;

 private:
  std::string nome_;
  std::optional<std::string> anterior_;
};

}  // namespace quiramo::teste
