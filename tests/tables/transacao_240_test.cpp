#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/programa.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"
#include "tables/transacao.h"

namespace quiramo {
namespace {

using teste::ProgramaTeste;
using teste::RegistroPadrao;

// Starts with an empty entry mode and processing code, so rows that read the processing code match
// only when a case sets it. It returns the builder, which lets each case chain its own fields.
RegistroPadrao Trn240(std::uint8_t rede, std::int16_t rede_ext = 0) {
  return RegistroPadrao()
      .cod_trn(240)
      .cod_rede(rede)
      .cod_rede_ext(rede_ext)
      .cod_status(2)
      .modo_entrada("")
      .cod_processamento("");
}

// The record is held by value, so each case keeps its own finished copy of what the builder
// produced.
struct Caso {
  const char* descricao;
  RegistroLog reg;
  const char* esperado;
};

// As linhas que dependem só do registro; a linha da rede 124 lê o registro de 1823 bytes e
// está com os testes de arquivos de extensão.
TEST(TrataTransacao, Codigo240PorLinha) {
  const std::vector<Caso> casos = {
      {"ext 316 por R83", Trn240(3, 316).byte(83, 7), "CONPROGE"},
      {"ext 316 R83 fora", Trn240(3, 316).byte(83, 17), ""},
      {"rede 161 por PC", Trn240(161).cod_processamento("223810"), "CANCCSJO"},
      {"rede 21 R88 201", Trn240(21).byte(88, 201), "TRN NOVA"},
      {"rede 21 outro R88", Trn240(21).byte(88, 200), ""},
      {"ext 288 subtipo 44", Trn240(3, 288).subtipo_trn(44), "RECCRED"},
      {"ext 266 subtipo 100 produto 1", Trn240(3, 266).subtipo_trn(100).tipo_produto(1),
       "CNSPREAP"},
      {"ext 266 subtipo 104 produto 5", Trn240(3, 266).subtipo_trn(104).tipo_produto(5),
       "RESVALOR"},
      {"ext 266 subtipo 22 produto 5", Trn240(3, 266).subtipo_trn(22).tipo_produto(5), "RESPONTO"},
      {"ext 266 par fora", Trn240(3, 266).subtipo_trn(100).tipo_produto(5), ""},
      {"ext 271 subtipo 45", Trn240(3, 271).subtipo_trn(45), "CANRCRED"},
      {"rede 246 por R109", Trn240(246).byte(109, 33), "CMPSRVAV"},
      {"rede 82 A125 209", Trn240(82).cod_aux_a(209), "TRNSFDOM"},
      {"rede 82 A125 209 e PC", Trn240(82).cod_aux_a(209).cod_processamento("940000"), "REITRNSD"},
      {"rede 82 outro A125", Trn240(82).cod_aux_a(208).cod_processamento("940000"), ""},
      {"rede 107 A126 70 A125 5", Trn240(107).cod_aux_b(70).cod_aux_a(5), "CTROCPRE"},
      {"rede 107 outro A126", Trn240(107).cod_aux_b(71).cod_aux_a(5), ""},
      {"rede 118 PC 900040", Trn240(118).cod_processamento("900040"), "ACUMPTOS"},
      {"rede 118 PC 209040", Trn240(118).cod_processamento("209040"), "CANCPTOS"},
      {"rede 45 por PC", Trn240(45).cod_processamento("002090"), "PAGTOID"},
      {"rede 141 subtipo 1", Trn240(141).subtipo_trn(1), "CONSFAT."},
      {"rede 248 C209 x", Trn240(248).cod_aux_c('x'), "CONSPTOS"},
      {"rede 248 C209 X: caixa conta", Trn240(248).cod_aux_c('X'), ""},
      {"rede 249 subtipo 0", Trn240(249), "TRN NOVA"},
      {"rede 249 subtipo 1", Trn240(249).subtipo_trn(1), ""},
      {"rede 0 ext 264", Trn240(0, 264).subtipo_trn(50), "BLQPROUB"},
      {"ext 264 sem rede 0", Trn240(3, 264).subtipo_trn(50), ""},
      {"rede 0 ext 270", Trn240(0, 270).subtipo_trn(6), "CMPTAGCR"},
      {"rede 0 ext 277", Trn240(0, 277).subtipo_trn(31), "INTPEDCA"},
      {"rede 0 ext 284", Trn240(0, 284).subtipo_trn(14), "CANCATRZ"},
      {"rede 0 ext 280", Trn240(0, 280).subtipo_trn(4), "CONSDISS"},
      {"rede 0 ext 276", Trn240(0, 276).subtipo_trn(17), "CANRECAR"},
      {"rede 0 ext 276 subtipo fora", Trn240(0, 276).subtipo_trn(5), ""},
      {"ext 299 em qualquer rede", Trn240(3, 299).subtipo_trn(147), "CDESFPAG"},
      {"nenhuma linha", Trn240(7), ""},
  };
  ProgramaTeste t;
  for (const Caso& caso : casos) {
    t->atual.reg = caso.reg;
    TrataTransacao(t.Registro(), t->atual);
    EXPECT_EQ(t->atual.campos.nome_trn, caso.esperado) << caso.descricao;
  }
}

// Uma linha posterior que casa substitui o nome de uma anterior; uma que não casa o mantém.
TEST(TrataTransacao, Codigo240LinhaPosteriorSubstitui) {
  ProgramaTeste t;
  t->atual.reg = Trn240(21, 316).byte(83, 1).byte(88, 201);
  TrataTransacao(t.Registro(), t->atual);
  EXPECT_EQ(t->atual.campos.nome_trn, "TRN NOVA");

  t->atual.reg = Trn240(82, 299).cod_aux_a(209).subtipo_trn(149);
  TrataTransacao(t.Registro(), t->atual);
  EXPECT_EQ(t->atual.campos.nome_trn, "REGDESC");

  t->atual.reg = Trn240(82, 299).cod_aux_a(209).subtipo_trn(148);
  TrataTransacao(t.Registro(), t->atual);
  EXPECT_EQ(t->atual.campos.nome_trn, "TRNSFDOM");
}

}  // namespace
}  // namespace quiramo
