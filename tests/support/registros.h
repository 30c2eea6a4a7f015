#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/programa.h"
#include "estado/registro_log.h"

namespace quiramo::teste {

// Escreve um texto numa imagem de registro a partir de `deslocamento`, sem NUL final quando o
// texto enche a casa (como o servidor TEF faz) e com NUL depois dele quando ainda há lugar.
void GravaTexto(std::span<std::uint8_t> bytes, std::size_t deslocamento, std::size_t casa,
                std::string_view texto);
void GravaU16(std::span<std::uint8_t> bytes, std::size_t deslocamento, std::uint16_t valor);

// Monta um registro padrão campo a campo, pelo nome, nas posições de kLayoutPadrao
// (layout_registros.h), nunca nas do motor. Os padrões descrevem uma compra de débito válida:
// empresa 00000001, NSU 000001, terminal PDV00001, status 4 com resposta "00", código 32.
class RegistroPadrao {
 public:
  RegistroPadrao();

  RegistroPadrao& cod_terminal(std::string_view v);
  RegistroPadrao& nsu_tef(std::string_view v);
  RegistroPadrao& nsu_host(std::string_view v);
  RegistroPadrao& cod_status(std::uint8_t v);
  RegistroPadrao& cod_trn(std::uint8_t v);
  RegistroPadrao& cod_processamento(std::string_view v);
  RegistroPadrao& cod_resposta(std::string_view v);
  RegistroPadrao& data_local(std::string_view v);
  RegistroPadrao& hora_local(std::string_view v);
  // O número como o servidor o grava: embaralhado com `cfg`.
  RegistroPadrao& cartao(std::string_view digitos, const ConfigEmbaralhamento& cfg = {});
  // Os 20 bytes do campo tais como dados (sem embaralhar).
  RegistroPadrao& num_cartao_bruto(std::string_view v);
  RegistroPadrao& valor(std::string_view v);
  RegistroPadrao& cod_aux_a(std::uint8_t v);
  RegistroPadrao& cod_aux_b(std::uint8_t v);
  RegistroPadrao& num_parcelas(std::string_view v);
  RegistroPadrao& cod_autorizacao(std::string_view v);
  RegistroPadrao& cod_rede(std::uint8_t v);
  RegistroPadrao& data_rede(std::string_view v);
  RegistroPadrao& cod_indicador(char v);
  RegistroPadrao& doc_cancel(std::string_view v);
  RegistroPadrao& cod_documento(std::string_view v);
  RegistroPadrao& cod_empresa(std::string_view v);
  RegistroPadrao& modo_entrada(std::string_view v);
  RegistroPadrao& ind_reg_ext(std::uint16_t v);
  RegistroPadrao& cod_aux_c(std::uint8_t v);
  RegistroPadrao& cod_rede_ext(std::int16_t v);
  RegistroPadrao& subtipo_trn(std::uint8_t v);
  RegistroPadrao& tipo_produto(std::uint8_t v);
  // Um byte qualquer (por exemplo da área da rede) e um texto qualquer da área da rede.
  RegistroPadrao& byte(std::size_t deslocamento, std::uint8_t v);
  RegistroPadrao& texto(std::size_t deslocamento, std::size_t casa, std::string_view v);
  RegistroPadrao& u16(std::size_t deslocamento, std::uint16_t v);

  const RegistroLog& registro() const { return reg_; }
  operator const RegistroLog&() const { return reg_; }  // NOLINT

 private:
  RegistroLog reg_;
};

// O cabeçalho de um log padrão, com a versão nos bytes 9-11.
RegistroLog CabecalhoPadrao(std::string_view versao = "020");

// Monta um registro Stone campo a campo, nas posições de kLayoutStone. Padrões: empresa 00000001,
// NSU 000001, terminal PDV00001, código 32, status 4, resposta "00".
class RegistroStone {
 public:
  RegistroStone();

  RegistroStone& st_nsu_tef(std::string_view v);
  RegistroStone& st_data(std::string_view v);
  RegistroStone& st_hora(std::string_view v);
  RegistroStone& st_terminal(std::string_view v);
  RegistroStone& st_empresa(std::string_view v);
  RegistroStone& st_cod_trn(std::uint16_t v);
  RegistroStone& st_cod_status(std::uint8_t v);
  RegistroStone& st_nsu_host(std::string_view v);
  RegistroStone& st_documento(std::string_view v);
  RegistroStone& cartao(std::string_view digitos, const ConfigEmbaralhamento& cfg = {});
  RegistroStone& st_cartao_bruto(std::string_view v);
  RegistroStone& st_valor(std::string_view v);
  RegistroStone& st_parcelas(std::string_view v);
  RegistroStone& st_resposta(std::string_view v);
  RegistroStone& st_autorizacao(std::string_view v);
  RegistroStone& st_ind_parcelado(std::uint8_t v);
  RegistroStone& st_nome_produto(std::string_view v);

  const RegistroLogStone& registro() const { return reg_; }
  operator const RegistroLogStone&() const { return reg_; }  // NOLINT

 private:
  RegistroLogStone reg_;
};

RegistroLogStone CabecalhoStone();

}  // namespace quiramo::teste
