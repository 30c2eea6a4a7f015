#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "estado/campo_texto.h"

namespace quiramo {

struct RegistroCorrente;

// Formas brasileiras de valor e coluna do cartão.

// Valor em centavos como 1.234,56; vazio para zero.
std::string FormataValor(std::string_view centavos);
// O mesmo valor escrito em `destino`, cortado no tamanho dele (o começo do texto inteiro); a
// vista devolvida aponta para `destino`. Os extratores formatam assim direto no campo.
std::string_view FormataValor(std::string_view centavos, std::span<char> destino);
template <std::size_t N>
void FormataValorNoCampo(CampoTexto<N>& campo, std::string_view centavos) {
  campo.Ajusta(FormataValor(centavos, campo.Espaco()).size());
}
// Sem "." nem ",".
std::string RetiraPontuacao(std::string_view texto);
// num_cartao, até 46 (depois do "B" da trilha): `cartao` e `cartao_linha` (alinhado em 19,
// remascarado nas compras de crédito das redes 5 e 8); false quando não é número nem "*".
bool ExtraiCartao(RegistroCorrente& atual);
// Por que ExtraiCartao dá o cartão do registro corrente por inválido: o caractere e a posição, sem
// o número (que só sai mascarado); vazio quando ele é válido.
std::optional<std::string> MotivoDoCartaoInvalido(const RegistroCorrente& atual);

}  // namespace quiramo
