#pragma once

#include <string>
#include <string_view>

namespace quiramo {

// Os números que podem ser de um cartão, num texto qualquer (os bytes de um registro de extensão
// que o inspetor mostra): 13 dígitos ou mais, seguidos ou em grupos separados por um branco ou um
// hífen, ficam só com os 6 primeiros e os 4 últimos dígitos claros, como na linha; o resto do
// texto fica como veio.
inline constexpr std::size_t kMenorNumeroDeCartao = 13;
std::string MascaraNumerosDeCartao(std::string_view texto);

}  // namespace quiramo
