/*
 * Gathers what the transaction-name rules ask about one record, reading the costly part on demand.
 * Construction takes the fixed fields straight from the record bytes; the accessors further down
 * go to a network's extension file when a rule first asks and keep the answer. Most of them pass
 * through LeUmaVez, which compares the record's network with the file's and fills valores_ or the
 * sigacred_ pair. The rest cache in an optional, where an empty one means not asked yet. These
 * paths also raise leu_fora_do_registro_, which tells the caller that the result depended on more
 * than the record.
 */
#include "tables/transacao_entradas.h"

#include "decoding/extratores.h"
#include "estado/contexto_registro.h"
#include "estado/registro_corrente.h"
#include "extensoes/extensoes_abc.h"
#include "extensoes/extensoes_rede.h"
#include "platform/le_campo.h"

namespace quiramo::regras_trn {

namespace p = padrao;

namespace {

constexpr std::uint8_t kRedeRedecard = 5;
constexpr std::uint8_t kRedeVero = 21;
constexpr std::uint8_t kRedeKc = 45;
constexpr std::uint8_t kRedeSigacred = 124;
constexpr std::uint8_t kRedeCielo = 125;
constexpr std::uint8_t kRedeSqcf = 141;
constexpr std::uint8_t kRedeGetNetLac = 181;
constexpr std::uint8_t kRedeElavon = 207;
// Compared with rede_ext, not rede: 257 does not fit in a byte, hence the 16-bit type.
constexpr std::uint16_t kRedeExtKa = 257;

constexpr std::size_t kMaxModoEntrada = 3;
constexpr std::size_t kMaxProcessamento = 7;

// O número de parcelas do texto só de dígitos; 0 para o texto vazio ou com outro caractere.
int NumeroParcelas(std::string_view texto) {
  int numero = 0;
  for (char c : texto) {
    // One bad character discards the digits already read, so "1A" gives 0, not 1.
    if (c < '0' || c > '9') return 0;
    // Shifts the previous digits one decimal place: "12" goes 0, 1, 12, and "03" gives 3.
    numero = numero * 10 + (c - '0');
  }
  return numero;
}

}  // namespace

// modo and modo_byte start at the same offset, one as text and the other as a number. aux_c is a
// view of exactly one byte with no terminator, so its length must come from the view.
EntradasTransacao::EntradasTransacao(const ContextoRegistro& contexto, RegistroCorrente& atual)
    : rede(atual.reg.Byte(p::cod_rede)),
      rede_ext(atual.reg.U16(p::cod_rede_ext)),
      modo(LeCampo(atual.reg.Bytes(), p::modo_entrada, kMaxModoEntrada)),
      modo_byte(atual.reg.Byte(p::modo_entrada)),
      processamento(LeCampo(atual.reg.Bytes(), p::cod_processamento, kMaxProcessamento)),
      subtipo(atual.reg.Byte(p::subtipo_trn)),
      tipo_produto(atual.reg.Byte(p::tipo_produto)),
      aux_a(atual.reg.Byte(p::cod_aux_a)),
      aux_b(atual.reg.Byte(p::cod_aux_b)),
      aux_c(reinterpret_cast<const char*>(atual.reg.Bytes().data() + p::cod_aux_c), 1),
      indicador(atual.campos.indicador.str()),
      sufixo(atual.modo_entrada.sufixo.str()),
      contexto_(contexto),
      atual_(atual) {}

bool EntradasTransacao::ModoComeca(std::string_view prefixo) const {
  // The size test keeps a one-character mode from matching a one-character prefix, since substr
  // would shorten silently. A prefix of any length other than two never matches: "051" matches
  // "05" but not "051".
  return modo.size() >= 2 && modo.substr(0, 2) == prefixo;
}

std::uint8_t EntradasTransacao::Byte(std::size_t deslocamento) const {
  return atual_.reg.Byte(deslocamento);
}

EntradasTransacao::EntradasTransacao(const ContextoRegistro& contexto, RegistroCorrente& atual,
                                     const ValoresTrabalho& valores)
    : EntradasTransacao(contexto, atual) {
  valores_ = valores;
  // With the flags already raised, LeUmaVez returns at once and the given values stay untouched.
  // The Sigacred flag stays down, as do the optionals, so those answers still come from their own
  // readers.
  cielo_lido_ = redecard_lido_ = getnet_lido_ = elavon_lido_ = vero_lido_ = sqcf_lido_ = true;
}

// Ler de novo daria o mesmo resultado, mas abriria o arquivo outra vez sem necessidade.
template <typename Leitor, typename Guarda>
void EntradasTransacao::LeUmaVez(bool& lido, std::uint8_t rede_do_arquivo, Leitor leitor,
                                 Guarda guarda) {
  // On another network the flag stays down and the stored value keeps its initial content, which
  // is what the accessor then returns.
  if (lido || rede != rede_do_arquivo) return;
  // Marked before the reader runs, so a reading that yields nothing is not tried again.
  lido = true;
  leu_fora_do_registro_ = true;
  guarda(leitor(contexto_, atual_));
}

void EntradasTransacao::LeSigacred() {
  LeUmaVez(
      sigacred_lido_, kRedeSigacred,
      [this](const ContextoRegistro& contexto, RegistroCorrente& atual) {
        LeExtensaoB(contexto, atual, sigacred_operacao_, sigacred_consulta_);
        // LeExtensaoB writes straight into the two members; the 0 exists because LeUmaVez must
        // have a value to hand to guarda.
        return 0;
      },
      [](int) {});
}

void EntradasTransacao::LeCielo() {
  LeUmaVez(cielo_lido_, kRedeCielo, LeExtensaoCielo, [this](const LeituraCielo& lida) {
    valores_.cielo_modo_entrada = lida.modo_entrada;
    valores_.cielo_indicador = lida.indicador;
    valores_.cielo_operacao = lida.operacao;
  });
}

void EntradasTransacao::LeRedecard() {
  LeUmaVez(redecard_lido_, kRedeRedecard, LeExtensaoRedecard, [this](const LeituraRedecard& lida) {
    valores_.tipo_operacao_ext = lida.tipo_operacao;
  });
}

void EntradasTransacao::LeGetNetLac() {
  LeUmaVez(getnet_lido_, kRedeGetNetLac, LeExtensaoGetNetLac, [this](const LeituraGetNetLac& lida) {
    valores_.tipo_operacao_ext = lida.tipo_operacao;
    valores_.getnet_ajuste = lida.ajuste;
  });
}

void EntradasTransacao::LeElavon() {
  LeUmaVez(elavon_lido_, kRedeElavon, LeExtensaoElavon,
           [this](const LeituraElavon& lida) { valores_.elavon_carne = lida.carne; });
}

void EntradasTransacao::LeVero() {
  LeUmaVez(vero_lido_, kRedeVero, LeExtensaoVero,
           [this](const LeituraVero& lida) { valores_.vero_estado_preaut = lida.estado_preaut; });
}

void EntradasTransacao::LeSqcf() {
  LeUmaVez(sqcf_lido_, kRedeSqcf, LeExtensaoSqcf,
           [this](const CampoTexto<2>& tipo) { valores_.sqcf_tipo = tipo; });
}

std::string_view EntradasTransacao::ModoCielo() {
  LeCielo();
  return valores_.cielo_modo_entrada.str();
}

int EntradasTransacao::IndicadorCielo() {
  LeCielo();
  return valores_.cielo_indicador;
}

std::uint8_t EntradasTransacao::OperacaoCielo() {
  LeCielo();
  return valores_.cielo_operacao;
}

bool EntradasTransacao::CarneRedecard() {
  if (!carne_redecard_) {
    leu_fora_do_registro_ |= rede == kRedeRedecard;
    // The network test comes first, so for other networks EhCarneRedecard is not called and false
    // is cached.
    carne_redecard_ = rede == kRedeRedecard && EhCarneRedecard(contexto_, atual_);
  }
  return *carne_redecard_;
}

std::uint16_t EntradasTransacao::TipoOperacaoExt() {
  // Both readers store into the same tipo_operacao_ext. They cannot overwrite each other because
  // rede holds a single value: with 181 the first call returns without reading and the second
  // fills the field.
  LeRedecard();
  LeGetNetLac();
  return valores_.tipo_operacao_ext;
}

std::uint8_t EntradasTransacao::AjusteGetNet() {
  LeGetNetLac();
  return valores_.getnet_ajuste;
}

std::string_view EntradasTransacao::CarneElavon() {
  LeElavon();
  return valores_.elavon_carne.str();
}

std::uint8_t EntradasTransacao::EstadoPreautVero() {
  LeVero();
  return valores_.vero_estado_preaut;
}

std::string_view EntradasTransacao::TipoSqcf() {
  LeSqcf();
  return valores_.sqcf_tipo.str();
}

std::uint16_t EntradasTransacao::OperacaoSigacred() {
  LeSigacred();
  return sigacred_operacao_;
}

std::uint16_t EntradasTransacao::ConsultaSigacred() {
  LeSigacred();
  return sigacred_consulta_;
}

// Sem arquivo que abra, o leitor deixa o 0 de partida: as regras desses valores não casam.
std::uint16_t EntradasTransacao::ValorExtensaoA() {
  if (!valor_a_) {
    std::uint16_t valor = 0;
    if (rede_ext == kRedeExtKa) {
      leu_fora_do_registro_ = true;
      LeExtensaoA(contexto_, atual_, valor);
    }
    // Cached even when it is 0, so a record without this extension, or with a failed read, is not
    // examined again.
    valor_a_ = valor;
  }
  return *valor_a_;
}

std::uint16_t EntradasTransacao::ValorExtensaoC() {
  if (!valor_c_) {
    std::uint16_t valor = 0;
    // Selected by rede, unlike ValorExtensaoA, which looks at rede_ext.
    if (rede == kRedeKc) {
      leu_fora_do_registro_ = true;
      LeExtensaoC(contexto_, atual_, valor);
    }
    valor_c_ = valor;
  }
  return *valor_c_;
}

bool EntradasTransacao::ParcelasMaiorQueUm() {
  if (!parcelas_maior_que_um_) {
    leu_fora_do_registro_ = true;  // ExtraiParcelas grava as parcelas nos campos
    parcelas_maior_que_um_ =
        ExtraiParcelas(atual_) && NumeroParcelas(atual_.campos.parcelas.str()) > 1;
  }
  return *parcelas_maior_que_um_;
}

}  // namespace quiramo::regras_trn
