#pragma once

#include <string>
#include <string_view>

namespace quiramo {

struct RegistroCorrente;

// Formas brasileiras de valor e coluna do cartão.

// Valor em centavos como 1.234,56; vazio para zero.
std::string FormataValor(std::string_view centavos);
// Sem "." nem ",".
std::string RetiraPontuacao(std::string_view texto);
// atual.campos.cartao_linha; false quando o texto do cartão falhou na conferência.
bool ExtraiCartao(RegistroCorrente& atual);

}  // namespace quiramo
