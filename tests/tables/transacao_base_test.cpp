#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "app/programa.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"
#include "tables/transacao.h"
#include "tables/transacao_base.h"
#include "tables/transacao_regras.h"

namespace quiramo {
namespace {

using teste::ProgramaTeste;
using teste::RegistroPadrao;

// Um registro que nenhuma regra reconhece: rede 3 sem rede estendida, modo de entrada e
// processamento vazios, subtipo 0, sem parcelas e status 2 (o código 21 não é consulta).
RegistroLog RegistroNeutro(std::uint8_t codigo) {
  return RegistroPadrao()
      .cod_trn(codigo)
      .cod_rede(3)
      .cod_status(2)
      .modo_entrada("")
      .cod_processamento("")
      .num_parcelas("")
      .registro();
}

std::string NomeDe(ProgramaTeste& t, const RegistroLog& reg, const std::string& sufixo = "") {
  t->atual.reg = reg;
  t->atual.modo_entrada = {};
  t->atual.modo_entrada.sufixo = sufixo;
  t->atual.campos.nome_trn = "ANTERIOR";
  TrataTransacao(t.Registro(), t->atual);
  return std::string(t->atual.campos.nome_trn.str());
}

TEST(TabelaBaseTransacao, OrdenadaSemRepeticaoCom120Codigos) {
  const auto tabela = TabelaBaseTransacao();
  EXPECT_EQ(tabela.size(), 120u);
  EXPECT_TRUE(std::adjacent_find(tabela.begin(), tabela.end(), [](const auto& a, const auto& b) {
                return a.codigo >= b.codigo;
              }) == tabela.end());
}

// A tabela das regras é buscada do mesmo jeito, e um código com regras sem nome base nunca
// chegaria a elas.
TEST(TabelaRegrasTransacao, OrdenadaECadaCodigoTemNomeBase) {
  const auto regras = regras_trn::TabelaRegrasTransacao();
  EXPECT_TRUE(std::adjacent_find(regras.begin(), regras.end(), [](const auto& a, const auto& b) {
                return a.codigo >= b.codigo;
              }) == regras.end());
  for (const auto& linha : regras) {
    EXPECT_NE(ProcuraBaseTransacao(linha.codigo), nullptr) << int{linha.codigo};
    EXPECT_NE(linha.aplica, nullptr) << int{linha.codigo};
  }
}

struct CodigoNome {
  int codigo;
  const char* nome;
};

// Os nomes de base de cada código, com o sufixo do modo de entrada vazio. Copiados inteiros pelo
// mesmo motivo das redes (redes_base_test.cpp): o nome da transação sai na linha como está na
// tabela, e só uma cópia independente pega um nome trocado num código.
constexpr CodigoNome kNomesBase[] = {
    {5, "PARAMEST"},   {13, "FECHAMEN"},  {16, "PREAUTCM"},  {17, "PREAUTCN"},  {18, "PREAUTCN"},
    {19, "AJUSTCPR"},  {20, "AJUSTPRE"},  {21, "TRN NOVA"},  {22, "CONSAVS"},   {25, "CAPTPREA"},
    {26, "ESTORNOP"},  {27, "ESTORNOC"},  {28, "CAPMAUTO"},  {29, "CONSCRED"},  {32, "CMPCTDEB"},
    {33, "CMPCTDEF"},  {34, "CMPPRECD"},  {35, "CANCD"},     {36, "PARCVIST"},  {37, "PARCFORC"},
    {38, "PARCSVIS"},  {39, "CONPRCDC"},  {40, "CMPDBCDC"},  {41, "CONSDEBI"},  {42, "CMPDBPAR"},
    {43, "CMPVTNIC"},  {44, "CMPPRECD"},  {45, "CMPPARCE"},  {46, "CANCDEBI"},  {47, "CMPCTDEN"},
    {48, "CMPCT"},     {49, "IATAVISM"},  {50, "CMPCT"},     {51, "IATAVISN"},  {52, "CMPRORAT"},
    {53, "CNMPRORA"},  {54, "CANCREDM"},  {55, "CANCR"},     {56, "CMPCR"},     {57, "CMPCRNJU"},
    {58, "CANCREDI"},  {59, "IATACJUM"},  {60, "IATACJUN"},  {61, "IATASJUM"},  {62, "IATASJUN"},
    {63, "CONSPCRE"},  {64, "PAGAMENT"},  {65, "CANCPAGT"},  {66, "PAGTCARN"},  {71, "PAGTCONT"},
    {72, "CANPAGTC"},  {73, "SAQDEBIT"},  {74, "CANC.SAQ"},  {75, "SAQCREDI"},  {76, "CONSPGTC"},
    {77, "SAQUETRA"},  {78, "CNSPARCS"},  {80, "TRANLOGL"},  {96, "EXTRPARC"},  {97, "EXTRTOTA"},
    {98, "POSCONTB"},  {99, "RESUMOVD"},  {103, "ADESSEGU"}, {104, "REIMPCTR"}, {105, "TESTECOM"},
    {106, "ESTATIST"}, {107, "BAIXA_OS"}, {108, "LIBERCRT"}, {109, "ALTSENHA"}, {110, "ATUACHIP"},
    {111, "CADESSEG"}, {112, "CONSCHEQ"}, {116, "GARANTCH"}, {119, "CANCEGAR"}, {120, "VALIDA"},
    {121, "GARANCHP"}, {126, "CNSCNMOE"}, {129, "DESFZELT"}, {131, ""},         {133, "TRANSMOC"},
    {134, "ATUALPRC"}, {135, ""},         {160, "FINROTV"},  {161, "FINROTP"},  {162, "FINPARV"},
    {163, "FINPARP"},  {168, "FINROTA"},  {169, "FINSAQU"},  {170, "FINCOPV"},  {171, "FINCOPP"},
    {172, "FINCOSR"},  {173, "FINCOSP"},  {175, "FINESTO"},  {179, "CONSUFAT"}, {192, "TROCPREM"},
    {193, "CONSPRES"}, {194, "RECAPRES"}, {195, "CANRECPR"}, {197, "REST.LIM"}, {198, "CANCRLIM"},
    {199, "CONSCART"}, {200, "CONSSLPP"}, {201, "RECARGPP"}, {202, "PAGTOCEL"}, {203, "CANC.CEL"},
    {204, "CONSGIFT"}, {205, "ATIVGIFT"}, {206, "PRIMCOMP"}, {207, "CANCATIV"}, {208, "CANCRCPP"},
    {209, "TRNSFDOM"}, {220, ""},         {225, "CNSPREAU"}, {226, "COMPRPBM"}, {227, "CANCVPBM"},
    {240, ""},         {241, "TRN NOVA"}, {247, ""},         {248, ""},         {249, ""},
};

TEST(TrataTransacao, CadaCodigoDaTabelaSemRegraQueCaseFicaComONomeBase) {
  ProgramaTeste t;
  for (const CodigoNome& caso : kNomesBase) {
    EXPECT_EQ(NomeDe(t, RegistroNeutro(static_cast<std::uint8_t>(caso.codigo))), caso.nome)
        << "c\xf3"
           "digo "
        << caso.codigo;
  }
}

TEST(TrataTransacao, CodigoForaDaTabelaEhTrnNova) {
  std::set<int> conhecidos;
  for (const CodigoNome& caso : kNomesBase) conhecidos.insert(caso.codigo);
  ProgramaTeste t;
  for (int codigo = 0; codigo <= 255; ++codigo) {
    if (conhecidos.count(codigo)) continue;
    EXPECT_EQ(NomeDe(t, RegistroNeutro(static_cast<std::uint8_t>(codigo))), "TRN NOVA") << "c\xf3"
                                                                                           "digo "
                                                                                        << codigo;
  }
}

TEST(TrataTransacao, SufixoDoModoDeEntradaSoNosPrefixos) {
  struct Caso {
    int codigo;
    const char* sufixo;
    const char* esperado;
  };
  const Caso casos[] = {
      {35, "", "CANCD"},       {35, "CHP", "CANCDCHP"}, {48, "MAG", "CMPCTMAG"},
      {50, "DIG", "CMPCTDIG"}, {55, "CTE", "CANCRCTE"}, {56, "QRC", "CMPCRQRC"},
      {32, "CHP", "CMPCTDEB"}, {54, "CHP", "CANCREDM"},
  };
  ProgramaTeste t;
  for (const Caso& caso : casos) {
    EXPECT_EQ(NomeDe(t, RegistroNeutro(static_cast<std::uint8_t>(caso.codigo)), caso.sufixo),
              caso.esperado)
        << caso.codigo << " " << caso.sufixo;
  }
}

// O nome é refeito a cada chamada: a segunda chamada para o mesmo registro dá o mesmo nome,
// e um registro sem nome não herda o do anterior.
TEST(TrataTransacao, NomeRefeitoACadaRegistro) {
  ProgramaTeste t;
  t->atual.reg = RegistroPadrao().cod_trn(52).cod_rede(4);
  TrataTransacao(t.Registro(), t->atual);
  TrataTransacao(t.Registro(), t->atual);
  EXPECT_EQ(t->atual.campos.nome_trn, "CMPCDIFM");

  t->atual.reg = RegistroNeutro(240);
  TrataTransacao(t.Registro(), t->atual);
  EXPECT_EQ(t->atual.campos.nome_trn, "");
}

}  // namespace
}  // namespace quiramo
