#pragma once

#include <span>
#include <string_view>

namespace quiramo {

// Regras que dão o produto pelos primeiros dígitos do cartão e pela classe da transação.

// "Pão Açúcar", nome da rede 10 e produto dela sem cartão.
inline constexpr const char* kPaoAcucar =
    "P\xe3o A\xe7\xfa"
    "car";  // \xfa e "c" separados: "c" seria mais um dígito do escape

enum class ClasseTrn { Qualquer, Debito, Credito, CreditoOu16a31 };

struct RegraCartao {
  const char* prefixo;  // nullptr: vale só para o texto do cartão vazio; "" vale para todo cartão
  ClasseTrn classe;
  const char* produto;
};

bool ClasseCombina(ClasseTrn classe, int cod_trn);

// O produto da primeira regra que vale, na ordem da tabela; nullptr quando nenhuma vale. Um
// cartão mais curto que o prefixo não casa com ele.
const char* ProdutoPorCartao(std::span<const RegraCartao> regras, std::string_view cartao,
                             int cod_trn);
// A regra que deu o produto de ProdutoPorCartao.
const RegraCartao* RegraPorCartao(std::span<const RegraCartao> regras, std::string_view cartao,
                                  int cod_trn);

// Rede 1 (TecBan), rede 4 (Cielo) e rede 10 (Pão de Açúcar).
std::span<const RegraCartao> RegrasCartaoTecBan();
std::span<const RegraCartao> RegrasCartaoCielo();
std::span<const RegraCartao> RegrasCartaoPaoDeAcucar();

}  // namespace quiramo
