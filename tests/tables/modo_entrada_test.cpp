#include "tables/modo_entrada.h"

#include <gtest/gtest.h>

#include <string>

#include "support/extensoes.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

using teste::ExtensaoTeste;
using teste::RegistroPadrao;

// The four record fields that the table varies, and the suffix they must give; an empty esperado
// means that no abbreviation is expected.
struct Caso {
  std::uint8_t rede;
  std::int16_t rede_ext;
  std::uint8_t cod_trn;
  const char* modo;
  const char* esperado;
};

// std::to_string promotes the uint8_t codes to int, so 32 is printed as a number and not as a
// character.
std::string Descreve(const Caso& c) {
  return "rede " + std::to_string(c.rede) + " ext " + std::to_string(c.rede_ext) + " trn " +
         std::to_string(c.cod_trn) + " modo '" + c.modo + "'";
}

TEST(TrataModoEntrada, RegrasPorCodigoRedeERedeEstendidaNaOrdemEmQueSeSubstituem) {
  const Caso casos[] = {
      // QR code em qualquer rede.
      {3, 0, 32, "061", "QRC"},
      {52, 0, 32, "061", "QRC"},
      // Os dois primeiros dígitos.
      {3, 0, 32, "011", "DIG"},
      {3, 0, 32, "029", "MAG"},
      {3, 0, 32, "05", "CHP"},
      {3, 0, 32, "001", ""},
      {3, 0, 32, "999", ""},
      // A rede substitui os dois dígitos.
      {203, 0, 32, "051", "WEB"},
      {45, 0, 32, "012", "WEB"},
      {3, 0, 32, "012", "DIG"},
      // A rede estendida substitui a rede e os dois dígitos.
      {41, 0, 32, "811", "MOB"},
      {41, 240, 32, "811", "FBM"},
      {3, 279, 32, "012", "WEB"},
      {3, 289, 32, "031", "CHP"},
      {3, 0, 32, "031", ""},
      // Os códigos comuns a todas as redes.
      {3, 0, 32, "861", "FBD"},
      {52, 0, 32, "861", "FBD"},
      {3, 0, 32, "791", "FBD"},
      {3, 0, 32, "801", "FBM"},
      {3, 0, 32, "911", "CTT"},
      {3, 0, 32, "912", "CTT"},
      {3, 0, 32, "071", "CTE"},
      {3, 0, 32, "072", "CTE"},
      // Uma linha de cada rede da tabela, e o mesmo código numa rede que não o conhece.
      {4, 0, 32, "078", "CTE"},
      {21, 0, 32, "908", "CTT"},
      {3, 0, 32, "078", ""},
      {5, 0, 32, "810", "WEB"},
      {3, 0, 32, "810", ""},
      {41, 0, 32, "822", "WEB"},
      {47, 0, 32, "012", "WEB"},
      {52, 0, 32, "412", "DIG"},
      {52, 0, 32, "421", "MAG"},
      {52, 0, 32, "812", "FBD"},
      {52, 0, 32, "822", "FBM"},
      {68, 0, 32, "191", "FBK"},
      {181, 0, 32, "091", "CTT"},
      {3, 0, 32, "091", ""},
      {69, 0, 32, "080", "DIG"},
      {69, 0, 32, "040", "CHP"},
      {70, 0, 32, "701", "WEB"},
      {107, 0, 32, "000", "DIG"},
      {107, 0, 32, "001", "MAG"},
      {115, 0, 32, "802", "FBM"},
      {115, 0, 32, "792", "FBD"},
      {160, 0, 32, "901", "FBM"},
      {4, 0, 32, "901", "CTT"},
      {181, 0, 32, "810", "WEB"},
      {201, 0, 32, "811", "FBM"},
      // A rede vizinha de cada linha não conhece o código (ou cai na regra comum).
      {40, 0, 32, "811", ""},
      {42, 0, 32, "822", ""},
      {46, 0, 32, "012", "DIG"},
      {48, 0, 32, "012", "DIG"},
      {51, 0, 32, "412", ""},
      {53, 0, 32, "821", ""},
      {67, 0, 32, "191", ""},
      {68, 0, 32, "192", ""},
      {70, 0, 32, "080", ""},
      {68, 0, 32, "040", ""},
      {71, 0, 32, "701", ""},
      {108, 0, 32, "000", ""},
      {106, 0, 32, "001", ""},
      {116, 0, 32, "802", ""},
      {114, 0, 32, "792", ""},
      {161, 0, 32, "901", ""},
      {159, 0, 32, "810", ""},
      {180, 0, 32, "091", ""},
      {202, 0, 32, "811", ""},
      {204, 0, 32, "051", "CHP"},
      {22, 0, 32, "908", ""},
      {6, 0, 32, "810", ""},
      {3, 241, 32, "811", ""},
      {3, 278, 32, "012", "DIG"},
      {3, 288, 32, "031", ""},
      {3, 0, 32, "062", ""},
      {3, 0, 32, "913", ""},
      {3, 0, 32, "073", ""},
      {3, 0, 32, "802", ""},
      {3, 0, 32, "862", ""},
      // Sem modo de entrada, só as transações de tarja.
      {3, 0, 32, "", "MAG"},
      {3, 0, 35, "", "MAG"},
      {3, 0, 48, "", "MAG"},
      {3, 0, 54, "", "MAG"},
      {3, 0, 55, "", "MAG"},
      {3, 0, 56, "", "MAG"},
      {3, 0, 50, "", ""},
      {3, 0, 53, "", ""},
      {3, 0, 57, "", ""},
      {3, 0, 33, "", ""},
  };
  teste::ProgramaTeste ctx;
  for (const auto& caso : casos) {
    SCOPED_TRACE(Descreve(caso));
    ctx->atual.reg = RegistroPadrao()
                         .cod_rede(caso.rede)
                         .cod_rede_ext(caso.rede_ext)
                         .cod_trn(caso.cod_trn)
                         .modo_entrada(caso.modo);
    ctx->atual.modo_entrada.sufixo = "XYZ";  // de um registro anterior
    EXPECT_EQ(TrataModoEntrada(ctx.Registro(), ctx->atual).sufixo, caso.esperado);
  }
}

