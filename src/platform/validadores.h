#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quiramo {

// As classes de caracteres com que os extratores conferem um campo. Cada validador confere os
// primeiros `quantidade` caracteres de `texto` (nunca além do fim dele); um texto vazio é
// válido para todos. Bytes acima de 127 (letras acentuadas) não pertencem a nenhuma classe.

// Dígitos, letras sem acento e todo byte de 0 a 32 (brancos e caracteres de controle).
bool SoAlfanumerico(std::string_view texto, std::size_t quantidade);
bool SoAlfanumerico(std::string_view texto);
// Dígitos, letras sem acento e "_".
bool SoIdentificador(std::string_view texto, std::size_t quantidade);
bool SoIdentificador(std::string_view texto);
bool SoDigitos(std::string_view texto, std::size_t quantidade);
bool SoDigitos(std::string_view texto);
// Dígitos e "*" (um cartão já mascarado).
bool SoDigitosOuAsterisco(std::string_view texto, std::size_t quantidade);
bool SoDigitosOuAsterisco(std::string_view texto);

// O texto lido como número inteiro: brancos à esquerda, sinal opcional e só dígitos depois;
// vazio quando não é um número inteiro ou não cabe num int.
std::optional<int> ComoNumeroInteiro(std::string_view texto);

}  // namespace quiramo
