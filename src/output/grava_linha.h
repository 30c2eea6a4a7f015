#pragma once

#include <string_view>

namespace quiramo {

struct ContextoPedido;

// A gravação de uma linha, comum às duas linhas: para o rastro, quando há quem só leia, ou para a
// saída do pedido (o arquivo convertido, estado/saida_linhas.h).

// Acrescenta `linha` (já com CRLF) à saída do pedido; false quando a gravação falhou, e então quem
// lê o log para: nenhuma linha a mais deste pedido tem onde ficar. Quem conduz o pedido diz ao
// usuário o que houve.
bool GravaLinhaConvertida(const ContextoPedido& c, std::string_view linha);

}  // namespace quiramo
