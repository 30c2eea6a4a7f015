#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quiramo {

// Ajustes de texto que a decodificação, as tabelas e a saída fazem do mesmo jeito. Os textos
// vêm em Windows-1252 e só os bytes ASCII são tocados: um acento nunca muda conforme o idioma
// da máquina.

// `quantidade` caracteres a partir da posição `posicao` (contada de 1, como as posições dos
// parâmetros e das datas são descritas). O que passa do fim do texto simplesmente não vem: um
// parâmetro ou um cabeçalho curto nunca derruba o programa.
std::string Trecho(std::string_view texto, std::size_t posicao, std::size_t quantidade);

// Sem brancos nem caracteres de controle (bytes até 32) nas duas pontas. A vista aponta para
// dentro de `texto`, que precisa continuar vivo enquanto ela for usada.
std::string_view SemControlesNasPontas(std::string_view texto);

// Sem os brancos (" ") das duas pontas; tabulações e outros controles ficam.
std::string SemBrancosNasPontas(std::string_view texto);

// Algum byte de controle (abaixo de 0x20; o branco não conta) em `texto`. Feita para a linha
// inteira de cada registro, que quase nunca tem um: a procura vai 16 bytes por vez onde o
// processador deixa.
bool TemByteDeControle(std::string_view texto);

// As letras a-z em maiúsculas; todo outro byte fica como está.
std::string MaiusculasAscii(std::string_view texto);

}  // namespace quiramo
