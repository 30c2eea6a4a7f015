#pragma once

#include <string>

namespace quiramo {

struct Contexto;

// Leitor da extensão CardSE (rede estendida 271).

// O nome do produto; também troca rede_autorizadora, autorizacao e produtos_compra.
std::string LeExtensaoCardSE(Contexto& ctx);

}  // namespace quiramo
