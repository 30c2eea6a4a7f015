/*
 * Names records of transaction code 240, whose meaning depends on the network they came from.
 * Regras240 walks a fixed list of tests on the network or extended network, and most of them hand
 * one record value to a small table of names. Two helpers cover the cases a single table cannot: a
 * pair of keys, and a table chosen by extended network. The tests are not exclusive, so their
 * order is part of the result. When nothing matches, the name stays as it was received.
 */
#include "tables/transacao_regras_codigos.h"

namespace quiramo::regras_trn {

namespace {

constexpr NumeroNome kByte83RedeExt316[] = {
    {1, "CONSASSO"},  {2, "COMPASSO"},  {3, "CANCGENE"},  {4, "CARGACUP"},
    {5, "RESGACUP"},  {6, "CONSUCUP"},  {7, "CONPROGE"},  {8, "COMPRAGE"},
    {9, "CONRESGE"},  {10, "RESGATGE"}, {11, "REIMPRGE"}, {12, "CONSACOM"},
    {13, "PAGTACOM"}, {14, "EMISSAVT"}, {15, "RESGATVT"}, {16, "CONSULVT"},
};

constexpr TextoNome kProcessamentoRede161[] = {
    {"193900", "PGTOFATO"}, {"223000", "CANCCMPO"}, {"223810", "CANCCSJO"}, {"223820", "CANCCCJO"},
    {"223900", "CANCPGFO"}, {"193000", "CMPVSTOF"}, {"193810", "CMPPARSJ"}, {"193820", "CMPPARCJ"},
};

// Na rede estendida 266 o nome depende do subtipo e do tipo de produto juntos.
struct SubtipoProdutoNome {
  int subtipo;
  int tipo_produto;
  std::string_view nome;
};

constexpr SubtipoProdutoNome kRedeExt266[] = {
    {100, 1, "CNSPREAP"},
    {104, 5, "RESVALOR"},
    {22, 5, "RESPONTO"},
};

constexpr NumeroNome kSubtipoRedeExt271[] = {
    {44, "RECCRED"},
    {45, "CANRCRED"},
};

constexpr NumeroNome kByte109Rede246[] = {
    {1, "EXTRATCR"},  {2, "EXTRATDB"},  {3, "CONTRCHQ"},  {17, "RSGTPTOS"},
    {18, "CNCRSGPT"}, {33, "CMPSRVAV"}, {34, "CNCSRVAV"},
};

constexpr NumeroNome kOperacaoRede124[] = {
    {1, "ACUMPTOS"},
    {2, "CANCACUM"},
    {3, "CONSPTOS"},
    {4, "RESGPTOS"},
};

constexpr NumeroNome kAuxARede107[] = {
    {4, "TROCPREM"},
    {5, "CTROCPRE"},
};

constexpr TextoNome kProcessamentoRede118[] = {
    {"900040", "ACUMPTOS"},
    {"209040", "CANCPTOS"},
};

constexpr TextoNome kProcessamentoRede45[] = {
    {"010040", "VENDMILH"}, {"200040", "CANCMILH"}, {"902090", "CADASTRA"},
    {"909090", "DESABILI"}, {"002090", "PAGTOID"},
};

// The match is exact, including case: "g" gives CADCLIEN, but "G" matches nothing.
constexpr TextoNome kAuxCRede248[] = {
    {"g", "CADCLIEN"},
    {"x", "CONSPTOS"},
    {"Q", "INSEPTOS"},
    {"R", "RESGPTOS"},
};

// As redes estendidas que chegam com cod_rede 0, cada uma com sua tabela de subtipos.
struct SubtipoRedeExt {
  std::uint16_t rede_ext;
  // A view of one of the arrays below, which have static storage, so the span stays valid; the
  // lists may differ in length.
  std::span<const NumeroNome> subtipos;
};

constexpr NumeroNome kSubtipoRedeExt264[] = {
    {49, "BLQPPERD"},
    {50, "BLQPROUB"},
    {51, "BLQPSINV"},
};

constexpr NumeroNome kSubtipoRedeExt270[] = {
    {5, "CMPTAGDB"},
    {6, "CMPTAGCR"},
};

constexpr NumeroNome kSubtipoRedeExt277[] = {
    {11, "CONSAQUE"}, {21, "ACUMPTOS"}, {22, "RESGPTOS"},
    {23, "CANCACUM"}, {24, "CANCRESG"}, {31, "INTPEDCA"},
};

constexpr NumeroNome kSubtipoRedeExt284[] = {
    {10, "VALIDCLI"}, {11, "AUTORIZA"}, {12, "RESGPTOS"}, {13, "CANCRESG"}, {14, "CANCATRZ"},
};

constexpr NumeroNome kSubtipoRedeExt280[] = {
    {2, "CONSAQUE"},
    {3, "CONSDISP"},
    {4, "CONSDISS"},
};

constexpr NumeroNome kSubtipoRedeExt276[] = {
    {1, "RECARGA"},   {2, "ACUMPTOS"},  {3, "RESGPTOS"},  {4, "DEVOLUC"},
    {17, "CANRECAR"}, {18, "CANCACUM"}, {19, "CANCRESG"}, {20, "CANCDEVO"},
};

constexpr SubtipoRedeExt kRedesExtSemRede[] = {
    {264, kSubtipoRedeExt264}, {270, kSubtipoRedeExt270}, {277, kSubtipoRedeExt277},
    {284, kSubtipoRedeExt284}, {280, kSubtipoRedeExt280}, {276, kSubtipoRedeExt276},
};

constexpr NumeroNome kSubtipoRedeExt299[] = {
    {144, "CCREDENC"},
    {145, "CDESPROD"},
    {147, "CDESFPAG"},
    {149, "REGDESC"},
};

void PorSubtipoEProduto(const EntradasTransacao& e, std::string& nome) {
  for (const SubtipoProdutoNome& linha : kRedeExt266) {
    // Both keys must agree: subtype 22 with product 5 gives RESPONTO, while 22 with product 1
    // leaves the name alone.
    if (linha.subtipo == e.subtipo && linha.tipo_produto == e.tipo_produto) {
      nome = linha.nome;
      return;
    }
  }
}

void PorRedeExtSemRede(const EntradasTransacao& e, std::string& nome) {
  for (const SubtipoRedeExt& linha : kRedesExtSemRede) {
    // The same subtype means different things by extended network: 12 gives RESGPTOS under 284 but
    // has no row under 277. The loop does not stop at a match, which changes nothing while each
    // extended network appears once in the table.
    if (linha.rede_ext == e.rede_ext) PorNumero(nome, e.subtipo, linha.subtipos);
  }
}

}  // namespace

// Cada linha que casa substitui o nome das anteriores. "TRN NOVA" aqui é de propósito: são
// registros que não devem virar linha do arquivo convertido.
void Regras240(EntradasTransacao& e, std::string& nome) {
  // Tests on rede_ext and on rede can both hold for one record, and the later one wins. With
  // extended network 288, subtype 44, network 118 and processing "900040", the name becomes
  // RECCRED and is then replaced by ACUMPTOS.
  if (e.rede_ext == 316) PorNumero(nome, e.Byte(83), kByte83RedeExt316);
  if (e.rede == 161) PorTexto(nome, e.processamento, kProcessamentoRede161);
  if (e.rede == 21 && e.Byte(88) == 201) nome = "TRN NOVA";
  if (e.rede_ext == 288 && e.subtipo == 44) nome = "RECCRED";
  if (e.rede_ext == 266) PorSubtipoEProduto(e, nome);
  if (e.rede_ext == 271) PorNumero(nome, e.subtipo, kSubtipoRedeExt271);
  if (e.rede == 246) PorNumero(nome, e.Byte(109), kByte109Rede246);
  // Unlike the other tests in this function, this one asks for a value kept in an extension file,
  // so it marks the inputs as having gone beyond the record. The value starts at 0, which has no
  // row, so the name is kept if nothing is read.
  if (e.rede == 124) PorNumero(nome, e.OperacaoSigacred(), kOperacaoRede124);
  if (e.rede == 82 && e.aux_a == 209) {
    // Set first because Regras209 refines the name it is given: TRNSFDOM is the base name of code
    // 209, so the record starts from the same point as one that carries that code.
    nome = "TRNSFDOM";
    Regras209(e, nome);
  }
  if (e.rede == 107 && e.aux_b == 70) PorNumero(nome, e.aux_a, kAuxARede107);
  if (e.rede == 118) PorTexto(nome, e.processamento, kProcessamentoRede118);
  if (e.rede == 45) PorTexto(nome, e.processamento, kProcessamentoRede45);
  if (e.rede == 141 && e.subtipo == 1) nome = "CONSFAT.";
  if (e.rede == 248) PorTexto(nome, e.aux_c, kAuxCRede248);
  if (e.rede == 249 && e.subtipo == 0) nome = "TRN NOVA";
  // Reached with network 0 only, so none of the tests above that require a particular network can
  // have named the record; those on the extended network may have.
  if (e.rede == 0) PorRedeExtSemRede(e, nome);
  if (e.rede_ext == 299) PorNumero(nome, e.subtipo, kSubtipoRedeExt299);
}

}  // namespace quiramo::regras_trn
