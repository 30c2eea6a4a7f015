#include "support/ambiente.h"

#include <cstdlib>
#include <utility>

namespace quiramo::teste {

namespace {

void Define(const std::string& nome, const std::optional<std::string>& valor) {
#ifdef _WIN32
  // No Windows um valor vazio tira a variável.
  ::_putenv_s(nome.c_str(), valor ? valor->c_str() : "");
#else
  if (valor) {
    ::setenv(nome.c_str(), valor->c_str(), 1);
  } else {
    ::unsetenv(nome.c_str());
  }
#endif
}

}  // namespace

VariavelNoTeste::VariavelNoTeste(std::string nome, const std::optional<std::string>& valor)
    : nome_(std::move(nome)) {
  if (const char* antes = std::getenv(nome_.c_str())) anterior_ = antes;
  Define(nome_, valor);
}

VariavelNoTeste::~VariavelNoTeste() {
  Define(nome_, anterior_);
}

}  // namespace quiramo::teste
