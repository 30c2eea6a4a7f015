#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace quiramo::teste {

// Onde o servidor TEF grava cada campo dos dois layouts de registro, escrito a partir das
// posições documentadas do formato e não dos deslocamentos do motor: se o substituto usasse os
// mesmos números que o motor lê, um deslocamento errado moveria os dois juntos e nenhum teste
// o veria.

enum class TipoCampo {
  Texto,     // texto terminado por NUL quando não enche a casa
  Ascii,     // caracteres sem NUL (versão do cabeçalho, indicador)
  Byte,      // um byte sem sinal
  U16,       // 16 bits little-endian sem sinal
  I16,       // 16 bits little-endian com sinal
  Cartao,    // texto embaralhado pelo servidor
  AreaRede,  // bytes cujo sentido depende da rede
};

struct CampoRegistro {
  std::string_view nome;
  std::size_t deslocamento;
  std::size_t tamanho;
  TipoCampo tipo;
};

inline constexpr std::size_t kTamRegistroPadrao = 214;
inline constexpr std::size_t kTamRegistroStone = 565;

// Os bytes 127-129, 146, 157-168 e 199-208 do layout padrão e 215 e 292-564 do Stone não
// são lidos e ficam fora das tabelas.
inline constexpr std::array kLayoutPadrao = {
    CampoRegistro{"cod_terminal", 0, 9, TipoCampo::Texto},
    CampoRegistro{"versao_log", 9, 3, TipoCampo::Ascii},
    CampoRegistro{"nsu_tef", 12, 7, TipoCampo::Texto},
    CampoRegistro{"nsu_host", 19, 10, TipoCampo::Texto},
    CampoRegistro{"cod_status", 29, 1, TipoCampo::Byte},
    CampoRegistro{"cod_trn", 30, 1, TipoCampo::Byte},
    CampoRegistro{"cod_processamento", 31, 7, TipoCampo::Texto},
    CampoRegistro{"cod_resposta", 38, 7, TipoCampo::Texto},
    CampoRegistro{"data_local", 45, 5, TipoCampo::Texto},
    CampoRegistro{"hora_local", 50, 7, TipoCampo::Texto},
    CampoRegistro{"num_cartao", 57, 20, TipoCampo::Cartao},
    CampoRegistro{"area_rede", 77, 35, TipoCampo::AreaRede},
    CampoRegistro{"valor", 112, 13, TipoCampo::Texto},
    CampoRegistro{"cod_aux_a", 125, 1, TipoCampo::Byte},
    CampoRegistro{"cod_aux_b", 126, 1, TipoCampo::Byte},
    CampoRegistro{"num_parcelas", 130, 3, TipoCampo::Texto},
    CampoRegistro{"cod_autorizacao", 133, 7, TipoCampo::Texto},
    CampoRegistro{"cod_rede", 140, 1, TipoCampo::Byte},
    CampoRegistro{"data_rede", 141, 4, TipoCampo::Texto},
    CampoRegistro{"cod_indicador", 145, 1, TipoCampo::Ascii},
    CampoRegistro{"doc_cancel", 147, 10, TipoCampo::Texto},
    CampoRegistro{"cod_documento", 169, 16, TipoCampo::Texto},
    CampoRegistro{"cod_empresa", 185, 9, TipoCampo::Texto},
    CampoRegistro{"modo_entrada", 194, 3, TipoCampo::Texto},
    CampoRegistro{"ind_reg_ext", 197, 2, TipoCampo::U16},
    CampoRegistro{"cod_aux_c", 209, 1, TipoCampo::Byte},
    CampoRegistro{"cod_rede_ext", 210, 2, TipoCampo::I16},
    CampoRegistro{"subtipo_trn", 212, 1, TipoCampo::Byte},
    CampoRegistro{"tipo_produto", 213, 1, TipoCampo::Byte},
};

inline constexpr std::array kLayoutStone = {
    CampoRegistro{"st_nsu_tef", 0, 12, TipoCampo::Texto},
    CampoRegistro{"st_data", 12, 5, TipoCampo::Texto},
    CampoRegistro{"st_hora", 17, 11, TipoCampo::Texto},
    CampoRegistro{"st_terminal", 28, 9, TipoCampo::Texto},
    CampoRegistro{"st_empresa", 37, 18, TipoCampo::Texto},
    CampoRegistro{"st_cod_trn", 55, 2, TipoCampo::U16},
    CampoRegistro{"st_cod_status", 57, 1, TipoCampo::Byte},
    CampoRegistro{"st_nsu_host", 58, 38, TipoCampo::Texto},
    CampoRegistro{"st_documento", 96, 99, TipoCampo::Texto},
    CampoRegistro{"st_cartao", 195, 20, TipoCampo::Cartao},
    CampoRegistro{"st_valor", 216, 13, TipoCampo::Texto},
    CampoRegistro{"st_parcelas", 229, 3, TipoCampo::Texto},
    CampoRegistro{"st_resposta", 232, 3, TipoCampo::Texto},
    CampoRegistro{"st_autorizacao", 235, 35, TipoCampo::Texto},
    CampoRegistro{"st_ind_parcelado", 270, 1, TipoCampo::Byte},
    CampoRegistro{"st_nome_produto", 271, 21, TipoCampo::Texto},
};

template <std::size_t N>
consteval CampoRegistro Campo(const std::array<CampoRegistro, N>& layout, std::string_view nome) {
  for (const CampoRegistro& campo : layout) {
    if (campo.nome == nome) return campo;
  }
  throw "campo fora do layout";  // erro de compilação: o nome foi digitado errado
}

// Um campo pelo nome, resolvido na compilação.
consteval CampoRegistro CampoPadrao(std::string_view nome) {
  return Campo(kLayoutPadrao, nome);
}
consteval CampoRegistro CampoStone(std::string_view nome) {
  return Campo(kLayoutStone, nome);
}

// Um erro de digitação na tabela (duas casas que se cruzam, uma casa além do fim) apareceria
// como um campo que o motor lê "errado" sem estar.
template <std::size_t N>
consteval bool CasasEmOrdemSemSobreposicao(const std::array<CampoRegistro, N>& layout,
                                           std::size_t tamanho_registro) {
  std::size_t fim_anterior = 0;
  for (const CampoRegistro& campo : layout) {
    if (campo.tamanho == 0 || campo.deslocamento < fim_anterior) return false;
    fim_anterior = campo.deslocamento + campo.tamanho;
  }
  return fim_anterior <= tamanho_registro;
}
static_assert(CasasEmOrdemSemSobreposicao(kLayoutPadrao, kTamRegistroPadrao));
static_assert(CasasEmOrdemSemSobreposicao(kLayoutStone, kTamRegistroStone));

}  // namespace quiramo::teste
