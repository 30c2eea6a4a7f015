#pragma once

#include <algorithm>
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
//
// Chamada para quase todo campo de todo registro: fica no cabeçalho para que o compilador a
// junte a quem lê, e procura o NUL byte a byte, que para campos de poucos caracteres custa menos
// que uma chamada de memchr.
inline std::string_view LeCampo(std::span<const std::uint8_t> registro, std::size_t deslocamento,
                                std::size_t max_caracteres) {
  if (deslocamento >= registro.size()) return {};
  const std::size_t limite = std::min(max_caracteres, registro.size() - deslocamento);
  const char* inicio = reinterpret_cast<const char*>(registro.data() + deslocamento);
  std::size_t tamanho = 0;
  while (tamanho < limite && inicio[tamanho] != '\0') ++tamanho;
  return {inicio, tamanho};
}

}  // namespace quiramo
