/*
 * Builds the sentence that tells why a field was rejected, starting from the field's name. The
 * card line goes to the card check, which comes back here to CaractereForaDaClasse; other names go
 * to the extractors. That function tries the characters one at a time against the class's row in a
 * table and stops at the first that fails.
 */
#include "decoding/motivo_invalido.h"

#include <cstdio>

#include "decoding/extratores.h"
#include "decoding/formatacao.h"
#include "platform/validadores.h"

namespace quiramo {

namespace {

struct DescricaoClasse {
  ClasseConferida classe;
  bool (*pertence)(std::string_view);
  // Closes the sentence right after "não é", so each text has to read on from there.
  const char* nao_e;
};

constexpr DescricaoClasse kClasses[] = {
    {ClasseConferida::Alfanumerico, [](std::string_view c) { return SoAlfanumerico(c); },
     "letra sem acento, d\xedgito nem branco"},
    {ClasseConferida::Identificador, [](std::string_view c) { return SoIdentificador(c); },
     "letra sem acento, d\xedgito nem \"_\""},
    {ClasseConferida::Digitos, [](std::string_view c) { return SoDigitos(c); }, "d\xedgito"},
    {ClasseConferida::DigitosOuAsterisco,
     [](std::string_view c) { return SoDigitosOuAsterisco(c); }, "d\xedgito nem \"*\""},
};

const DescricaoClasse& Descricao(ClasseConferida classe) {
  for (const DescricaoClasse& linha : kClasses) {
    if (linha.classe == classe) return linha;
  }
  return kClasses[0];
}

// Um caractere de controle ou fora do ASCII não se lê na tela: vai pelo código.
std::string Caractere(char c) {
  // Unsigned first: where char is signed, 0xE7 would be negative and print as a huge number
  // instead of 231. A blank (0x20) also goes by its code, 32.
  const auto byte = static_cast<unsigned char>(c);
  if (byte > 0x20 && byte < 0x7f) return std::string("\"") + c + "\"";
  char codigo[16];
  // The literal is split because "d" is a hex digit and would be read as part of the \xf3 escape.
  std::snprintf(codigo, sizeof codigo,
                "de c\xf3"
                "digo %u",
                static_cast<unsigned>(byte));
  return codigo;
}

}  // namespace

std::optional<std::string> CaractereForaDaClasse(std::string_view texto, ClasseConferida classe,
                                                 bool mostra_texto) {
  const DescricaoClasse& descricao = Descricao(classe);
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (descricao.pertence(texto.substr(i, 1))) continue;
    std::string motivo =
        "o caractere " + Caractere(texto[i]) + " na posi\xe7\xe3o " + std::to_string(i + 1);
    if (mostra_texto) motivo += " de \"" + std::string(texto) + "\"";
    return motivo + " n\xe3o \xe9 " + descricao.nao_e;
  }
  return std::nullopt;
}

std::optional<std::string> MotivoDoCampoInvalido(std::string_view campo, const OpcoesPedido& opcoes,
                                                 const RegistroCorrente& atual) {
  if (campo == "cartao_linha") return MotivoDoCartaoInvalido(atual);
  return MotivoDoExtratorInvalido(campo, opcoes, atual);
}

}  // namespace quiramo
