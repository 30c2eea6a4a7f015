#include "decoding/extratores.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <iterator>
#include <limits>

#include "app/contexto.h"
#include "decoding/formatacao.h"
#include "decoding/le_campo.h"
#include "decoding/registro_corrente.h"
#include "decoding/validadores.h"
#include "tables/cardse.h"

namespace quiramo {

namespace {

namespace p = padrao;
namespace s = stone;

// Onde um campo começa no registro e quantos caracteres, no máximo, o leitor tira dele.
struct Fonte {
  std::size_t deslocamento;
  std::size_t max_caracteres;
};

// Os extratores que servem aos dois layouts: a fonte Stone vale quando ModoStone está ligado.
struct FonteDupla {
  Fonte padrao;
  Fonte stone;
};

constexpr FonteDupla kEmpresa{{p::cod_empresa, 9}, {s::st_empresa, 9}};
constexpr FonteDupla kHora{{p::hora_local, 7}, {s::st_hora, 7}};
constexpr FonteDupla kNsu{{p::nsu_tef, 7}, {s::st_nsu_tef, 7}};
constexpr FonteDupla kTerminal{{p::cod_terminal, 9}, {s::st_terminal, 9}};
constexpr FonteDupla kAutorizacao{{p::cod_autorizacao, 7}, {s::st_autorizacao, 7}};
constexpr FonteDupla kDocumento{{p::cod_documento, 16}, {s::st_documento, 33}};

constexpr Fonte kTaxaServico{93, 46};
constexpr Fonte kDocCancel{p::doc_cancel, 10};
constexpr Fonte kDocCancelRede207{90, 12};
constexpr Fonte kIndicador{p::cod_indicador, 1};
constexpr Fonte kValor{p::valor, 13};
constexpr Fonte kParcelas{p::num_parcelas, 3};

constexpr Fonte kNsuHostStone{s::st_nsu_host, 21};
constexpr Fonte kCartaoStone{s::st_cartao, 20};
constexpr Fonte kValorStone{s::st_valor, 13};
constexpr Fonte kParcelasStone{s::st_parcelas, 3};

constexpr std::size_t kNsuMinimo = 6;
constexpr std::size_t kTamEmpresa = 8;
constexpr int kRedeTaxaServico = 122;
constexpr int kTrnSemTaxaServico = 64;
constexpr int kRedeDocCancelNaArea = 207;
constexpr int kRedeExtCardSE = 271;

std::string LePadrao(const Contexto& ctx, Fonte fonte) {
  return LeCampo(ctx.reg.Bytes(), fonte.deslocamento, fonte.max_caracteres);
}
std::string LeStone(const Contexto& ctx, Fonte fonte) {
  return LeCampo(ctx.reg_stone.Bytes(), fonte.deslocamento, fonte.max_caracteres);
}
std::string LeFonte(const Contexto& ctx, const FonteDupla& fonte) {
  return ctx.config.ModoStone ? LeStone(ctx, fonte.stone) : LePadrao(ctx, fonte.padrao);
}

// Onde fica o NSU do autorizador: as redes que o guardam na área da rede, na ordem em que as
// regras são tentadas (a primeira que casa vale). Uma linha casa pelo código de um byte ou
// pelo código estendido; kNenhum não casa com nenhum registro. Não pode ser -1: o código
// estendido tem sinal, e um 0xFFFF no log vale -1.
constexpr int kNenhum = std::numeric_limits<int>::min();
struct RegraNsuHost {
  int cod_rede;
  int cod_rede_ext;
  std::size_t deslocamento;
};
constexpr RegraNsuHost kRegrasNsuHost[] = {
    {41, kNenhum, 90},  {207, kNenhum, 77}, {206, 296, 77},
    {kNenhum, 271, 80}, {kNenhum, 302, 83}, {kNenhum, 284, 78},
    {249, kNenhum, 80}, {kNenhum, 297, 83}, {kNenhum, 309, 83},
};
constexpr std::size_t kMaxNsuHostArea = 12;
constexpr Fonte kNsuHostPadrao{p::nsu_host, 10};

Fonte FonteNsuHost(const Contexto& ctx) {
  const int rede = CodRede(ctx);
  const int rede_ext = CodRedeExt(ctx);
  for (const auto& regra : kRegrasNsuHost) {
    if (rede == regra.cod_rede || rede_ext == regra.cod_rede_ext) {
      return {regra.deslocamento, kMaxNsuHostArea};
    }
  }
  return kNsuHostPadrao;
}

// hh:mm:ss a partir dos dígitos lidos; as posições sem dígito ficam em branco, para que a
// coluna mantenha sempre a mesma forma.
std::string HoraComSeparadores(std::string_view digitos) {
  constexpr std::array<std::size_t, 6> kPosicoes{0, 1, 3, 4, 6, 7};
  std::string hora = "  :  :  ";
  for (std::size_t i = 0; i < kPosicoes.size() && i < digitos.size(); ++i) {
    hora[kPosicoes[i]] = digitos[i];
  }
  return hora;
}

// Nomes de transação do layout Stone. As colunas "em parcelas" valem a partir de duas
// parcelas; as colunas "ind" valem quando st_ind_parcelado é 1. nullptr: vale a coluna à
// esquerda.
struct NomeTrnStone {
  int codigo;
  const char* nome;
  const char* nome_em_parcelas;
  const char* nome_ind;
  const char* nome_ind_em_parcelas;
};
constexpr NomeTrnStone kNomesTrnStone[] = {
    {1, "ABERTERM", nullptr, nullptr, nullptr},
    {12, "INICIALIZ", nullptr, nullptr, nullptr},
    {32, "CMPCTDEB", nullptr, nullptr, nullptr},
    {35, "CANCDEBI", nullptr, nullptr, nullptr},
    {48, "CMPCTCRM", "CMPCTPAR", "CMPCTCRC", "CREPARCC"},
    {50, "CMPCTCRN", "CMPCREDP", nullptr, nullptr},
    {54, "CANCREDM", nullptr, nullptr, nullptr},
    {55, "CANCREDN", nullptr, nullptr, nullptr},
    {56, "CMPPARJM", nullptr, "CMPPARJC", nullptr},
    {57, "CMPPARJD", nullptr, nullptr, nullptr},
};

// A quantidade de parcelas do registro Stone. Um texto que não é número inteiro conta como 0
// (menos de duas parcelas): um campo estragado não pode abandonar a conversão do log inteiro.
int ParcelasStone(const Contexto& ctx) {
  std::string texto = LeStone(ctx, kParcelasStone);
  if (texto.empty()) texto = "00";
  return ComoNumeroInteiro(texto).value_or(0);
}

const char* EscolheNomeStone(const Contexto& ctx, const NomeTrnStone& linha) {
  const bool ind = ctx.reg_stone.Byte(s::st_ind_parcelado) == 1 && linha.nome_ind != nullptr;
  const char* avista = ind ? linha.nome_ind : linha.nome;
  const char* em_parcelas = ind ? linha.nome_ind_em_parcelas : linha.nome_em_parcelas;
  if (em_parcelas == nullptr) return avista;
  return ParcelasStone(ctx) < 2 ? avista : em_parcelas;
}

}  // namespace

bool ExtraiEmpresa(Contexto& ctx) {
  const std::string texto = LeFonte(ctx, kEmpresa);
  const bool valido = texto.size() == kTamEmpresa && SoAlfanumerico(texto);
  ctx.campos.empresa = valido ? texto : kMarcaInvalido;
  return valido;
}

bool ExtraiHora(Contexto& ctx) {
  const std::string texto = LeFonte(ctx, kHora);
  if (!SoDigitos(texto)) {
    ctx.campos.hora = kMarcaInvalido;
    return false;
  }
  ctx.campos.hora = HoraComSeparadores(texto);
  return true;
}

bool ExtraiNsu(Contexto& ctx) {
  const std::string texto = LeFonte(ctx, kNsu);
  if (!SoDigitos(texto)) {
    ctx.campos.nsu = kMarcaInvalido;
    return false;
  }
  // Um NSU curto fica como foi lido, mas torna o registro inválido.
  ctx.campos.nsu = texto;
  return texto.size() >= kNsuMinimo;
}

bool ExtraiTerminal(Contexto& ctx) {
  const std::string texto = LeFonte(ctx, kTerminal);
  const bool valido = SoIdentificador(texto);
  ctx.campos.terminal = valido ? texto : kMarcaInvalido;
  return valido;
}

bool ExtraiAutorizacao(Contexto& ctx) {
  ctx.campos.autorizacao = LeFonte(ctx, kAutorizacao);
  if (ctx.config.ModoStone || CodRedeExt(ctx) != kRedeExtCardSE) return true;
  // A rede CardSE guarda o código de autorização no arquivo de extensão; o leitor o troca.
  try {
    LeExtensaoCardSE(ctx);
  } catch (const std::exception&) {
    ctx.campos.autorizacao = kMarcaAutorizacao;
    return false;
  }
  return true;
}

bool ExtraiTaxaServico(Contexto& ctx) {
  ctx.campos.taxa_servico.clear();
  const bool tem_taxa = CodRede(ctx) == kRedeTaxaServico && CodTrn(ctx) != kTrnSemTaxaServico;
  if (tem_taxa) ctx.campos.taxa_servico = FormataValor(LePadrao(ctx, kTaxaServico));
  return true;
}

bool ExtraiDocCancel(Contexto& ctx) {
  const Fonte fonte = CodRede(ctx) == kRedeDocCancelNaArea ? kDocCancelRede207 : kDocCancel;
  const std::string texto = LePadrao(ctx, fonte);
  const bool valido = SoAlfanumerico(texto);
  ctx.campos.doc_cancelamento = valido ? texto : kMarcaInvalido;
  return valido;
}

bool ExtraiDocumento(Contexto& ctx) {
  const std::string texto = LeFonte(ctx, kDocumento);
  const bool valido = SoAlfanumerico(texto);
  ctx.campos.documento = valido ? texto : kMarcaInvalido;
  return valido;
}

bool ExtraiNsuHost(Contexto& ctx) {
  const std::string texto = LePadrao(ctx, FonteNsuHost(ctx));
  const bool valido = SoDigitos(texto);
  ctx.campos.nsu_autorizador = valido ? texto : kMarcaInvalidoLonga;
  return valido;
}

bool ExtraiIndicador(Contexto& ctx) {
  ctx.campos.indicador = LePadrao(ctx, kIndicador);
  return true;
}

bool ExtraiValor(Contexto& ctx) {
  std::string texto = LePadrao(ctx, kValor);
  const bool valido = SoDigitos(texto);
  // Um valor inválido sai como zero, isto é, coluna vazia.
  if (!valido) texto = "0";
  ctx.campos.valor_txt = FormataValor(texto);
  return valido;
}

bool ExtraiParcelas(Contexto& ctx) {
  const std::string texto = LePadrao(ctx, kParcelas);
  if (!SoDigitos(texto)) {
    ctx.campos.parcelas = "??";
    return false;
  }
  ctx.campos.parcelas = (texto == "0" || texto == "00") ? std::string() : texto;
  return true;
}

void ExtraiNomeTrnStone(Contexto& ctx) {
  ctx.campos.nome_trn = kNomeTrnNova;
  const int codigo = ctx.reg_stone.U16(s::st_cod_trn);
  const auto linha = std::find_if(std::begin(kNomesTrnStone), std::end(kNomesTrnStone),
                                  [&](const NomeTrnStone& l) { return l.codigo == codigo; });
  if (linha != std::end(kNomesTrnStone)) ctx.campos.nome_trn = EscolheNomeStone(ctx, *linha);
  Anota(ctx.rastro, [&] {
    return linha == std::end(kNomesTrnStone)
               ? "c\xf3"
                 "digo " +
                     std::to_string(codigo) + " fora da tabela Stone: " + kNomeTrnNova
               : "tabela Stone, c\xf3"
                 "digo " +
                     std::to_string(codigo) + ", indicador de parcelado " +
                     std::to_string(ctx.reg_stone.Byte(s::st_ind_parcelado)) + ": [" +
                     ctx.campos.nome_trn.str() + "]";
  });
}

void ExtraiNsuHostStone(Contexto& ctx) {
  ctx.campos.nsu_host_stone = LeStone(ctx, kNsuHostStone);
}

void ExtraiCartaoStone(Contexto& ctx) {
  ctx.campos.cartao_stone = LeStone(ctx, kCartaoStone);
}

void ExtraiValorStone(Contexto& ctx) {
  ctx.campos.valor_stone = FormataValor(LeStone(ctx, kValorStone));
}

std::string RetiraEspacos(std::string_view texto) {
  std::string resultado;
  std::copy_if(texto.begin(), texto.end(), std::back_inserter(resultado),
               [](char c) { return c != ' '; });
  return resultado;
}

}  // namespace quiramo
