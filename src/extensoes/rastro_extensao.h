#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "estado/extensoes_lidas.h"

namespace quiramo {

struct CabecalhoExtensao;
class RastroConversao;

// O que o inspetor de registros mostra de cada leitura de um arquivo de extensão: o arquivo, se
// ele existe, o tamanho do registro e por quê, o número do registro pedido, os bytes lidos e os
// valores que cada leitor tirou deles. `arquivo` é o arquivo de extensão do registro
// (RegistroCorrente::NomeArqExtensao). Quem chama confere antes se há rastro: a conversão de
// verdade paga só o teste do ponteiro, sem chamada nenhuma.

void AnotaExtensaoAusente(RastroConversao* rastro, const std::string& arquivo);
void AnotaExtensaoNaoAbre(RastroConversao* rastro, const std::string& arquivo);
void AnotaRegistroJaLido(RastroConversao* rastro, const std::string& arquivo, std::uint64_t numero);
// O tamanho escolhido: sem cabeçalho, o do leitor; com ele, o que ele diz e se vale para `mmdd`.
void AnotaSemCabecalho(RastroConversao* rastro, const std::string& arquivo,
                       const LayoutExtensao& layout);
void AnotaCabecalhoIlegivel(RastroConversao* rastro, const std::string& arquivo);
void AnotaCabecalho(RastroConversao* rastro, const std::string& arquivo,
                    const LayoutExtensao& layout, const CabecalhoExtensao& cabecalho,
                    std::string_view mmdd, std::size_t tamanho);
// O registro `numero` (de `tamanho` bytes) e o que a leitura trouxe: `lidos` bytes de `bytes`.
void AnotaRegistroLido(RastroConversao* rastro, const LayoutExtensao& layout, std::uint64_t numero,
                       std::size_t tamanho, std::span<const std::uint8_t> bytes, std::size_t lidos);

// Um valor que um leitor tirou do registro de extensão, com o lugar de onde veio.
void AnotaTextoExtensao(RastroConversao* rastro, const char* campo, std::size_t deslocamento,
                        std::size_t max_caracteres, std::string_view valor);
void AnotaNumeroExtensao(RastroConversao* rastro, const char* campo, std::size_t deslocamento,
                         std::size_t tamanho, unsigned valor);

// Os bytes como o inspetor os mostra, em linhas de 64: o texto ASCII como está, os outros bytes
// como ".", os números que podem ser de um cartão mascarados (decoding/mascara_texto.h) e os
// trechos só de zeros resumidos numa linha.
std::vector<std::string> LinhasDosBytes(std::span<const std::uint8_t> bytes);

}  // namespace quiramo