class ModoEntradaCielo : public ::testing::Test {
 protected:
  // O registro 1 da extensão Cielo com o modo de entrada no byte 149.
  void GravaModoCielo(std::string_view modo) {
    ExtensaoTeste extensao(2314);
    extensao.Texto(1, 0, "VISA").Texto(1, 149, modo);
    ctx->atual.NomeArqExtensao = teste::GravaExtensao(inst, "ext_0914.125", extensao.Bytes());
  }

  teste::InstalacaoTeste inst;
  teste::ProgramaTeste ctx;
};

TEST_F(ModoEntradaCielo, UsaOModoDaExtensaoEIgnoraODoRegistro) {
  const struct {
    const char* na_extensao;
    const char* esperado;
  } casos[] = {{"011", "DIG"}, {"021", "MAG"}, {"051", "CHP"}, {"071", "CTE"},
               {"911", "CTT"}, {"012", ""},    {"861", ""},    {"", ""}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.na_extensao);
    GravaModoCielo(caso.na_extensao);
    ctx->atual.reg = RegistroPadrao().cod_rede(125).ind_reg_ext(1).modo_entrada("051");
    const ModoEntradaDecidido decidido = TrataModoEntrada(ctx.Registro(), ctx->atual);
    EXPECT_EQ(decidido.sufixo, caso.esperado);
    EXPECT_EQ(decidido.cielo, caso.na_extensao);
  }
}

TEST_F(ModoEntradaCielo, QrCodeNaoConsultaAExtensao) {
  GravaModoCielo("021");
  ctx->atual.reg = RegistroPadrao().cod_rede(125).ind_reg_ext(1).modo_entrada("061");
  const ModoEntradaDecidido decidido = TrataModoEntrada(ctx.Registro(), ctx->atual);
  EXPECT_EQ(decidido.sufixo, "QRC");
  EXPECT_EQ(decidido.cielo, "");
}

TEST_F(ModoEntradaCielo, SemArquivoFicaSemAbreviacao) {
  ctx->atual.NomeArqExtensao = inst.Caminho("log/ext_0914.125");
  ctx->atual.reg = RegistroPadrao().cod_rede(125).ind_reg_ext(1).modo_entrada("021");
  EXPECT_EQ(TrataModoEntrada(ctx.Registro(), ctx->atual).sufixo, "");
}

}  // namespace
}  // namespace quiramo
