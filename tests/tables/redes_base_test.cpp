#include "tables/redes_base.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/registros.h"
#include "support/servicos_falsos.h"
#include "tables/redes.h"

namespace quiramo {
namespace {

struct NomeEsperado {
  int codigo;
  std::string nome;
};

// Os nomes como os arquivos convertidos os trazem, acentos em Windows-1252 e brancos finais.
// A tabela inteira está copiada de propósito: cada nome é uma coluna que a conciliação das lojas
// compara byte a byte, e uma letra, um acento ou um branco final trocado no motor muda o arquivo
// sem quebrar regra nenhuma. A ordem, a falta de repetição e o número de linhas são conferidos à
// parte (ListasBaseDeRedes), para que uma linha nova no motor também apareça aqui.
const NomeEsperado kPorCodRede[] = {
    {1, "Tecban"},
    {2, "Ita\xfa"},
    {3, "Bradesco"},
    {4, "Cielo"},
    {5, "Redecard"},
    {6, "Amex"},
    {7, "Sollo"},
    {10, "P\xe3o de A\xe7ucar"},
    {15, "Lasa"},
    {17, "Repom"},
    {18, "StandBy"},
    {19, "EdmCard"},
    {20, "Credicesta"},
    {21, "Vero"},
    {22, "RedeBase"},
    {23, "ClubCard"},
    {26, "BEM        "},
    {27, "Angeloni   "},
    {30, "Multicheque"},
    {31, "Ticket Comb"},
    {32, "Yamada     "},
    {33, "Citibank"},
    {35, "Besc       "},
    {36, "CCS        "},
    {37, "Cheque Cash"},
    {38, "CentralCard"},
    {39, "V. Refei\xe7\xe3o"},
    {41, "Edenred"},
    {43, "Senff"},
    {44, "Tokoto     "},
    {45, "CooperCard "},
    {47, "Sorocred   "},
    {50, "Formosa"},
    {51, "HiperCard"},
    {52, "Tricard"},
    {54, "Policard"},
    {58, "CSU"},
    {59, "Telenet    "},
    {63, "Rede Total "},
    {65, "Losango"},
    {68, "Banese     "},
    {69, "Resomaq    "},
    {70, "Sysdata"},
    {72, "BigCard    "},
    {73, "DataTransfer"},
    {77, "ValeCard"},
    {78, "PortalCard "},
    {79, "BanPara"},
    {80, "Softnex"},
    {81, "Supercard"},
    {82, "GetNet"},
    {87, "Maxicred"},
    {89, "Expansiva"},
    {91, "Leader2"},
    {92, "Somar"},
    {93, "Aura"},
    {94, "CabalBrasil"},
    {95, "CredSystem"},
    {97, "Cartesys"},
    {98, "Cisa"},
    {101, "CardCo"},
    {102, "Check Check"},
    {103, "Dacasa"},
    {104, "Bradesco Prv.Lb"},
    {105, "Platinum"},
    {107, "CheckExpress2"},
    {109, "Usecred"},
    {111, "Tnexx"},
    {113, "CrediShop"},
    {115, "IBI Priv. Label"},
    {116, "Workercard"},
    {118, "Oboe"},
    {119, "Protege"},
    {120, "SerasaCartoes"},
    {121, "HotCard"},
    {122, "PanAmericano"},
    {124, "SigaCred"},
    {125, "Cielo"},
    {128, "CoopeLife"},
    {130, "GCard"},
    {131, "TCredit"},
    {132, "Siscred"},
    {133, "Foxwin Card"},
    {134, "ConvCard"},
    {136, "ExpandCards"},
    {138, "Qualicard"},
    {141, "SQCF"},
    {142, "Intellisys"},
    {144, "ACCREDITO"},
    {145, "ComproCard"},
    {146, "OrgCard"},
    {147, "MinasCred"},
    {152, "Fortcard"},
    {155, "Interfarmacia"},
    {156, "Valecon"},
    {158, "VegasCard"},
    {159, "Sccard"},
    {160, "Orbitall"},
    {161, "iCards"},
    {162, "FacilCard"},
    {163, "Fidelize"},
    {164, "Finamax"},
    {165, "Banco GE"},
    {166, "Unik"},
    {167, "Tivit"},
    {169, "BanesCard"},
    {170, "CSU Carref"},
    {171, "ValeShop"},
    {172, "SomarCard"},
    {173, "Omnion"},
    {174, "Condor"},
    {175, "StandBy.Dup"},
    {178, "Starfiche"},
    {180, "TopCard"},
    {181, "GetNetLac"},
    {182, "UpSight"},
    {183, "M.A.R."},
    {186, "Marketpay"},
    {187, "Sicredi"},
    {191, "GridCard"},
    {192, "AVista"},
    {193, "Algorix"},
    {195, "CompreMax"},
    {196, "Libercard"},
    {197, "Seicon"},
    {199, "SmartN"},
    {201, "SmartNet"},
    {203, "Peela"},
    {204, "Nutrik"},
    {205, "Goldenfarma"},
    {207, "Elavon"},
    {209, "Banestik"},
    {214, "Eletrozema"},
    {215, "Barigui"},
    {216, "Simec"},
    {219, "Mettacard"},
    {220, "DDTotal"},
    {221, "Qualidade"},
    {222, "RedeConv"},
    {223, "Nutricard"},
    {225, "Fidelity"},
    {228, "Sempre"},
    {229, "Bin"},
    {230, "Cocipa"},
    {232, "Sianet"},
    {235, "Fillip"},
    {240, "Cencosud"},
    {241, "Hiperlife"},
    {246, "JGV"},
    {248, "BrazilianCard"},
    {249, "Riachuelo"},
    {251, "Simcred"},
    {252, "BancredCard"},
    {253, "Conekta"},
    {254, "Softcard"},
    {255, "DirectFacil"},
};

const NomeEsperado kPorCodRedeExt[] = {
    {259, "Banese Voucher"}, {263, "Fitcard"},     {264, "AdianTi"},
    {266, "DMCard"},         {269, "BIZ"},         {270, "SemParar"},
    {271, "CardSE"},         {274, "Maxxicard"},   {275, "OneBox"},
    {276, "Carto"},          {277, "WayUp"},       {279, "Sodexo"},
    {280, "Kredilig"},       {282, "Getcard"},     {284, "FTC"},
    {287, "Ecardes"},        {289, "Maxiscard"},   {291, "Aptare"},
    {293, "Paynet"},         {294, "PlantaoCard"}, {298, "Pismo"},
    {299, "Zicard"},         {300, "HsHerval"},    {301, "CTF Frota"},
    {304, "ItsPay"},         {310, "PicPay"},      {313, "ViaCerta"},
};

void ConfereFormaDaLista(std::span<const NomeRede> lista, std::size_t linhas) {
  EXPECT_EQ(lista.size(), linhas);
  for (std::size_t i = 1; i < lista.size(); ++i) {
    EXPECT_LT(lista[i - 1].codigo, lista[i].codigo)
        << "fora de ordem ou repetido: " << lista[i].codigo;
  }
  for (const auto& linha : lista) {
    const std::string nome = linha.nome;
    EXPECT_GE(nome.size(), 3u) << linha.codigo;
    EXPECT_LE(nome.size(), 15u) << linha.codigo;
  }
}

TEST(ListasBaseDeRedes, EstaoEmOrdemSemRepeticaoEComTodasAsLinhas) {
  ConfereFormaDaLista(RedesBase(), 156);
  ConfereFormaDaLista(RedesEstendidasBase(), 27);
}

std::string NomeBase(int cod_rede, int cod_rede_ext) {
  teste::ProgramaTeste ctx;
  ctx->atual.reg = teste::RegistroPadrao()
                       .cod_rede(static_cast<std::uint8_t>(cod_rede))
                       .cod_rede_ext(static_cast<std::int16_t>(cod_rede_ext));
  NomeRedeBase(nullptr, ctx->atual);
  return std::string(ctx->atual.campos.rede_autorizadora.str());
}

TEST(NomeRedeBase, CadaCodigoDaPrimeiraListaTemSeuNomeExato) {
  std::set<int> vistos;
  for (const auto& [codigo, nome] : kPorCodRede) {
    EXPECT_TRUE(vistos.insert(codigo).second) << codigo;
    // Uma rede estendida conhecida no registro não muda nada: a primeira lista vence.
    EXPECT_EQ(NomeBase(codigo, 263), nome) << "cod_rede " << codigo;
  }
  EXPECT_EQ(vistos.size(), 156u);
}

TEST(NomeRedeBase, CadaCodigoDaSegundaListaValeQuandoCodRedeNaoEstaNaPrimeira) {
  std::set<int> vistos;
  for (const auto& [codigo, nome] : kPorCodRedeExt) {
    EXPECT_TRUE(vistos.insert(codigo).second) << codigo;
    EXPECT_EQ(NomeBase(0, codigo), nome) << "cod_rede_ext " << codigo;
    EXPECT_EQ(NomeBase(206, codigo), nome) << "rede 206, cod_rede_ext " << codigo;
  }
  EXPECT_EQ(vistos.size(), 27u);
}

TEST(NomeRedeBase, CodigoQueNenhumaListaConheceDaOutros) {
  const struct {
    int cod_rede;
    int cod_rede_ext;
  } casos[] = {{0, 0}, {206, 0}, {8, 296}, {0, 258}, {0, 314}, {0, -1}, {0, 1}, {0, 255}};
  for (const auto& c : casos) {
    EXPECT_EQ(NomeBase(c.cod_rede, c.cod_rede_ext), "OUTROS     ")
        << c.cod_rede << " / " << c.cod_rede_ext;
  }
}

}  // namespace
}  // namespace quiramo
