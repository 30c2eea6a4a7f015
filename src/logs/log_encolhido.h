#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "estado/andamento_pedido.h"
#include "platform/arquivos.h"

namespace quiramo {

class Arquivo;

// O log que a execução acabou de ler diminuiu no meio: a leitura achou menos bytes que o
// tamanho dele no começo (`no_comeco`), ou ele agora tem menos que os `lidos`. Um log que só
// cresceu (o servidor gravando, um registro incompleto no fim) não diminuiu.
std::optional<LogEncolhido> ConfereLogEncolhido(const std::string& caminho, const Arquivo& log,
                                                std::uint64_t no_comeco, std::uint64_t lidos);

// O aviso com o caminho e os tamanhos.
std::string AvisoLogEncolhido(const LogEncolhido& log);

}  // namespace quiramo
