#include "extensoes/cardse.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <string_view>

#include "decoding/codigos_registro.h"
#include "estado/campos_transacao.h"
#include "estado/contexto_registro.h"
#include "estado/opcoes_pedido.h"
#include "estado/registro_corrente.h"
#include "extensoes/extensao_comum.h"

namespace quiramo {

namespace {

// O número do registro CardSE fica dentro da área da rede do registro do log (bytes 99-100).
constexpr std::size_t kDeslNumeroCardSE = padrao::area_rede + 22;

// O tamanho vem do cabeçalho sem conferência de data nem versão; 201 quando ele traz 0. Os 424
// bytes lidos passam do fim de um registro de 201: as entradas de produto só existem nos
// registros maiores que o servidor grava de fato.
constexpr LayoutExtensao kCardSE{201, 424, RegraCabecalho::SoTamanho, kDeslNumeroCardSE};

constexpr int kRedeExtCardSE = 271;

constexpr std::string_view kNomePadrao = "CardSE";

//   desl. tam. conteúdo do registro
//    16   31   nome do produto
//   101   21   nome que refina o nome da rede
//   163   41   código de autorização
//   204  5×24  entradas de produto: marca ("0" = presente), tipo, subtipo (2 caracteres)
constexpr std::size_t kDeslProduto = 16;
constexpr std::size_t kMaxProduto = 31;
constexpr std::size_t kDeslRede = 101;
constexpr std::size_t kMaxRede = 21;
constexpr std::size_t kDeslAutorizacao = 163;
constexpr std::size_t kMaxAutorizacao = 41;
constexpr std::size_t kDeslEntradas = 204;
constexpr std::size_t kTamEntrada = 24;
constexpr int kQtdeEntradas = 5;
constexpr std::string_view kSeparadorProdutos = "; ";

struct NomeSubtipo {
  std::string_view subtipo;
  std::string_view nome;
};

// Os subtipos do débito; um subtipo fora da lista é débito puro.
constexpr auto kSubtiposDebito = std::to_array<NomeSubtipo>({
    {"01",
     "D\xe9"
     "bito/Voucher Alimenta\xe7\xe3o"},
    {"02",
     "D\xe9"
     "bito/Voucher Refei\xe7\xe3o"},
    {"03",
     "D\xe9"
     "bito/Voucher Cultura"},
    {"04",
     "D\xe9"
     "bito/Voucher Combust\xedvel"},
    {"05",
     "D\xe9"
     "bito/Voucher Benef\xed"
     "cio"},
    {"19",
     "D\xe9"
     "bito/Voucher Outros"},
    {"20", "Moedeiro"},
    {"30",
     "D\xe9"
     "bito/Pix"},
});
constexpr std::string_view kDebito =
    "D\xe9"
    "bito";

struct NomeTipo {
  char tipo;
  std::string_view nome;  // vazio: o nome depende do subtipo
};

constexpr auto kTiposProduto = std::to_array<NomeTipo>({
    {'1',
     "Cr\xe9"
     "dito"},
    {'2', {}},
    {'4', "Pr\xe9-pago"},
    {'5', "Frota"},
});

std::string_view NomeDebito(std::string_view subtipo) {
  for (const auto& linha : kSubtiposDebito) {
    if (linha.subtipo == subtipo) return linha.nome;
  }
  return kDebito;
}

// O nome da entrada, ou vazio para um tipo que a tabela não conhece.
std::string_view NomeEntrada(char tipo, std::string_view subtipo) {
  for (const auto& linha : kTiposProduto) {
    if (linha.tipo == tipo) return linha.nome.empty() ? NomeDebito(subtipo) : linha.nome;
  }
  return {};
}

// Um texto montado em pedaços dentro de si mesmo: o que passa da capacidade fica de fora, como
// ficaria no campo que o recebe.
template <std::size_t Capacidade>
class TextoMontado {
 public:
  void Acrescenta(std::string_view pedaco) {
    const std::size_t cabe = std::min(pedaco.size(), Capacidade - tamanho_);
    std::copy_n(pedaco.begin(), cabe, dados_.begin() + static_cast<std::ptrdiff_t>(tamanho_));
    tamanho_ += cabe;
  }
  std::string_view str() const { return {dados_.data(), tamanho_}; }
  bool empty() const { return tamanho_ == 0; }

 private:
  std::array<char, Capacidade> dados_{};
  std::size_t tamanho_ = 0;
};

using ProdutosCompra = decltype(CamposTransacao::produtos_compra);

// As entradas valem em sequência: a primeira ausente ou de tipo desconhecido encerra a lista.
TextoMontado<ProdutosCompra::kCapacidade> ProdutosDaCompra(const RegistroExtensao& registro) {
  TextoMontado<ProdutosCompra::kCapacidade> produtos;
  for (int n = 0; n < kQtdeEntradas; ++n) {
    const std::size_t inicio = kDeslEntradas + kTamEntrada * static_cast<std::size_t>(n);
    if (registro.Byte(inicio) != '0') break;
    const char tipo = static_cast<char>(registro.Byte(inicio + 1));
    const std::string subtipo = {static_cast<char>(registro.Byte(inicio + 2)),
                                 static_cast<char>(registro.Byte(inicio + 3))};
    const std::string_view nome = NomeEntrada(tipo, subtipo);
    if (nome.empty()) break;
    if (!produtos.empty()) produtos.Acrescenta(kSeparadorProdutos);
    produtos.Acrescenta(nome);
  }
  return produtos;
}

}  // namespace

NomeProduto LeExtensaoCardSE(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  const auto registro = LeRegistroExtensao(contexto, atual, kCardSE);
  if (!registro) return kNomePadrao;

  const std::string_view rede = registro->Texto(kDeslRede, kMaxRede, "nome da rede");
  if (!rede.empty()) {
    TextoMontado<kNomePadrao.size() + 1 + kMaxRede> refinada;
    refinada.Acrescenta(kNomePadrao);
    refinada.Acrescenta("\\");
    refinada.Acrescenta(SemBrancosNasPontasVista(rede));
    atual.campos.rede_autorizadora = refinada.str();
  }
  atual.campos.autorizacao = registro->Texto(kDeslAutorizacao, kMaxAutorizacao, "autorizacao");
  atual.campos.produtos_compra = ProdutosDaCompra(*registro).str();
  return SemBrancosNasPontasVista(registro->Texto(kDeslProduto, kMaxProduto, "nome do produto"));
}

bool AutorizacaoCardSE(const OpcoesPedido& opcoes, const ContextoRegistro& contexto,
                       RegistroCorrente& atual) {
  if (opcoes.config.ModoStone || CodRedeExt(atual) != kRedeExtCardSE) return true;
  // A rede CardSE guarda o código de autorização no arquivo de extensão; o leitor o troca.
  try {
    LeExtensaoCardSE(contexto, atual);
  } catch (const std::exception&) {
    atual.campos.autorizacao = kMarcaAutorizacao;
    return false;
  }
  return true;
}

}  // namespace quiramo
