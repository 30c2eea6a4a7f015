#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/mensagens.h"

namespace quiramo {

inline constexpr const char* kModoHistorico = "--historico";
// Quantos pedidos `quiramo --historico` mostra quando não se diz quantos.
inline constexpr std::size_t kPedidosNoHistorico = 20;

// quiramo --historico [N]: os últimos N pedidos do histórico da `pasta` (em geral
// PastaDoHistorico()), o mais antigo primeiro, em `saida`. Roda de qualquer pasta, sem
// instalação. `parametros[0]` é o programa e `[1]` o modo. Devolve o código de saída: 4 para
// parâmetros ruins, 1 quando não há pasta de histórico.
int ExecutaHistorico(const std::vector<std::string>& parametros,
                     const std::optional<std::string>& pasta, SaidaMensagens& mensagens,
                     std::FILE* saida);

}  // namespace quiramo
