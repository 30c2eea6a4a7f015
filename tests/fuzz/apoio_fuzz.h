#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/programa.h"
#include "support/instalacao.h"
#include "support/servicos_falsos.h"

namespace quiramo::fuzz {

// Lê a entrada do fuzzer aos pedaços: o que falta vem como zeros, para que toda entrada,
// também a vazia, dê um caso completo.
class Entrada {
 public:
  Entrada(const std::uint8_t* dados, std::size_t tamanho) : dados_(dados, tamanho) {}
  std::uint8_t Byte();
  std::string Bytes(std::size_t quantidade);
  // O resto da entrada.
  std::string Resto();

 private:
  std::span<const std::uint8_t> dados_;
  std::size_t posicao_ = 0;
};

// Os números de cartão que o campo [inicio, inicio + tamanho) do registro pode carregar: os
// dígitos como estão e desembaralhados. Os de menos de 13 dígitos não são números de cartão, e
// um número cujos dígitos também estão no resto do registro não conta: a coluna que lê o cartão
// até o primeiro NUL segue pela área da rede, e outra coluna pode mostrar os mesmos dígitos por
// direito próprio.
std::vector<std::string> CartoesDoCampo(std::span<const std::uint8_t> registro, std::size_t inicio,
                                        std::size_t tamanho, const ConfigEmbaralhamento& cfg);

// Falha (abort) quando algum campo de uma linha com separadores traz um dos cartões inteiro (os
// dígitos seguidos, fora os outros caracteres do campo; um "*" da máscara os separa).
void ConfereCartoes(std::string_view convertido, const std::vector<std::string>& cartoes);

// A coluna do cartão de uma linha padrão, como a linha a mostra: `coluna` é o texto alinhado e
// `texto` o que a conversão leu do registro (a coluna é `texto` com brancos à frente).
struct ColunaDoCartao {
  std::string_view coluna;
  std::string_view texto;
};

// O campo do cartão do registro de entrada, desembaralhado: `claro` são os bytes até o primeiro
// NUL (no máximo os 20 do campo), e `inicio_texto` quantos deles a coluna pula (1 quando o
// número vem depois do "B" de uma trilha).
struct CampoDoCartao {
  std::string claro;
  std::size_t inicio_texto = 0;
};

// O cartão de uma linha padrão, conferido pelo que importa. A coluna lê até 46 caracteres a
// partir do campo, e o que vem depois dele é de outros campos: um número claro não pode ser
// procurado atravessando a borda do campo, onde os 4 últimos dígitos e os zeros que seguem dão
// qualquer sequência. Falha (abort) quando, na coluna, uma posição que a máscara esconde (da 7ª
// à 5ª antes do fim do número, num número de mais de 10) não é "*"; ou quando algum campo, os
// caracteres do próprio número na coluna ou o que a coluna lê depois dele, cada um por si, traz
// um dos `cartoes` inteiro.
void ConfereCartaoDaLinhaPadrao(std::string_view convertido, const ColunaDoCartao& coluna,
                                const CampoDoCartao& campo,
                                const std::vector<std::string>& cartoes);

// O campo do cartão [inicio, inicio + tamanho) do registro, desembaralhado como a conversão o
// faz.
CampoDoCartao CampoClaro(std::span<const std::uint8_t> registro, std::size_t inicio,
                         std::size_t tamanho, const ConfigEmbaralhamento& cfg);

// Uma instalação de teste para o processo inteiro: os alvos a reaproveitam a cada execução.
teste::InstalacaoTeste& Instalacao();

}  // namespace quiramo::fuzz
