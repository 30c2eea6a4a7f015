#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "app/programa.h"
#include "estado/valores_trabalho.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"
#include "tables/transacao.h"

namespace quiramo::teste {

// O registro de partida dos testes de nome de transação: só o código e a rede; o resto vazio ou
// zero, para que cada caso mostre o campo que decide.
inline RegistroPadrao Trn(std::uint8_t codigo, std::uint8_t rede) {
  return RegistroPadrao()
      .cod_trn(codigo)
      .cod_rede(rede)
      .cod_status(2)
      .modo_entrada("")
      .cod_processamento("")
      .num_parcelas("");
}

// O que as regras de nome de transação recebem de fora do registro: o que as etapas anteriores
// decidiram (modo de entrada, indicador) e os valores que os leitores das redes devolveriam. Os
// valores das redes entram pela porta das regras, sem arquivo; o byte de operação Cielo só
// aparece nos testes com arquivo.
struct Valores {
  std::string cem_;
  int cind_ = 0;
  std::uint16_t opx_ = 0;
  std::uint8_t gaj_ = 0;
  std::string carne_;
  std::string sqt_;
  std::string indicador_;
  std::string sufixo_;

  Valores cem(std::string v) const { return Com(&Valores::cem_, std::move(v)); }
  Valores cind(int v) const { return Com(&Valores::cind_, v); }
  Valores opx(std::uint16_t v) const { return Com(&Valores::opx_, v); }
  Valores gaj(std::uint8_t v) const { return Com(&Valores::gaj_, v); }
  Valores carne(std::string v) const { return Com(&Valores::carne_, std::move(v)); }
  Valores sqt(std::string v) const { return Com(&Valores::sqt_, std::move(v)); }
  Valores indicador(std::string v) const { return Com(&Valores::indicador_, std::move(v)); }
  Valores sufixo(std::string v) const { return Com(&Valores::sufixo_, std::move(v)); }

 private:
  template <typename T, typename V>
  Valores Com(T Valores::*campo, V valor) const {
    Valores copia = *this;
    copia.*campo = static_cast<T>(valor);
    return copia;
  }
};

// O nome que TrataTransacao dá ao registro com estes valores de trabalho.
inline std::string Nomeia(ProgramaTeste& t, const RegistroLog& reg, const Valores& v) {
  t->atual.reg = reg;
  t->atual.NomeArqExtensao.clear();
  ValoresTrabalho valores;
  valores.cielo_modo_entrada = v.cem_;
  valores.cielo_indicador = v.cind_;
  valores.tipo_operacao_ext = v.opx_;
  valores.getnet_ajuste = v.gaj_;
  valores.elavon_carne = v.carne_;
  valores.sqcf_tipo = v.sqt_;
  t->atual.modo_entrada = {};
  t->atual.modo_entrada.sufixo = v.sufixo_;
  t->atual.campos.indicador = v.indicador_;
  TrataTransacao(t.Registro(), t->atual, valores);
  return std::string(t->atual.campos.nome_trn.str());
}

}  // namespace quiramo::teste
