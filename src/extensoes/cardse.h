#pragma once

#include <string>

namespace quiramo {

struct EstadoExecucao;
struct RegistroCorrente;

// Leitor da extensão CardSE (rede estendida 271).

// O nome do produto; também troca rede_autorizadora, autorizacao e produtos_compra.
std::string LeExtensaoCardSE(const EstadoExecucao& exec, RegistroCorrente& atual);

}  // namespace quiramo
