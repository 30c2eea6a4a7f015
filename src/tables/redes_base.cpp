/*
 * Holds the fixed names of the networks and offers two ways to find them. Codes that fit in one
 * byte go through a table indexed by code, built at compile time from the first list; extended
 * codes are found by binary search in the second. The spans expose both lists so that callers can
 * run the same search on either and learn which one knows a code. All the data is constant and
 * lives for the whole program, so the returned views and pointers stay valid.
 */
#include "tables/redes_base.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quiramo {

namespace {

// Os nomes vão exatamente como o servidor TEF os mostra, com os brancos finais de alguns: os
// arquivos já importados trazem esses nomes e a conciliação compara por eles.
constexpr NomeRede kRedesBase[] = {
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

// Rows must stay in ascending code order, because ProcuraNomeRede searches by halves and could
// miss a row out of place. These codes start above 255, so none collides with the one-byte list.
constexpr NomeRede kRedesEstendidasBase[] = {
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

// O nome de cada cod_rede, montado da lista na compilação: o nome do registro é um índice, e o
// tamanho do nome já vem pronto.
constexpr auto kNomePorCodRede = [] {
  // Codes without a row keep an empty view, which is how NomeDaListaBase reports an unknown
  // network.
  std::array<std::string_view, 256> nomes{};
  // A code outside 0 to 255 in the list would index past the array and stop the build, as this
  // runs in a constant expression. If a code were repeated, its last row would win here, while the
  // binary search would find the first, so codes must be unique.
  for (const NomeRede& rede : kRedesBase) nomes[static_cast<std::size_t>(rede.codigo)] = rede.nome;
  return nomes;
}();

}  // namespace

std::string_view NomeDaListaBase(int cod_rede) {
  // The range check comes before the cast, since a negative code would turn into a huge index.
  // Thus -1 and 256 give an empty view, just like 8, which has no row.
  if (cod_rede < 0 || cod_rede >= static_cast<int>(kNomePorCodRede.size())) return {};
  return kNomePorCodRede[static_cast<std::size_t>(cod_rede)];
}

std::span<const NomeRede> RedesBase() {
  return kRedesBase;
}

std::span<const NomeRede> RedesEstendidasBase() {
  return kRedesEstendidasBase;
}

// Needs a list sorted by code and returns nullptr for an unknown one, including when the list is
// empty.
const char* ProcuraNomeRede(std::span<const NomeRede> lista, int codigo) {
  // Finds the first row whose code is not below the one sought, which is not yet a match: 8 in the
  // base list lands on the row of 10, and 314 in the extended list runs to the end.
  const auto linha =
      std::lower_bound(lista.begin(), lista.end(), codigo,
                       [](const NomeRede& r, int procurado) { return r.codigo < procurado; });
  // The end test must come first, because the end iterator cannot be read; the equality test then
  // rejects a neighbour such as 10 for 8.
  return linha != lista.end() && linha->codigo == codigo ? linha->nome : nullptr;
}

}  // namespace quiramo
