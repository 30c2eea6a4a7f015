#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quiramo {

struct OpcoesPedido;
struct RegistroCorrente;

// Por que um extrator deu um campo por inválido (e gravou a marca "????????"): o caractere que
// não é da classe do campo, com a posição, ou o tamanho que não é o dele. Só o inspetor pergunta,
// depois do passo, sobre o registro corrente: a conversão não paga nada por isso.

// As classes de caracteres dos extratores (platform/validadores.h), pelo que o usuário lê.
enum class ClasseConferida { Alfanumerico, Identificador, Digitos, DigitosOuAsterisco };

// O primeiro caractere de `texto` fora da `classe`, dito com a posição (contada de 1); vazio
// quando todos são dela. Com `mostra_texto`, diz também o texto inteiro.
std::optional<std::string> CaractereForaDaClasse(std::string_view texto, ClasseConferida classe,
                                                 bool mostra_texto = true);

// Por que o campo de nome `campo` (como o inspetor o chama: "empresa", "nsu", "terminal",
// "documento", "doc_cancelamento", "nsu_autorizador", "hora", "parcelas", "cartao_linha") do
// registro corrente é inválido; vazio quando ele não é um campo conferido ou está válido.
std::optional<std::string> MotivoDoCampoInvalido(std::string_view campo, const OpcoesPedido& opcoes,
                                                 const RegistroCorrente& atual);

}  // namespace quiramo
