#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quiramo {

// A regra de leitura de todo campo de texto de um registro: os bytes a partir de
// `deslocamento` até o primeiro NUL, no máximo `max_caracteres` deles. A leitura pode passar do
// fim da casa do campo para o campo seguinte (é o que o servidor TEF espera de um campo cheio),
// mas nunca do fim do registro.
//
// O limite é quantos caracteres o leitor daquele campo tira, não o tamanho da casa: o número do
// cartão, por exemplo, é lido com até 46 caracteres numa casa de 20.
//
// A vista aponta para dentro do registro: quem guarda o texto para além do registro corrente
// faz a cópia.
std::string_view LeCampo(std::span<const std::uint8_t> registro, std::size_t deslocamento,
                         std::size_t max_caracteres);

}  // namespace quiramo
