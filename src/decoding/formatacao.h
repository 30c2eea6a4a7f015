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
// num_cartao, até 46 (depois do "B" da trilha): `cartao` e `cartao_linha` (alinhado em 19,
// remascarado nas compras de crédito das redes 5 e 8); false quando não é número nem "*".
bool ExtraiCartao(RegistroCorrente& atual);

}  // namespace quiramo
