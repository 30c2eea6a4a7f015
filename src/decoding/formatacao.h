#pragma once

#include <string>
#include <string_view>

namespace quiramo {

struct Contexto;

// Formas brasileiras de valor, código de resposta, CNPJ e coluna do cartão.

// Valor em centavos como 1.234,56; vazio para zero.
std::string FormataValor(std::string_view centavos);
// Sem "." nem ",".
std::string RetiraPontuacao(std::string_view texto);
// O código de resposta de 3 caracteres do registro padrão.
std::string ExtraiResposta(Contexto& ctx);
// ctx.campos.cnpj do arquivo da empresa.
void ExtraiCnpj(Contexto& ctx);
// ctx.campos.cartao_linha; false quando o texto do cartão falhou na conferência.
bool ExtraiCartao(Contexto& ctx);
// KavorLiberacao.ini libera os cartões da rede 23.
bool LiberaMascaraClubCard(Contexto& ctx);

}  // namespace quiramo
