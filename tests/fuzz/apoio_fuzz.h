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

// Uma instalação de teste para o processo inteiro: os alvos a reaproveitam a cada execução.
teste::InstalacaoTeste& Instalacao();

}  // namespace quiramo::fuzz
