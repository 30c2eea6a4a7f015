#pragma once

#include <string>
#include <string_view>

namespace quiramo {

struct EstadoExecucao;
struct Referencias;
struct RegistroCorrente;

// Formas brasileiras de valor, código de resposta, CNPJ e coluna do cartão.

// Valor em centavos como 1.234,56; vazio para zero.
std::string FormataValor(std::string_view centavos);
// Sem "." nem ",".
std::string RetiraPontuacao(std::string_view texto);
// O código de resposta de 3 caracteres do registro padrão.
std::string ExtraiResposta(const EstadoExecucao& exec, RegistroCorrente& atual);
// atual.campos.cnpj do arquivo da empresa.
void ExtraiCnpj(const Referencias& ref, EstadoExecucao& exec, RegistroCorrente& atual);
// atual.campos.cartao_linha; false quando o texto do cartão falhou na conferência.
bool ExtraiCartao(RegistroCorrente& atual);
// KavorLiberacao.ini libera os cartões da rede 23.
bool LiberaMascaraClubCard(const Referencias& ref);

}  // namespace quiramo
