#include "tables/redes_refinamento.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "decoding/redes_registro.h"
#include "estado/contexto_registro.h"
#include "estado/referencias.h"
#include "estado/registro_corrente.h"
#include "extensoes/cardse.h"
#include "extensoes/extensoes_rede.h"
#include "settings/nome_cartao.h"
#include "tables/redes_base.h"
#include "tables/redes_cartao.h"

namespace quiramo {

namespace {

// Regras de produto.

void ProdutoFixo(const Referencias&, const ContextoRegistro&, RegistroCorrente& atual,
                 const char* nome) {
  atual.campos.nome_produto = nome;
}

// Os leitores que também servem às regras de transação devolvem os valores delas junto do
// nome; aqui só o nome conta.
NomeProduto ProdutoDe(const NomeProduto& nome) {
  return nome;
}
// Overload resolution prefers the plain function above when a reader returns NomeProduto itself;
// any other result type lands here and must have a `produto` member.
template <typename Leitura>
NomeProduto ProdutoDe(const Leitura& leitura) {
  return leitura.produto;
}

template <auto Leitor>
void ProdutoDoLeitor(const Referencias&, const ContextoRegistro& contexto, RegistroCorrente& atual,
                     const char*) {
  atual.campos.nome_produto = ProdutoDe(Leitor(contexto, atual));
}

void ProdutoSipagBin(const Referencias&, const ContextoRegistro& contexto, RegistroCorrente& atual,
                     const char* rotulo) {
  atual.campos.nome_produto = LeExtensaoSipagBin(contexto, atual, rotulo);
}

void ProdutoPorRegrasCartao(RastroConversao* rastro, RegistroCorrente& atual,
                            std::span<const RegraCartao> regras) {
  const std::string_view cartao = TextoCartaoRegistro(atual);
  const RegraCartao* regra = RegraPorCartao(regras, cartao, CodTrn(atual));
  Anota(rastro, [&] {
    if (regra == nullptr) {
      return std::string("nenhuma regra de cart\xe3o da rede casou: o produto fica como est\xe1");
    }
    const std::string prefixo = regra->prefixo == nullptr ? "cart\xe3o vazio" : regra->prefixo;
    return "regra de cart\xe3o da rede, prefixo [" + prefixo + "] (regra " +
           std::to_string(regra - regras.data() + 1) + " da tabela): produto [" + regra->produto +
           "]";
  });
  if (regra != nullptr) atual.campos.nome_produto = regra->produto;
}

void ProdutoCartaoTecBan(const Referencias&, const ContextoRegistro& contexto,
                         RegistroCorrente& atual, const char*) {
  ProdutoPorRegrasCartao(contexto.rastro, atual, RegrasCartaoTecBan());
}
void ProdutoCartaoCielo(const Referencias&, const ContextoRegistro& contexto,
                        RegistroCorrente& atual, const char*) {
  ProdutoPorRegrasCartao(contexto.rastro, atual, RegrasCartaoCielo());
}
void ProdutoCartaoPaoDeAcucar(const Referencias&, const ContextoRegistro& contexto,
                              RegistroCorrente& atual, const char*) {
  ProdutoPorRegrasCartao(contexto.rastro, atual, RegrasCartaoPaoDeAcucar());
}

// Sem CSU.INI a rede 58 fica com o nome base e sem produto.
void ProdutoCsu(const Referencias& ref, const ContextoRegistro&, RegistroCorrente& atual,
                const char*) {
  if (auto nome = LeNomeCartaoCsu(ref)) {
    atual.campos.rede_autorizadora = "CSU";
    atual.campos.nome_produto = *nome;
  }
}

using enum NomeRefinado;

// Quase todas as linhas repetem o nome base; as que fazem mais dão o texto e a regra. As redes
// 33, 41, 52, 170, 180, 201 e 249 não têm linha: nelas vale a linha da rede estendida.
constexpr LinhaRefinamento kRefinamentoRedes[] = {
    {1, Texto, "TecBan", ProdutoCartaoTecBan},
    {2},
    {3, Base, nullptr, ProdutoFixo, "Bradesco"},
    {4, Base, nullptr, ProdutoCartaoCielo},
    {5, Base, nullptr, ProdutoDoLeitor<LeExtensaoRedecard>},
    {6},
    {7},
    {10, Texto, kPaoAcucar, ProdutoCartaoPaoDeAcucar},
    {15},
    {17, Texto, "Ticket (RC)"},
    {18},
    {19},
    {20},
    {21, Base, nullptr, ProdutoDoLeitor<LeExtensaoVero>},
    {22},
    {23, ClubCard},
    {26},
    {27},
    {30},
    {31},
    {32},
    {35},
    {36},
    {37},
    {38},
    {39},
    {43},
    {44},
    {45, Texto, "CooperCard"},
    {47},
    {50},
    {51},
    {54},
    {58, Base, nullptr, ProdutoCsu},
    {59, Texto, "Telenet"},
    {63, Texto, "Rede Total"},
    {65},
    {68},
    {69},
    {70, Base, nullptr, ProdutoDoLeitor<LeExtensaoSysdata>},
    {72},
    {73},
    {77},
    {78, Texto, "PortalCard"},
    {79},
    {80},
    {81, TextoSeCredito, "SuperCard"},
    {82},
    {87},
    {89},
    {91, TextoSeCredito, "Leader"},
    {92},
    {93},
    {94},
    {95},
    {97},
    {98},
    {101},
    {102},
    {103},
    {104},
    {105},
    {107},
    {109},
    {111},
    {113},
    {115},
    {116},
    {118},
    {119},
    {120},
    {121},
    {122},
    {124},
    {125, Base, nullptr, ProdutoDoLeitor<LeExtensaoCielo>},
    {128},
    {130},
    {131},
    {132},
    {133},
    {134},
    {136},
    {138},
    {141},
    {142},
    {144},
    {145},
    {146, Base, nullptr, ProdutoDoLeitor<LeExtensaoOrgCard>},
    {147},
    {152},
    {155},
    {156},
    {158},
    {159},
    {160},
    {161},
    {162},
    {163},
    {164},
    {165},
    {166},
    {167},
    {169},
    {171},
    {172},
    {173},
    {174},
    {175},
    {178},
    {181, Base, nullptr, ProdutoDoLeitor<LeExtensaoGetNetLac>},
    {182},
    {183},
    {186, Base, nullptr, ProdutoDoLeitor<LeExtensaoMarketpay>},
    {187},
    {191},
    {192},
    {193},
    {195},
    {196},
    {197},
    {199},
    {203},
    {204},
    {205, Texto, "GoldenFarma"},
    {206, Inalterado, nullptr, ProdutoDoLeitor<LeExtensaoGlobalPayments>},
    {207, Base, nullptr, ProdutoDoLeitor<LeExtensaoElavon>},
    {209},
    {214},
    {215},
    {216},
    {219},
    {220},
    {221},
    {222},
    {223},
    {225},
    {228},
    {229, Base, nullptr, ProdutoSipagBin, "BIN"},
    {230},
    {232},
    {235},
    {240},
    {241},
    {246},
    {248},
    {251},
    {252},
    {253},
    {254},
    {255, Texto, "Directfacil"},
};

// Usadas só quando cod_rede não tem linha.
constexpr LinhaRefinamento kRefinamentoRedesEstendidas[] = {
    {259},
    {263},
    {264},
    {266},
    {269},
    {270},
    {271, Base, nullptr, ProdutoDoLeitor<LeExtensaoCardSE>},
    {274},
    {275},
    {276},
    {277},
    {279},
    {280},
    {282},
    {284},
    {287},
    {289},
    {291},
    {293},
    {294},
    {296, Texto, "Safra", ProdutoDoLeitor<LeExtensaoSafra>},
    {297, Texto, "Rede Ticket", ProdutoDoLeitor<LeExtensaoRedeTicket>},
    {298},
    {301},
    {302, Texto, "PagSeguro", ProdutoDoLeitor<LeExtensaoPagSeguro>},
    {303, Texto, "Sipag", ProdutoSipagBin, "SIPAG"},
    {304},
    {308, Texto, "StarkCard", ProdutoDoLeitor<LeExtensaoStarkCard>},
    {309, Texto, "Adiq", ProdutoDoLeitor<LeExtensaoAdiq>},
    {310, Texto, "Picpay"},
    {313},
};

// O produto destas redes vem só da regra da linha; copiar o nome da rede por cima apagaria o
// que o cartão, a extensão ou o INI disseram.
constexpr int kRedesQueMantemProduto[] = {1,   3,   4,   5,   10,  21,  58, 70,
                                          125, 146, 181, 186, 206, 207, 229};
// Code 301 has a row without a product rule: refinement leaves its product untouched, and being
// listed here keeps the network name from being copied over it.
constexpr int kRedesEstendidasQueMantemProduto[] = {271, 296, 297, 301, 302, 303, 308, 309};

// Finds the first row whose code is not below the one sought, then checks for equality: 260 lands
// on row 263 and gives nullptr. The end test must come before the dereference, for codes above the
// last row. The pointer returned is into the table itself.
template <typename T>
const T* ProcuraPorCodigo(std::span<const T> linhas, int codigo) {
  const auto linha =
      std::lower_bound(linhas.begin(), linhas.end(), codigo,
                       [](const T& l, int procurado) { return l.codigo < procurado; });
  return linha != linhas.end() && linha->codigo == codigo ? &*linha : nullptr;
}

bool Contem(std::span<const int> codigos, int codigo) {
  return std::binary_search(codigos.begin(), codigos.end(), codigo);
}

// A linha e a marca de guardar o produto de cada cod_rede, montadas das tabelas na compilação:
// o registro de uma rede com linha própria (quase todos) não faz busca nenhuma.
struct RefinamentoDoCodigo {
  // Stays nullptr for a code without a row of its own, which is what sends the search on to
  // cod_rede_ext.
  const LinhaRefinamento* linha = nullptr;
  bool mantem_produto = false;
};
// One position for each cod_rede from 0 to 255. A table code outside that range would index past
// the array during constant evaluation and stop the build.
constexpr auto kPorCodRede = [] {
  std::array<RefinamentoDoCodigo, 256> codigos{};
  // The loop variable has to be a reference: the address stored is that of the table row, and a
  // copy would be gone after each turn. If a code were repeated, the last row would win.
  for (const LinhaRefinamento& linha : kRefinamentoRedes) {
    codigos[static_cast<std::size_t>(linha.codigo)].linha = &linha;
  }
  for (const int codigo : kRedesQueMantemProduto) {
    codigos[static_cast<std::size_t>(codigo)].mantem_produto = true;
  }
  return codigos;
}();

// nullptr means only that the code is outside 0 to 255. A code in range without a row, such as 33,
// still gets a valid pointer whose `linha` is null, so callers test both.
const RefinamentoDoCodigo* DoCodRede(int cod_rede) {
  if (cod_rede < 0 || cod_rede >= static_cast<int>(kPorCodRede.size())) return nullptr;
  return &kPorCodRede[static_cast<std::size_t>(cod_rede)];
}

// `da_rede` tells which table the row came from, and so which base list holds its name; the row
// itself doesn't record it.
void AplicaNome(const Referencias& ref, RegistroCorrente& atual, const LinhaRefinamento& linha,
                bool da_rede) {
  auto& rede = atual.campos.rede_autorizadora;
  switch (linha.nome) {
    case Base:
      if (da_rede) {
        // When the base list doesn't know the code, the name already in the record stays instead
        // of being blanked.
        if (const std::string_view nome = NomeDaListaBase(linha.codigo); !nome.empty()) rede = nome;
      } else if (const char* nome = ProcuraNomeRede(RedesEstendidasBase(), linha.codigo)) {
        rede = nome;
      }
      break;
    case Texto:
      // A row marked Texto must supply `texto`, whose default is nullptr; nothing checks it here.
      rede = linha.texto;
      break;
    case TextoSeCredito:
      if (EhCodigoCredito(CodTrn(atual))) rede = linha.texto;
      break;
    case Inalterado:
      break;
    case ClubCard:
      rede = ref.NomeCartaoClubCard;
      break;
  }
}

}  // namespace

// The spans returned by these four functions view constexpr tables with static storage, so they
// remain valid for the whole run.
std::span<const LinhaRefinamento> RefinamentoRedes() {
  return kRefinamentoRedes;
}
std::span<const LinhaRefinamento> RefinamentoRedesEstendidas() {
  return kRefinamentoRedesEstendidas;
}
std::span<const int> RedesQueMantemProduto() {
  return kRedesQueMantemProduto;
}
std::span<const int> RedesEstendidasQueMantemProduto() {
  return kRedesEstendidasQueMantemProduto;
}

// A row for cod_rede wins whatever the extended code is: 2 with 296 gives row 2, while 41 with 296
// finds no row for 41 and gives the extended row 296.
const LinhaRefinamento* ProcuraRefinamento(int cod_rede, int cod_rede_ext) {
  const RefinamentoDoCodigo* codigo = DoCodRede(cod_rede);
  if (codigo != nullptr && codigo->linha != nullptr) return codigo->linha;
  return ProcuraPorCodigo(RefinamentoRedesEstendidas(), cod_rede_ext);
}

bool AplicaRefinamento(const Referencias& ref, const ContextoRegistro& contexto,
                       RegistroCorrente& atual, int cod_rede, int cod_rede_ext) {
  const LinhaRefinamento* linha = ProcuraRefinamento(cod_rede, cod_rede_ext);
  if (linha == nullptr) return false;
  const RefinamentoDoCodigo* codigo = DoCodRede(cod_rede);
  const bool da_rede = codigo != nullptr && codigo->linha == linha;
  AplicaNome(ref, atual, *linha, da_rede);
  // O nome vem antes do produto: o leitor CardSE pode refinar o nome que a linha pôs.
  if (linha->produto != nullptr) linha->produto(ref, contexto, atual, linha->argumento);
  return true;
}

// Either code is enough to keep the product. The extended code is consulted even when cod_rede has
// its own row, unlike in ProcuraRefinamento.
bool MantemProdutoDoRefinamento(int cod_rede, int cod_rede_ext) {
  const RefinamentoDoCodigo* codigo = DoCodRede(cod_rede);
  if (codigo != nullptr && codigo->mantem_produto) return true;
  // Quase todo registro tem cod_rede_ext fora da faixa da lista, e a busca nem começa.
  const std::span<const int> estendidas = RedesEstendidasQueMantemProduto();
  // front() and back() serve as the limits only because the list is ascending and not empty.
  // Currently they are 271 and 309, so 300 passes this test and is then rejected by the binary
  // search.
  return cod_rede_ext >= estendidas.front() && cod_rede_ext <= estendidas.back() &&
         Contem(estendidas, cod_rede_ext);
}

}  // namespace quiramo
