/*
 * Builds log record images for the tests, in the standard and the Stone layout. Each named setter
 * finds its field in the test layout tables at compile time, writes into the record's own bytes as
 * text, a number or a scrambled card, and returns the builder so that calls can be chained. The
 * constructors lay down their defaults through these same setters, so a later call for the same
 * field replaces the default and the last call wins.
 */
#include "support/registros.h"

#include <algorithm>

#include "support/embaralhador.h"
#include "support/layout_registros.h"

namespace quiramo::teste {

void GravaTexto(std::span<std::uint8_t> bytes, std::size_t deslocamento, std::size_t casa,
                std::string_view texto) {
  // The whole field is cleared before the copy so that a shorter value leaves no tail of the
  // earlier one: valor("5") over the default "1000" gives "5" and twelve NULs, not "5000".
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(deslocamento), casa, std::uint8_t{0});
  // Text longer than the field is cut here, so it cannot spill into the next one; the caller must
  // still keep deslocamento + casa inside bytes.
  const std::size_t n = std::min(casa, texto.size());
  for (std::size_t i = 0; i < n; ++i) {
    bytes[deslocamento + i] = static_cast<std::uint8_t>(texto[i]);
  }
}

// Stores the low byte first whatever the host's byte order: 279 is 0x0117 and becomes 0x17, 0x01.
void GravaU16(std::span<std::uint8_t> bytes, std::size_t deslocamento, std::uint16_t valor) {
  bytes[deslocamento] = static_cast<std::uint8_t>(valor & 0xFF);
  bytes[deslocamento + 1] = static_cast<std::uint8_t>(valor >> 8);
}

// Offsets come from the test layout but are written into the engine's record types, so a size
// difference between the two has to stop the build.
static_assert(RegistroLog::kTamanho == kTamRegistroPadrao);
static_assert(RegistroLogStone::kTamanho == kTamRegistroStone);

namespace {

template <typename Imagem>
void GravaTextoNoCampo(Imagem& reg, const CampoRegistro& campo, std::string_view v) {
  GravaTexto(reg.Bytes(), campo.deslocamento, campo.tamanho, v);
}

}  // namespace

RegistroPadrao::RegistroPadrao() {
  cod_terminal("PDV00001");
  nsu_tef("000001");
  nsu_host("000000001");
  cod_status(4);
  cod_trn(32);
  cod_processamento("002000");
  cod_resposta("00");
  data_local("0914");
  hora_local("101500");
  cartao("1234567890123456");
  valor("1000");
  cod_autorizacao("123456");
  cod_rede(3);
  cod_documento("1");
  cod_empresa("00000001");
  modo_entrada("021");
}

