#include "decoding/extratores.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <limits>
#include <span>

#include "decoding/codigos_registro.h"
#include "decoding/formatacao.h"
#include "decoding/motivo_invalido.h"
#include "estado/opcoes_pedido.h"
#include "estado/rastro_conversao.h"
#include "estado/registro_corrente.h"
#include "platform/le_campo.h"
#include "platform/validadores.h"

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

std::string_view LePadrao(const RegistroCorrente& atual, Fonte fonte) {
  return LeCampo(atual.reg.Bytes(), fonte.deslocamento, fonte.max_caracteres);
}
std::string_view LeStone(const RegistroCorrente& atual, Fonte fonte) {
  return LeCampo(atual.reg_stone.Bytes(), fonte.deslocamento, fonte.max_caracteres);
}
std::string_view LeFonte(const OpcoesPedido& opcoes, const RegistroCorrente& atual,
                         const FonteDupla& fonte) {
  return opcoes.config.ModoStone ? LeStone(atual, fonte.stone) : LePadrao(atual, fonte.padrao);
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

Fonte FonteNsuHost(const RegistroCorrente& atual) {
  const int rede = CodRede(atual);
  const int rede_ext = CodRedeExt(atual);
  for (const auto& regra : kRegrasNsuHost) {
    if (rede == regra.cod_rede || rede_ext == regra.cod_rede_ext) {
      return {regra.deslocamento, kMaxNsuHostArea};
    }
  }
  return kNsuHostPadrao;
}

// hh:mm:ss a partir dos dígitos lidos, escrito direto em `hora`; as posições sem dígito ficam em
// branco, para que a coluna mantenha sempre a mesma forma.
void HoraComSeparadores(std::string_view digitos, CampoTexto<8>& hora) {
  constexpr std::array<std::size_t, 6> kPosicoes{0, 1, 3, 4, 6, 7};
  constexpr std::string_view kVazia = "  :  :  ";
  const std::span<char> texto = hora.Espaco();
  std::copy(kVazia.begin(), kVazia.end(), texto.begin());
  for (std::size_t i = 0; i < kPosicoes.size() && i < digitos.size(); ++i) {
    texto[kPosicoes[i]] = digitos[i];
  }
  hora.Ajusta(kVazia.size());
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
int ParcelasStone(const RegistroCorrente& atual) {
  std::string_view texto = LeStone(atual, kParcelasStone);
  if (texto.empty()) texto = "00";
  return ComoNumeroInteiro(texto).value_or(0);
}

const char* EscolheNomeStone(const RegistroCorrente& atual, const NomeTrnStone& linha) {
  const bool ind = atual.reg_stone.Byte(s::st_ind_parcelado) == 1 && linha.nome_ind != nullptr;
  const char* avista = ind ? linha.nome_ind : linha.nome;
  const char* em_parcelas = ind ? linha.nome_ind_em_parcelas : linha.nome_em_parcelas;
  if (em_parcelas == nullptr) return avista;
  return ParcelasStone(atual) < 2 ? avista : em_parcelas;
}

}  // namespace

bool ExtraiEmpresa(const OpcoesPedido& opcoes, RegistroCorrente& atual) {
  const std::string_view texto = LeFonte(opcoes, atual, kEmpresa);
  const bool valido = texto.size() == kTamEmpresa && SoAlfanumerico(texto);
  atual.campos.empresa = valido ? texto : kMarcaInvalido;
  return valido;
}

bool ExtraiHora(const OpcoesPedido& opcoes, RegistroCorrente& atual) {
  const std::string_view texto = LeFonte(opcoes, atual, kHora);
  if (!SoDigitos(texto)) {
    atual.campos.hora = kMarcaInvalido;
    return false;
  }
  HoraComSeparadores(texto, atual.campos.hora);
  return true;
}

bool ExtraiNsu(const OpcoesPedido& opcoes, RegistroCorrente& atual) {
  const std::string_view texto = LeFonte(opcoes, atual, kNsu);
  if (!SoDigitos(texto)) {
    atual.campos.nsu = kMarcaInvalido;
    return false;
  }
  // Um NSU curto fica como foi lido, mas torna o registro inválido.
  atual.campos.nsu = texto;
  return texto.size() >= kNsuMinimo;
}

bool ExtraiTerminal(const OpcoesPedido& opcoes, RegistroCorrente& atual) {
  const std::string_view texto = LeFonte(opcoes, atual, kTerminal);
  const bool valido = SoIdentificador(texto);
  atual.campos.terminal = valido ? texto : kMarcaInvalido;
  return valido;
}

bool ExtraiAutorizacao(const OpcoesPedido& opcoes, RegistroCorrente& atual) {
  atual.campos.autorizacao = LeFonte(opcoes, atual, kAutorizacao);
  return true;
}

bool ExtraiTaxaServico(RegistroCorrente& atual) {
  atual.campos.taxa_servico.clear();
  const bool tem_taxa = CodRede(atual) == kRedeTaxaServico && CodTrn(atual) != kTrnSemTaxaServico;
  if (tem_taxa) FormataValorNoCampo(atual.campos.taxa_servico, LePadrao(atual, kTaxaServico));
  return true;
}

bool ExtraiDocCancel(RegistroCorrente& atual) {
  const Fonte fonte = CodRede(atual) == kRedeDocCancelNaArea ? kDocCancelRede207 : kDocCancel;
  const std::string_view texto = LePadrao(atual, fonte);
  const bool valido = SoAlfanumerico(texto);
  atual.campos.doc_cancelamento = valido ? texto : kMarcaInvalido;
  return valido;
}

bool ExtraiDocumento(const OpcoesPedido& opcoes, RegistroCorrente& atual) {
  const std::string_view texto = LeFonte(opcoes, atual, kDocumento);
  const bool valido = SoAlfanumerico(texto);
  atual.campos.documento = valido ? texto : kMarcaInvalido;
  return valido;
}

bool ExtraiNsuHost(RegistroCorrente& atual) {
  const std::string_view texto = LePadrao(atual, FonteNsuHost(atual));
  const bool valido = SoDigitos(texto);
  atual.campos.nsu_autorizador = valido ? texto : kMarcaInvalidoLonga;
  return valido;
}

bool ExtraiIndicador(RegistroCorrente& atual) {
  atual.campos.indicador = LePadrao(atual, kIndicador);
  return true;
}

bool ExtraiValor(RegistroCorrente& atual) {
  std::string_view texto = LePadrao(atual, kValor);
  const bool valido = SoDigitos(texto);
  // Um valor inválido sai como zero, isto é, coluna vazia.
  if (!valido) texto = "0";
  FormataValorNoCampo(atual.campos.valor_txt, texto);
  return valido;
}

bool ExtraiParcelas(RegistroCorrente& atual) {
  const std::string_view texto = LePadrao(atual, kParcelas);
  if (!SoDigitos(texto)) {
    atual.campos.parcelas = "??";
    return false;
  }
  atual.campos.parcelas = (texto == "0" || texto == "00") ? std::string_view() : texto;
  return true;
}

void ExtraiNomeTrnStone(RastroConversao* rastro, RegistroCorrente& atual) {
  atual.campos.nome_trn = kNomeTrnNova;
  const int codigo = atual.reg_stone.U16(s::st_cod_trn);
  const auto linha = std::find_if(std::begin(kNomesTrnStone), std::end(kNomesTrnStone),
                                  [&](const NomeTrnStone& l) { return l.codigo == codigo; });
  if (linha != std::end(kNomesTrnStone)) atual.campos.nome_trn = EscolheNomeStone(atual, *linha);
  Anota(rastro, [&] {
    return linha == std::end(kNomesTrnStone)
               ? "c\xf3"
                 "digo " +
                     std::to_string(codigo) + " fora da tabela Stone: " + kNomeTrnNova
               : "tabela Stone, c\xf3"
                 "digo " +
                     std::to_string(codigo) + ", indicador de parcelado " +
                     std::to_string(atual.reg_stone.Byte(s::st_ind_parcelado)) + ": [" +
                     std::string(atual.campos.nome_trn.str()) + "]";
  });
}

void ExtraiNsuHostStone(RegistroCorrente& atual) {
  atual.campos.nsu_host_stone = LeStone(atual, kNsuHostStone);
}

void ExtraiCartaoStone(RegistroCorrente& atual) {
  atual.campos.cartao_stone = LeStone(atual, kCartaoStone);
}

void ExtraiValorStone(RegistroCorrente& atual) {
  FormataValorNoCampo(atual.campos.valor_stone, LeStone(atual, kValorStone));
}

std::string RetiraEspacos(std::string_view texto) {
  std::string resultado;
  std::copy_if(texto.begin(), texto.end(), std::back_inserter(resultado),
               [](char c) { return c != ' '; });
  return resultado;
}

namespace {

// Cada campo conferido: de onde o extrator o lê, a classe dos caracteres e o tamanho que ele
// exige (0: qualquer um). A mesma fonte e a mesma regra do extrator do campo, acima.
struct CampoConferido {
  std::string_view nome;
  std::string_view (*le)(const OpcoesPedido&, const RegistroCorrente&);
  ClasseConferida classe;
  std::size_t tamanho_exato;
  std::size_t tamanho_minimo;
};

constexpr CampoConferido kCamposConferidos[] = {
    {"empresa",
     [](const OpcoesPedido& o, const RegistroCorrente& a) { return LeFonte(o, a, kEmpresa); },
     ClasseConferida::Alfanumerico, kTamEmpresa, 0},
    {"hora", [](const OpcoesPedido& o, const RegistroCorrente& a) { return LeFonte(o, a, kHora); },
     ClasseConferida::Digitos, 0, 0},
    {"nsu", [](const OpcoesPedido& o, const RegistroCorrente& a) { return LeFonte(o, a, kNsu); },
     ClasseConferida::Digitos, 0, kNsuMinimo},
    {"terminal",
     [](const OpcoesPedido& o, const RegistroCorrente& a) { return LeFonte(o, a, kTerminal); },
     ClasseConferida::Identificador, 0, 0},
    {"documento",
     [](const OpcoesPedido& o, const RegistroCorrente& a) { return LeFonte(o, a, kDocumento); },
     ClasseConferida::Alfanumerico, 0, 0},
    {"doc_cancelamento",
     [](const OpcoesPedido&, const RegistroCorrente& a) {
       return LePadrao(a, CodRede(a) == kRedeDocCancelNaArea ? kDocCancelRede207 : kDocCancel);
     },
     ClasseConferida::Alfanumerico, 0, 0},
    {"nsu_autorizador",
     [](const OpcoesPedido&, const RegistroCorrente& a) { return LePadrao(a, FonteNsuHost(a)); },
     ClasseConferida::Digitos, 0, 0},
    {"parcelas",
     [](const OpcoesPedido&, const RegistroCorrente& a) { return LePadrao(a, kParcelas); },
     ClasseConferida::Digitos, 0, 0},
};

std::string Caracteres(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " caractere" : " caracteres");
}

}  // namespace

std::optional<std::string> MotivoDoExtratorInvalido(std::string_view campo,
                                                    const OpcoesPedido& opcoes,
                                                    const RegistroCorrente& atual) {
  for (const CampoConferido& conferido : kCamposConferidos) {
    if (conferido.nome != campo) continue;
    const std::string_view texto = conferido.le(opcoes, atual);
    const std::string citado = "\"" + std::string(texto) + "\"";
    if (auto fora = CaractereForaDaClasse(texto, conferido.classe)) return fora;
    if (conferido.tamanho_exato != 0 && texto.size() != conferido.tamanho_exato) {
      return citado + " tem " + Caracteres(texto.size()) + ", e o campo tem " +
             Caracteres(conferido.tamanho_exato);
    }
    if (texto.size() < conferido.tamanho_minimo) {
      return citado + " tem " + Caracteres(texto.size()) + ", menos que os " +
             std::to_string(conferido.tamanho_minimo) + " do m\xednimo";
    }
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace quiramo
