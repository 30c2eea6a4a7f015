#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "estado/campo_texto.h"
#include "estado/colunas_adicionais.h"

namespace quiramo {

struct CamposTransacao;
struct RegistroCorrente;

// Os textos das colunas, comuns às duas linhas do arquivo convertido. Bytes em Windows-1252.

// Troca as 28 letras acentuadas da tabela pela letra sem acento; as demais (è, ì, ò, ù, î, ñ...)
// ficam como estão.
std::string RemoveAcento(std::string_view texto);

// O valor do campo adicional de nome `nome` (o texto da lista sem brancos), comparado
// exatamente; vazio para um nome que não é nenhum dos seis.
// A vista aponta para o campo do registro corrente.
std::string_view VerificaDadosAdicionais(const RegistroCorrente& atual, std::string_view nome);
// As duas metades de VerificaDadosAdicionais: o campo de um nome, que a linha padrão resolve uma
// vez por log, e o valor dele no registro corrente (vazio para Nenhum).
CampoAdicional CampoAdicionalDoNome(std::string_view nome);
std::string_view ValorCampoAdicional(const CamposTransacao& campos, CampoAdicional campo);

// "0" à esquerda até `largura`; um texto mais longo fica com os primeiros `largura` caracteres.
std::string CompletaComZeros(std::string_view texto, std::size_t largura);
// Brancos à direita até `largura`; um texto mais longo fica com os primeiros `largura`.
std::string CompletaComBrancos(std::string_view texto, std::size_t largura);
// Sem brancos (nem caracteres de controle) nas duas pontas.
std::string Apara(std::string_view texto);

// Os mesmos ajustes escritos em `destino` (cortados no tamanho dele), para os campos de
// capacidade fixa: o montador da linha os faz a cada registro sem alocar. A vista devolvida
// aponta para `destino`.
std::string_view RemoveAcento(std::string_view texto, std::span<char> destino);
std::string_view CompletaComZeros(std::string_view texto, std::size_t largura,
                                  std::span<char> destino);
std::string_view CompletaComBrancos(std::string_view texto, std::size_t largura,
                                    std::span<char> destino);

// No próprio campo: cada byte só troca por outro, no mesmo lugar.
template <std::size_t N>
void RemoveAcentoNoCampo(CampoTexto<N>& campo) {
  RemoveAcento(campo.str(), campo.Espaco());
}
template <std::size_t N>
void CompletaComZerosNoCampo(CampoTexto<N>& campo, std::size_t largura) {
  std::array<char, N> texto;
  campo = CompletaComZeros(campo.str(), largura, texto);
}
template <std::size_t N>
void CompletaComBrancosNoCampo(CampoTexto<N>& campo, std::size_t largura) {
  std::array<char, N> texto;
  campo = CompletaComBrancos(campo.str(), largura, texto);
}

}  // namespace quiramo
