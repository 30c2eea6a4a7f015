/*
 * Builds the plain-text table of a record's raw fields, for the standard layout and for the Stone
 * one. Each layout is a constant table of offset, size, name and type, and a single template walks
 * either of them, reads each field from the record bytes and adds the name that the base tables
 * give to a network or transaction code. The functions only read the record and do no masking
 * themselves, so the card field shows whatever the record holds at the moment of the call.
 */
#include "app/explica_campos.h"

#include <cstddef>
#include <cstdio>
#include <span>
#include <string>

#include "platform/le_campo.h"
#include "tables/redes_base.h"
#include "tables/transacao_base.h"

namespace quiramo {

namespace {

// Selects how TextoCampos reads a field: Texto comes out quoted, while the other three become a
// decimal number. U16 and I16 differ only in sign, so the bytes FF FF give 65535 in one and -1 in
// the other.
enum class Tipo { Texto, Byte, U16, I16 };
// O nome que uma tabela base dá a um código cru.
enum class NomeDoCodigo { Nenhum, Rede, RedeEstendida, Transacao };

// One row of a layout table. For Texto, tamanho limits what is read; for the numeric types the
// width follows from tipo and tamanho is only printed, so the two must be kept in agreement by
// hand.
struct CampoCru {
  std::size_t deslocamento;
  std::size_t tamanho;
  const char* nome;
  Tipo tipo;
  // The default lets a row leave this out; the number is then shown without a name.
  NomeDoCodigo nome_codigo = NomeDoCodigo::Nenhum;
};

namespace p = padrao;
namespace s = stone;

// Na ordem do registro.
constexpr CampoCru kCamposPadrao[] = {
    {p::cod_terminal, 9, "cod_terminal", Tipo::Texto},
    {p::nsu_tef, 7, "nsu_tef", Tipo::Texto},
    {p::nsu_host, 10, "nsu_host", Tipo::Texto},
    {p::cod_status, 1, "cod_status", Tipo::Byte},
    {p::cod_trn, 1, "cod_trn", Tipo::Byte, NomeDoCodigo::Transacao},
    {p::cod_processamento, 7, "cod_processamento", Tipo::Texto},
    {p::cod_resposta, 7, "cod_resposta", Tipo::Texto},
    {p::data_local, 5, "data_local", Tipo::Texto},
    {p::hora_local, 7, "hora_local", Tipo::Texto},
    {p::num_cartao, p::kTamNumCartao, "num_cartao", Tipo::Texto},
    {p::area_rede, 35, "area_rede", Tipo::Texto},
    {p::valor, 13, "valor", Tipo::Texto},
    {p::cod_aux_a, 1, "cod_aux_a", Tipo::Byte},
    {p::cod_aux_b, 1, "cod_aux_b", Tipo::Byte},
    {p::num_parcelas, 3, "num_parcelas", Tipo::Texto},
    {p::cod_autorizacao, 7, "cod_autorizacao", Tipo::Texto},
    {p::cod_rede, 1, "cod_rede", Tipo::Byte, NomeDoCodigo::Rede},
    {p::data_rede, 4, "data_rede", Tipo::Texto},
    {p::cod_indicador, 1, "cod_indicador", Tipo::Byte},
    {p::doc_cancel, 10, "doc_cancel", Tipo::Texto},
    {p::cod_documento, 16, "cod_documento", Tipo::Texto},
    {p::cod_empresa, 9, "cod_empresa", Tipo::Texto},
    {p::modo_entrada, 3, "modo_entrada", Tipo::Texto},
    {p::ind_reg_ext, 2, "ind_reg_ext", Tipo::U16},
    {p::cod_aux_c, 1, "cod_aux_c", Tipo::Byte},
    {p::cod_rede_ext, 2, "cod_rede_ext", Tipo::I16, NomeDoCodigo::RedeEstendida},
    {p::subtipo_trn, 1, "subtipo_trn", Tipo::Byte},
    {p::tipo_produto, 1, "tipo_produto", Tipo::Byte},
};

// No row here asks for a code name, so st_cod_trn and st_cod_status appear as bare numbers.
constexpr CampoCru kCamposStone[] = {
    {s::st_nsu_tef, 12, "st_nsu_tef", Tipo::Texto},
    {s::st_data, 5, "st_data", Tipo::Texto},
    {s::st_hora, 11, "st_hora", Tipo::Texto},
    {s::st_terminal, 9, "st_terminal", Tipo::Texto},
    {s::st_empresa, 18, "st_empresa", Tipo::Texto},
    {s::st_cod_trn, 2, "st_cod_trn", Tipo::U16},
    {s::st_cod_status, 1, "st_cod_status", Tipo::Byte},
    {s::st_nsu_host, 38, "st_nsu_host", Tipo::Texto},
    {s::st_documento, 99, "st_documento", Tipo::Texto},
    {s::st_cartao, s::kTamCartao, "st_cartao", Tipo::Texto},
    {s::st_valor, 13, "st_valor", Tipo::Texto},
    {s::st_parcelas, 3, "st_parcelas", Tipo::Texto},
    {s::st_resposta, 3, "st_resposta", Tipo::Texto},
    {s::st_autorizacao, 35, "st_autorizacao", Tipo::Texto},
    {s::st_ind_parcelado, 1, "st_ind_parcelado", Tipo::Byte},
    {s::st_nome_produto, 21, "st_nome_produto", Tipo::Texto},
};

// Um byte de controle num texto estragaria o terminal de quem lê: vai como \xNN.
std::string TextoVisivel(const std::string& texto) {
  std::string visivel;
  for (const char c : texto) {
    // Without the cast, a platform with signed char would see accented Windows-1252 letters as
    // negative, hence below 0x20, and escape them. With it, bytes from 0x80 up pass unchanged and
    // only control bytes are rewritten: 0x1B becomes the four characters \x1B.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      visivel += escape;
    } else {
      visivel += c;
    }
  }
  return visivel;
}

// Returns the name already wrapped as " (name)", ready to be glued to the number. An unknown
// network gives an empty string, but an unknown transaction is said to be outside the base table.
std::string NomeDe(NomeDoCodigo qual, int codigo) {
  const char* nome = nullptr;
  switch (qual) {
    case NomeDoCodigo::Nenhum:
      return {};
    case NomeDoCodigo::Rede:
      nome = ProcuraNomeRede(RedesBase(), codigo);
      break;
    case NomeDoCodigo::RedeEstendida:
      nome = ProcuraNomeRede(RedesEstendidasBase(), codigo);
      break;
    case NomeDoCodigo::Transacao:
      // The lookup takes a single byte, so the range is checked before the cast; otherwise 256
      // would wrap to 0 and borrow the name of another code.
      if (codigo >= 0 && codigo <= 255) {
        const auto* linha = ProcuraBaseTransacao(static_cast<std::uint8_t>(codigo));
        if (linha != nullptr) return " (" + std::string(linha->nome) + ")";
      }
      return " (fora da tabela base)";
  }
  return nome != nullptr ? " (" + std::string(nome) + ")" : std::string();
}

// The record size N and the table length M are deduced from the arguments, so a row added to
// either table is printed with no other change.
template <std::size_t N, std::size_t M>
std::string TextoCampos(const ImagemRegistro<N>& registro, const CampoCru (&campos)[M]) {
  std::string texto = "  desl.  tam.  campo               valor\n";
  for (const CampoCru& campo : campos) {
    std::string valor;
    int codigo = 0;
    switch (campo.tipo) {
      case Tipo::Texto:
        valor = "\"" +
                TextoVisivel(
                    std::string(LeCampo(registro.Bytes(), campo.deslocamento, campo.tamanho))) +
                "\"";
        break;
      case Tipo::Byte:
        codigo = registro.Byte(campo.deslocamento);
        break;
      case Tipo::U16:
        codigo = registro.U16(campo.deslocamento);
        break;
      case Tipo::I16:
        codigo = registro.I16(campo.deslocamento);
        break;
    }
    // For text fields codigo is still 0 and valor is already complete; this test keeps that 0 from
    // replacing it.
    if (campo.tipo != Tipo::Texto)
      valor = std::to_string(codigo) + NomeDe(campo.nome_codigo, codigo);
    char inicio[64];
    // The widths match the header line above. A row takes 35 characters before the value as long
    // as names stay within 18, which fits the buffer; a much longer name would be cut by snprintf,
    // not overflow.
    std::snprintf(inicio, sizeof inicio, "  %5zu  %4zu  %-18s  ", campo.deslocamento, campo.tamanho,
                  campo.nome);
    texto += inicio + valor + "\n";
  }
  return texto;
}

}  // namespace

std::string TextoCamposPadrao(const RegistroLog& registro) {
  return TextoCampos(registro, kCamposPadrao);
}

std::string TextoCamposStone(const RegistroLogStone& registro) {
  return TextoCampos(registro, kCamposStone);
}

}  // namespace quiramo
