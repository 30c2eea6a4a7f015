/*
 * Names pre-authorisations and some queries by network, using the capture mode, the processing
 * code or a numeric state as the key. Checks on rede_ext come after those on rede, because both
 * fields can match in one transaction and the extended one has to prevail.
 */
#include "tables/transacao.h"
#include "tables/transacao_regras_codigos.h"

namespace quiramo::regras_trn {

namespace {

constexpr TextoNome kPreautCielo16[] = {
    {"021", "PREAUTCM"},
    {"051", "PREAUTCC"},
    {"071", "PREAUCTL"},
    {"911", "PREAUCTT"},
};

constexpr TextoNome kPreautElavon16[] = {
    {"173000", "PREAUTCM"},
    {"173001", "PREAUTAM"},
    {"173002", "CNSPAUTM"},
};

// Same processing codes as kPreautElavon16, so only the rule called separates PREAUTCM from
// PREAUTCN.
constexpr TextoNome kPreautElavon17[] = {
    {"173000", "PREAUTCN"},
    {"173001", "PREAUTAD"},
    {"173002", "CNSPAUTD"},
};

// Zero is a real key here, giving PPREAUT, and state 1 has no row.
constexpr NumeroNome kPreautVero18[] = {
    {0, "PPREAUT"},
    {2, "ESTORPRE"},
    {3, "CAPTPRE"},
    {4, "ESTCAPTP"},
};

constexpr TextoNome kConsultaMarketpay29[] = {
    {"380000", "CONSCRED"},
    {"380002", "CONSPCRT"},
    {"380003", "CONSPCPF"},
};

bool SafraComIndicadorI(const EntradasTransacao& e) {
  return e.rede_ext == 296 && e.indicador == "I";
}

}  // namespace

void Regras16(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 125) PorTexto(nome, e.ModoCielo(), kPreautCielo16);
  if (e.rede == 5 && e.modo == "051") nome = "PREAUTCC";
  if (ChipRede41Ou21(e)) nome = "PREAUTCC";
  if (e.rede == 207) PorTexto(nome, e.processamento, kPreautElavon16);
  // Last on purpose: with indicator "I" it replaces any name chosen above by capture mode or
  // processing code.
  if (SafraComIndicadorI(e)) nome = "PREAUTIN";
}

void Regras17(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 207) PorTexto(nome, e.processamento, kPreautElavon17);
}

void Regras18(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 21) PorNumero(nome, e.EstadoPreautVero(), kPreautVero18);
  if (SafraComIndicadorI(e)) nome = "PREAUTIN";
}

void Regras21(EntradasTransacao& e, std::string& nome) {
  // The decision rests on the current record, not on network or mode.
  if (EhConsultaOnline(e.atual())) nome = "CNSONLINE";
}

void Regras29(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 125) nome = "CONSSPRL";
  // Um código de processamento fora da tabela não é consulta de crédito nesta rede.
  if (e.rede == 186 && !PorTexto(nome, e.processamento, kConsultaMarketpay29)) nome.clear();
}

}  // namespace quiramo::regras_trn
