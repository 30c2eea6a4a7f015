#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace quiramo {

// A regra de leitura de todo campo de texto de um registro: os bytes a partir de
// `deslocamento` até o primeiro NUL, no máximo `max_caracteres` deles. A leitura pode passar do
// fim da casa do campo para o campo seguinte (é o que o servidor TEF espera de um campo cheio),
// mas nunca do fim do registro.
//
// A rotina original recebia o tamanho N e tirava no máximo N − 1 bytes; aqui o limite é o
// número de caracteres que cada leitor tira, a coluna "máximo lido" do layout.
std::string LeCampo(std::span<const std::uint8_t> registro, std::size_t deslocamento,
                    std::size_t max_caracteres);

}  // namespace quiramo