// The method name is also the table key, through #nome, so it must match an entry exactly;
// CampoPadrao is consteval, and a wrong name fails the build.
#define CAMPO_TEXTO(nome)                                    \
  RegistroPadrao& RegistroPadrao::nome(std::string_view v) { \
    GravaTextoNoCampo(reg_, CampoPadrao(#nome), v);          \
    return *this;                                            \
  }
#define CAMPO_BYTE(nome)                                 \
  RegistroPadrao& RegistroPadrao::nome(std::uint8_t v) { \
    reg_.bytes[CampoPadrao(#nome).deslocamento] = v;     \
    return *this;                                        \
  }

CAMPO_TEXTO(cod_terminal)
CAMPO_TEXTO(nsu_tef)
CAMPO_TEXTO(nsu_host)
CAMPO_BYTE(cod_status)
CAMPO_BYTE(cod_trn)
CAMPO_TEXTO(cod_processamento)
CAMPO_TEXTO(cod_resposta)
CAMPO_TEXTO(data_local)
CAMPO_TEXTO(hora_local)
CAMPO_TEXTO(valor)
CAMPO_BYTE(cod_aux_a)
CAMPO_BYTE(cod_aux_b)
CAMPO_TEXTO(num_parcelas)
CAMPO_TEXTO(cod_autorizacao)
CAMPO_BYTE(cod_rede)
CAMPO_TEXTO(data_rede)
CAMPO_TEXTO(doc_cancel)
CAMPO_TEXTO(cod_documento)
CAMPO_TEXTO(cod_empresa)
CAMPO_TEXTO(modo_entrada)
CAMPO_BYTE(cod_aux_c)
CAMPO_BYTE(subtipo_trn)
CAMPO_BYTE(tipo_produto)

#undef CAMPO_TEXTO
#undef CAMPO_BYTE

RegistroPadrao& RegistroPadrao::cartao(std::string_view digitos, const ConfigEmbaralhamento& cfg) {
  constexpr CampoRegistro campo = CampoPadrao("num_cartao");
  // The scrambler receives a view of just the field's 20 bytes, 57 to 76, and writes straight into
  // the record.
  EmbaralhaCartao(digitos, reg_.Bytes().subspan(campo.deslocamento, campo.tamanho), cfg);
  return *this;
}

RegistroPadrao& RegistroPadrao::num_cartao_bruto(std::string_view v) {
  GravaTextoNoCampo(reg_, CampoPadrao("num_cartao"), v);
  return *this;
}

RegistroPadrao& RegistroPadrao::cod_indicador(char v) {
  reg_.bytes[CampoPadrao("cod_indicador").deslocamento] = static_cast<std::uint8_t>(v);
  return *this;
}

RegistroPadrao& RegistroPadrao::ind_reg_ext(std::uint16_t v) {
  GravaU16(reg_.Bytes(), CampoPadrao("ind_reg_ext").deslocamento, v);
  return *this;
}

RegistroPadrao& RegistroPadrao::cod_rede_ext(std::int16_t v) {
  // The cast keeps the bit pattern, so a negative code is stored in two's complement: -1 becomes
  // 0xFF, 0xFF.
  GravaU16(reg_.Bytes(), CampoPadrao("cod_rede_ext").deslocamento, static_cast<std::uint16_t>(v));
  return *this;
}

RegistroPadrao& RegistroPadrao::byte(std::size_t deslocamento, std::uint8_t v) {
  // The position is used as given, with no table lookup: it must be below 214, and it can
  // overwrite part of a named field.
  reg_.bytes[deslocamento] = v;
  return *this;
}

RegistroPadrao& RegistroPadrao::texto(std::size_t deslocamento, std::size_t casa,
                                      std::string_view v) {
  GravaTexto(reg_.Bytes(), deslocamento, casa, v);
  return *this;
}

RegistroPadrao& RegistroPadrao::u16(std::size_t deslocamento, std::uint16_t v) {
  GravaU16(reg_.Bytes(), deslocamento, v);
  return *this;
}

RegistroLog CabecalhoPadrao(std::string_view versao) {
  RegistroLog cab;
  // The nine letters fill bytes 0 to 8 with no NUL, and the version follows at byte 9.
  GravaTexto(cab.Bytes(), 0, 9, "CABECALHO");
  GravaTextoNoCampo(cab, CampoPadrao("versao_log"), versao);
  return cab;
}

RegistroStone::RegistroStone() {
  st_nsu_tef("000001");
  st_data("0914");
  st_hora("101500");
  st_terminal("PDV00001");
  st_empresa("00000001");
  st_cod_trn(32);
  st_cod_status(4);
  st_nsu_host("ABC123");
  st_documento("1");
  cartao("1234567890123456");
  st_valor("1000");
  st_resposta("00");
  st_autorizacao("123456");
  st_nome_produto("MASTERCARD");
}

#define CAMPO_STONE(nome)                                  \
  RegistroStone& RegistroStone::nome(std::string_view v) { \
    GravaTextoNoCampo(reg_, CampoStone(#nome), v);         \
    return *this;                                          \
  }

CAMPO_STONE(st_nsu_tef)
CAMPO_STONE(st_data)
CAMPO_STONE(st_hora)
CAMPO_STONE(st_terminal)
CAMPO_STONE(st_empresa)
CAMPO_STONE(st_nsu_host)
CAMPO_STONE(st_documento)
CAMPO_STONE(st_valor)
CAMPO_STONE(st_parcelas)
CAMPO_STONE(st_resposta)
CAMPO_STONE(st_autorizacao)
CAMPO_STONE(st_nome_produto)

#undef CAMPO_STONE

RegistroStone& RegistroStone::st_cod_trn(std::uint16_t v) {
  GravaU16(reg_.Bytes(), CampoStone("st_cod_trn").deslocamento, v);
  return *this;
}

RegistroStone& RegistroStone::st_cod_status(std::uint8_t v) {
  reg_.bytes[CampoStone("st_cod_status").deslocamento] = v;
  return *this;
}

RegistroStone& RegistroStone::st_ind_parcelado(std::uint8_t v) {
  reg_.bytes[CampoStone("st_ind_parcelado").deslocamento] = v;
  return *this;
}

RegistroStone& RegistroStone::cartao(std::string_view digitos, const ConfigEmbaralhamento& cfg) {
  constexpr CampoRegistro campo = CampoStone("st_cartao");
  EmbaralhaCartao(digitos, reg_.Bytes().subspan(campo.deslocamento, campo.tamanho), cfg);
  return *this;
}

RegistroStone& RegistroStone::st_cartao_bruto(std::string_view v) {
  GravaTextoNoCampo(reg_, CampoStone("st_cartao"), v);
  return *this;
}

RegistroLogStone CabecalhoStone() {
  RegistroLogStone cab;
  // The nine letters and three NULs take up the place that st_nsu_tef has in an ordinary record.
  GravaTexto(cab.Bytes(), 0, 12, "CABECALHO");
  return cab;
}

}  // namespace quiramo::teste
