/*
 * Turns the extension record belonging to the current log record into a product name and, for some
 * networks, extra values for the transaction rules. Each reader pairs a constant layout with fixed
 * offsets, gets the record through LeRegistroExtensao and falls back to a default when there is
 * none. Results leave by two paths: the returned structure, and fields written straight into
 * atual.campos. atual.reg and the extension file name in atual must therefore already belong to
 * the record being converted. Texts taken from a record are views of the read buffer, so they must
 * be stored before the next extension read.
 */
#include "extensoes/extensoes_rede.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "decoding/formatacao.h"
#include "decoding/redes_registro.h"
#include "estado/contexto_registro.h"
#include "estado/registro_corrente.h"
#include "extensoes/extensao_comum.h"
#include "platform/caixa.h"

namespace quiramo {

namespace {

namespace p = padrao;
using R = RegraCabecalho;

// O nome do produto que cada leitor tira do seu registro e o nome que fica quando não há
// registro. Passo, bytes lidos e número do registro são os que o servidor TEF usa para a rede.
struct LeitorNome {
  // In order: the step between records, the bytes read, the header rule, and the offset in the log
  // record where the extension record number is found.
  LayoutExtensao layout;
  // Counted from the start of the extension record, not of the file.
  std::size_t desl_nome;
  std::size_t max_nome;
  std::string_view padrao;
};

// Step and read size differ: without a header, record 2 starts at 2 × 2314 = 4628 and only its
// first 745 bytes are read. The offsets used by LeExtensaoCielo must stay below 745.
constexpr LeitorNome kCielo{{2314, 745, R::SemCabecalho, p::ind_reg_ext}, 0, 21, "Cielo"};
constexpr LeitorNome kRedecard{{387, 387, R::DataDoLog, p::ind_reg_ext}, 0, 21, "REDECARD"};
// Same rule and read size as kRedecard, but the default step is 324 instead of 387, so the same
// record number can lead to another position in the file. The two layouts can't be merged.
constexpr LayoutExtensao kCarneRedecard{324, 387, R::DataDoLog, p::ind_reg_ext};
// The read (536) is longer than the default step (336), so with that step the tail belongs to the
// following record. The fields taken by LeExtensaoGetNetLac end at byte 332, before that tail.
constexpr LeitorNome kGetNetLac{{336, 536, R::DataDoLog, p::ind_reg_ext}, 0, 21, "GetNetLac"};
constexpr LeitorNome kElavon{{336, 336, R::SemCabecalho, p::ind_reg_ext}, 0, 21, "Elavon"};
constexpr LeitorNome kGlobalPayments{
    {91, 91, R::SemCabecalho, p::ind_reg_ext}, 0, 21, "GlobalPayments"};
constexpr LeitorNome kSysdata{{336, 336, R::SemCabecalho, p::ind_reg_ext}, 0, 20, "SYSDATA"};
constexpr LayoutExtensao kSipag{485, 485, R::DataDoNomeArquivo, p::ind_reg_ext};
// Differs from kSipag only in where the log record holds the record number.
constexpr LayoutExtensao kBin{485, 485, R::DataDoNomeArquivo, p::cod_aux_c};
constexpr LeitorNome kMarketpay{{100, 100, R::SemCabecalho, p::ind_reg_ext}, 10, 21, "Marketpay"};
// The name takes up to 31 characters, which is exactly kMaxNomeProduto; a longer one needs that
// limit raised too.
constexpr LeitorNome kVero{{535, 535, R::SemCabecalho, p::ind_reg_ext}, 374, 31, "Vero"};
constexpr LeitorNome kPagSeguro{{214, 214, R::SemCabecalho, p::ind_reg_ext}, 0, 21, "Pag Seguro"};
constexpr LeitorNome kSafra{{135, 135, R::SemCabecalho, p::ind_reg_ext}, 36, 28, "Safra"};
constexpr LeitorNome kRedeTicket{{214, 214, R::SemCabecalho, p::ind_reg_ext}, 0, 21, "Rede Ticket"};
constexpr LeitorNome kStarkCard{{150, 150, R::SemCabecalho, p::ind_reg_ext}, 0, 21, "StarkCard"};
constexpr LeitorNome kAdiq{{150, 150, R::SemCabecalho, p::ind_reg_ext}, 0, 21, "Adiq"};
constexpr LeitorNome kOrgCard{{120, 120, R::SemCabecalho, p::ind_reg_ext}, 0, 21, "OrgCard"};
constexpr LayoutExtensao kSqcf{131, 131, R::SemCabecalho, p::cod_aux_c};

// O nome com que o inspetor mostra o valor tirado para o nome do produto.
constexpr const char* kCampoNome = "nome do produto";

// Nomes que a Redecard grava para produtos de débito e que o arquivo convertido chama todos
// de "MAESTRO".
constexpr std::array<std::string_view, 4> kNomesDebitoRedecard = {"CDC", "MAESTRO-C", "MAESTROCP",
                                                                  "MASTERCARD DEBITO"};

std::string_view NomeDoRegistro(const RegistroExtensao& registro, const LeitorNome& leitor) {
  return registro.Texto(leitor.desl_nome, leitor.max_nome, kCampoNome);
}

// Leitores que só dão o nome do produto: o nome do registro, mesmo vazio, ou o padrão.
NomeProduto LeSoNome(const ContextoRegistro& contexto, RegistroCorrente& atual,
                     const LeitorNome& leitor) {
  const auto registro = LeRegistroExtensao(contexto, atual, leitor.layout);
  return registro ? NomeDoRegistro(*registro, leitor) : leitor.padrao;
}

// For the readers where an empty name counts as no name; LeSoNome keeps the empty one.
std::string_view OuPadraoSeVazio(std::string_view nome, std::string_view padrao) {
  return nome.empty() ? padrao : nome;
}

// Blanks at the ends and ASCII case don't matter, but the rest must match whole: " cdc " is
// accepted, "CDC 2" is not.
bool NomeDebitoRedecard(std::string_view nome) {
  const std::string_view aparado = SemBrancosNasPontasVista(nome);
  return std::any_of(kNomesDebitoRedecard.begin(), kNomesDebitoRedecard.end(),
                     [&](std::string_view debito) { return IguaisSemCaixaAscii(aparado, debito); });
}

// substr throws when the start lies beyond the end of the text, so a short text gives an empty
// piece here instead.
std::string_view TrechoSeguro(std::string_view texto, std::size_t inicio, std::size_t tamanho) {
  return inicio < texto.size() ? texto.substr(inicio, tamanho) : std::string_view();
}

// A data da Vero vem como DDMM...; o arquivo convertido a quer como DD/MM.
CampoTexto<5> DataVero(std::string_view texto) {
  // Five bytes are enough because each piece has at most two characters: "0512" gives "05/12",
  // "05" gives "05/" and an empty text gives "/".
  std::array<char, 5> data{};
  const std::string_view dia = TrechoSeguro(texto, 0, 2);
  const std::string_view mes = TrechoSeguro(texto, 2, 2);
  char* fim = std::copy(dia.begin(), dia.end(), data.begin());
  *fim++ = '/';
  fim = std::copy(mes.begin(), mes.end(), fim);
  return std::string_view(data.data(), static_cast<std::size_t>(fim - data.data()));
}

// O que um leitor devolve sem registro: só o nome, com os valores de partida.
template <typename Leitura>
Leitura SoONome(std::string_view nome) {
  // The starting values are the initialisers in the structure, such as 32 for estado_preaut and 0
  // for the numeric fields of the others.
  Leitura lida;
  lida.produto = nome;
  return lida;
}

}  // namespace

LeituraCielo LeExtensaoCielo(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  const auto registro = LeRegistroExtensao(contexto, atual, kCielo.layout);
  if (!registro) return SoONome<LeituraCielo>(kCielo.padrao);

  // Reached only with a record in hand; without one, terminal_logico and taxa_embarque keep what
  // they had.
  atual.campos.terminal_logico = registro->Texto(35, 9, "terminal_logico");
  // An empty fee clears the field instead of going through FormataValor, so a previous value
  // doesn't remain.
  const std::string_view taxa = registro->Texto(183, 11, "taxa_embarque");
  if (taxa.empty()) {
    atual.campos.taxa_embarque.clear();
  } else {
    atual.campos.taxa_embarque = FormataValor(taxa);
  }
  return LeituraCielo{NomeDoRegistro(*registro, kCielo), registro->Texto(149, 3, "modo de entrada"),
                      registro->Byte(96, "indicador"), registro->Byte(147, "opera\xe7\xe3o")};
}

LeituraRedecard LeExtensaoRedecard(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  // Sem registro de extensão (índice 0) o servidor não informou produto algum.
  if (atual.reg.U16(p::ind_reg_ext) == 0) return SoONome<LeituraRedecard>(kRedecard.padrao);

  const std::uint8_t cod_trn = atual.reg.Byte(p::cod_trn);
  const auto registro = LeRegistroExtensao(contexto, atual, kRedecard.layout);
  if (!registro) {
    // The index is not zero but the record could not be obtained, so the transaction code decides
    // the name: debit first, then credit, and the reader's default for the others.
    if (EhCodigoDebito(cod_trn)) return SoONome<LeituraRedecard>("MAESTRO");
    if (EhCodigoCredito(cod_trn)) return SoONome<LeituraRedecard>("MASTERCARD");
    return SoONome<LeituraRedecard>(kRedecard.padrao);
  }

  LeituraRedecard lida{NomeDoRegistro(*registro, kRedecard),
                       registro->U16(335, "tipo de opera\xe7\xe3o")};
  // Done after the name is stored in the result; names outside the list stay as recorded.
  if (NomeDebitoRedecard(lida.produto)) lida.produto = "MAESTRO";
  return lida;
}

bool EhCarneRedecard(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  // Both tests use only the log record, so the extension file is not read for transactions that
  // can't qualify.
  if (!EhCodigoDebito(atual.reg.Byte(p::cod_trn)) || atual.reg.U16(p::ind_reg_ext) == 0)
    return false;
  const auto registro = LeRegistroExtensao(contexto, atual, kCarneRedecard);
  // A missing record, or one cut before byte 76, gives false, since missing bytes read as an empty
  // text.
  return registro && registro->Texto(76, 1, "carn\xea") == "1";
}

LeituraGetNetLac LeExtensaoGetNetLac(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  const auto registro = LeRegistroExtensao(contexto, atual, kGetNetLac.layout);
  if (!registro) return SoONome<LeituraGetNetLac>(kGetNetLac.padrao);

  atual.campos.terminal_logico = registro->Texto(287, 9, "terminal_logico");
  return LeituraGetNetLac{NomeDoRegistro(*registro, kGetNetLac),
                          registro->U16(298, "tipo de opera\xe7\xe3o"),
                          registro->Byte(332, "ajuste")};
}

LeituraElavon LeExtensaoElavon(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  const auto registro = LeRegistroExtensao(contexto, atual, kElavon.layout);
  if (!registro) return SoONome<LeituraElavon>(kElavon.padrao);

  // A zero byte means no value and becomes an empty text, not a one-character text holding NUL.
  // The view below points to this local, so the result must take its own copy before the function
  // returns.
  const char carne = static_cast<char>(registro->Byte(123, "carn\xea"));
  return LeituraElavon{OuPadraoSeVazio(NomeDoRegistro(*registro, kElavon), kElavon.padrao),
                       carne == 0 ? std::string_view() : std::string_view(&carne, 1)};
}

NomeProduto LeExtensaoGlobalPayments(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  return LeSoNome(contexto, atual, kGlobalPayments);
}

NomeProduto LeExtensaoSysdata(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  // Three cases end in the default: no record, an empty name, and a '/' in the third position, as
  // in "12/05/21". The size test must come before the access to index 2.
  const NomeProduto nome = LeSoNome(contexto, atual, kSysdata);
  // A Sysdata às vezes grava uma data ("12/05/21") no lugar do nome.
  if (nome.empty() || (nome.size() >= 3 && nome.str()[2] == '/')) return kSysdata.padrao;
  return nome;
}

NomeProduto LeExtensaoSipagBin(const ContextoRegistro& contexto, RegistroCorrente& atual,
                               std::string_view rotulo) {
  // Only the exact label "BIN" selects kBin; any other uses kSipag. The label is also the name
  // returned when there is no record or its name is empty.
  const LayoutExtensao& layout = rotulo == "BIN" ? kBin : kSipag;
  const auto registro = LeRegistroExtensao(contexto, atual, layout);
  if (!registro) return rotulo;

  atual.campos.terminal_logico = registro->Texto(141, 9, "terminal_logico");
  return OuPadraoSeVazio(registro->Texto(0, 20, kCampoNome), rotulo);
}

NomeProduto LeExtensaoMarketpay(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  const auto registro = LeRegistroExtensao(contexto, atual, kMarketpay.layout);
  if (!registro) return kMarketpay.padrao;
  // The fallback for an empty name is in capitals, unlike the default for a missing record; the
  // two spellings are distinct outputs.
  return OuPadraoSeVazio(NomeDoRegistro(*registro, kMarketpay), "MARKETPAY");
}

LeituraVero LeExtensaoVero(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  // Cleared before the read so that the return without a record leaves no values from earlier.
  atual.campos.nsu_autorizador.clear();
  atual.campos.data_trn.clear();

  const auto registro = LeRegistroExtensao(contexto, atual, kVero.layout);
  if (!registro) return SoONome<LeituraVero>(kVero.padrao);

  const std::uint8_t cod_trn = atual.reg.Byte(p::cod_trn);
  atual.campos.nsu_autorizador = registro->Texto(320, 12, "nsu_autorizador");
  LeituraVero lida = SoONome<LeituraVero>(NomeDoRegistro(*registro, kVero));
  // For codes other than 18 the state stays at its starting value, 32, whatever the record holds.
  if (cod_trn == 18) lida.estado_preaut = registro->Byte(332, "estado da pr\xe9-autoriza\xe7\xe3o");

  // The date is used in two cases only: code 18 with a nonzero byte 333, or codes 36 and 38 with a
  // non-empty text. Otherwise data_trn stays cleared. Byte 333 is read, and noted in the trace,
  // only for code 18.
  const std::string_view data = registro->Texto(361, 9, "data");
  const bool data_da_preaut =
      cod_trn == 18 && registro->Byte(333, "data da pr\xe9-autoriza\xe7\xe3o") != 0;
  const bool data_do_cancelamento = (cod_trn == 36 || cod_trn == 38) && !data.empty();
  if (data_da_preaut || data_do_cancelamento) atual.campos.data_trn = DataVero(data);
  return lida;
}

// This reader and the five after it return the recorded name unchanged, even when empty; the
// default covers only a missing record.
NomeProduto LeExtensaoPagSeguro(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  return LeSoNome(contexto, atual, kPagSeguro);
}
NomeProduto LeExtensaoSafra(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  return LeSoNome(contexto, atual, kSafra);
}
NomeProduto LeExtensaoRedeTicket(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  return LeSoNome(contexto, atual, kRedeTicket);
}
NomeProduto LeExtensaoStarkCard(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  return LeSoNome(contexto, atual, kStarkCard);
}
NomeProduto LeExtensaoAdiq(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  return LeSoNome(contexto, atual, kAdiq);
}
NomeProduto LeExtensaoOrgCard(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  return LeSoNome(contexto, atual, kOrgCard);
}

CampoTexto<2> LeExtensaoSqcf(const ContextoRegistro& contexto, RegistroCorrente& atual) {
  // The record number comes from cod_aux_c, not ind_reg_ext. An empty result can mean either no
  // record or a record with an empty type.
  const auto registro = LeRegistroExtensao(contexto, atual, kSqcf);
  return registro ? registro->Texto(12, 2, "tipo") : std::string_view();
}

}  // namespace quiramo
