#pragma once

#include <string>
#include <string_view>

#include "output/colunas_linha.h"

namespace quiramo {

struct OpcoesPedido;
struct RegistroCorrente;

// A coluna do NSU do autorizador na linha padrão de largura fixa. Na linha de comando (fora do
// modo -CONFIG) o parâmetro 13 escolhe a largura: ausente ou curto deixa o valor como veio,
// "N"/"n" no terceiro de três caracteres dá 9 dígitos, outro terceiro caractere 12, um
// parâmetro mais longo 9. Nos demais casos Nsu_host_tam12 escolhe entre 12 e 9.
// A coluna (valor, largura e enchimento), que a linha escreve sem montar o texto antes; a vista
// aponta para `nsu`.
Coluna ColunaNsuAutorizador(const OpcoesPedido& opcoes, const RegistroCorrente& atual,
                            std::string_view nsu);
// O texto da coluna, como a linha o escreve.
std::string NsuAutorizadorDeLarguraFixa(const OpcoesPedido& opcoes, const RegistroCorrente& atual,
                                        std::string_view nsu);

}  // namespace quiramo
