#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quiramo {

// Imagem em bytes de um registro de log: uma leitura preenche o registro todo e cada campo é
// tirado dela pelo deslocamento. Números são bytes sem sinal ou inteiros de 16 bits little-endian.
template <std::size_t N>
struct ImagemRegistro {
  static constexpr std::size_t kTamanho = N;
  std::array<std::uint8_t, N> bytes{};

  std::uint8_t Byte(std::size_t deslocamento) const { return bytes[deslocamento]; }
  std::uint16_t U16(std::size_t deslocamento) const {
    return static_cast<std::uint16_t>(bytes[deslocamento] | (bytes[deslocamento + 1] << 8));
  }
  std::int16_t I16(std::size_t deslocamento) const {
    return static_cast<std::int16_t>(U16(deslocamento));
  }
  std::span<const std::uint8_t> Bytes() const { return bytes; }
  std::span<std::uint8_t> Bytes() { return bytes; }
};

// Layout padrão, RegistroLog (214 bytes). O primeiro registro de cada log é o cabeçalho.
//
//   desl. tam. campo              desl. tam. campo
//     0    9   cod_terminal        130   3   num_parcelas
//     9    3   versao_log (cab.)   133   7   cod_autorizacao
//    12    7   nsu_tef             140   1   cod_rede
//    19   10   nsu_host            141   4   data_rede
//    29    1   cod_status          145   1   cod_indicador
//    30    1   cod_trn             147  10   doc_cancel
//    31    7   cod_processamento   169  16   cod_documento
//    38    7   cod_resposta        185   9   cod_empresa
//    45    5   data_local          194   3   modo_entrada
//    50    7   hora_local          197   2   ind_reg_ext (u16)
//    57   20   num_cartao (emb.)   209   1   cod_aux_c
//    77   35   area_rede           210   2   cod_rede_ext (i16)
//   112   13   valor               212   1   subtipo_trn
//   125    1   cod_aux_a           213   1   tipo_produto
//   126    1   cod_aux_b
namespace padrao {
inline constexpr std::size_t kTamRegistro = 214;
inline constexpr std::size_t cod_terminal = 0;
inline constexpr std::size_t versao_log = 9;
inline constexpr std::size_t nsu_tef = 12;
inline constexpr std::size_t nsu_host = 19;
inline constexpr std::size_t cod_status = 29;
inline constexpr std::size_t cod_trn = 30;
inline constexpr std::size_t cod_processamento = 31;
inline constexpr std::size_t cod_resposta = 38;
inline constexpr std::size_t data_local = 45;
inline constexpr std::size_t hora_local = 50;
inline constexpr std::size_t num_cartao = 57;
inline constexpr std::size_t kTamNumCartao = 20;
inline constexpr std::size_t area_rede = 77;
inline constexpr std::size_t valor = 112;
inline constexpr std::size_t cod_aux_a = 125;
inline constexpr std::size_t cod_aux_b = 126;
inline constexpr std::size_t num_parcelas = 130;
inline constexpr std::size_t cod_autorizacao = 133;
inline constexpr std::size_t cod_rede = 140;
inline constexpr std::size_t data_rede = 141;
inline constexpr std::size_t cod_indicador = 145;
inline constexpr std::size_t doc_cancel = 147;
inline constexpr std::size_t cod_documento = 169;
inline constexpr std::size_t cod_empresa = 185;
inline constexpr std::size_t modo_entrada = 194;
inline constexpr std::size_t ind_reg_ext = 197;
inline constexpr std::size_t cod_aux_c = 209;
inline constexpr std::size_t cod_rede_ext = 210;
inline constexpr std::size_t subtipo_trn = 212;
inline constexpr std::size_t tipo_produto = 213;
}  // namespace padrao

// Layout Stone, RegistroLogStone (565 bytes).
//
//   desl. tam. campo              desl. tam. campo
//     0   12   st_nsu_tef          195  20   st_cartao (emb.)
//    12    5   st_data             216  13   st_valor
//    17   11   st_hora             229   3   st_parcelas
//    28    9   st_terminal         232   3   st_resposta
//    37   18   st_empresa          235  35   st_autorizacao
//    55    2   st_cod_trn (u16)    270   1   st_ind_parcelado
//    57    1   st_cod_status       271  21   st_nome_produto
//    58   38   st_nsu_host         292 273   não lido
//    96   99   st_documento
namespace stone {
inline constexpr std::size_t kTamRegistro = 565;
inline constexpr std::size_t st_nsu_tef = 0;
inline constexpr std::size_t st_data = 12;
inline constexpr std::size_t st_hora = 17;
inline constexpr std::size_t st_terminal = 28;
inline constexpr std::size_t st_empresa = 37;
inline constexpr std::size_t st_cod_trn = 55;
inline constexpr std::size_t st_cod_status = 57;
inline constexpr std::size_t st_nsu_host = 58;
inline constexpr std::size_t st_documento = 96;
inline constexpr std::size_t st_cartao = 195;
inline constexpr std::size_t kTamCartao = 20;
inline constexpr std::size_t st_valor = 216;
inline constexpr std::size_t st_parcelas = 229;
inline constexpr std::size_t st_resposta = 232;
inline constexpr std::size_t st_autorizacao = 235;
inline constexpr std::size_t st_ind_parcelado = 270;
inline constexpr std::size_t st_nome_produto = 271;
}  // namespace stone

using RegistroLog = ImagemRegistro<padrao::kTamRegistro>;
using RegistroLogStone = ImagemRegistro<stone::kTamRegistro>;

}  // namespace quiramo
