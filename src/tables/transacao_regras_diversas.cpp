/*
 * Names bill payments, withdrawals, queries, password operations, transfers and other services
 * that need little logic. Most rules here check one network and then translate a single field
 * through a table, by text or by number depending on how the field is delivered. Some have no
 * network condition and apply to whatever transaction reaches them. Only Regras220 can name the
 * same transaction twice, and there the second lookup prevails.
 */
#include "tables/transacao_regras_codigos.h"

namespace quiramo::regras_trn {

namespace {

// A forma de pagamento da conta na rede 5 vem em cod_aux_c, como caractere.
constexpr TextoNome kPagtoConta71[] = {
    {"1", "PGTCDINH"},
    {"2", "PGTCCRED"},
    {"3", "PGTCDEBI"},
};

// Same keys as kPagtoConta71, so the text "2" means PGTCCRED in Regras71 and ESTPGTCR in Regras72.
constexpr TextoNome kEstornoPagtoConta72[] = {
    {"1", "ESTPGTDI"},
    {"2", "ESTPGTCR"},
    {"3", "ESTPGTDE"},
};

constexpr TextoNome kProcessamento96Rede124[] = {
    {"380100", "EXTRATO"},
    {"380050", "CONVENIO"},
    {"040100", "LIBERAC"},
    {"380150", "ULTFATUR"},
};

constexpr TextoNome kAuxC103Rede181[] = {
    {"1", "CONTRAT1"},
    {"2", "CONTRAT2"},
};

// Shared by the two extended networks accepted in Regras109, so changing a row affects both.
constexpr TextoNome kSenha[] = {
    {"950020", "DEFSENHA"},
    {"950030", "ALTSENHA"},
};

constexpr NumeroNome kConsultaSigacred112[] = {
    {10, "CONSCDET"},
    {20, "CONSCSPC"},
};

constexpr TextoNome kProcessamento135[] = {
    {"280000", "RECCREDI"},
    {"962800", "CRECCRED"},
};

constexpr TextoNome kTipoSqcf194[] = {
    {"A", "ATIVPRES"},
    {"R", "RECAPRES"},
};

constexpr TextoNome kTransferencia209[] = {
    {"302050", "CONTRNSD"},
    {"012050", "DEPTRNSD"},
    {"012060", "SAQTRNSD"},
    {"940000", "REITRNSD"},
};

// Subtypes 1 and 6 have no row and find no name here.
constexpr NumeroNome kSubtipo220[] = {
    {2, "CMPCARTD"}, {3, "CANCARTD"}, {4, "CNSCARTD"},
    {5, "SAQUECD"},  {7, "RECPRECD"}, {8, "CANRECCD"},
};

// Covers only operations 2 and 3, with the same names that kSubtipo220 gives those numbers.
constexpr NumeroNome kOperacaoCielo220[] = {
    {2, "CMPCARTD"},
    {3, "CANCARTD"},
};

constexpr TextoNome kProcessamento241[] = {
    {"992000", "RECDEBIT"},
    {"999998", "RECDINHE"},
};

}  // namespace

void Regras71(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 5) PorTexto(nome, e.aux_c, kPagtoConta71);
}

void Regras72(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 5) PorTexto(nome, e.aux_c, kEstornoPagtoConta72);
}

void Regras75(EntradasTransacao& e, std::string& nome) {
  // Does not look at the network: more than one instalment is enough to rename the withdrawal, and
  // otherwise the incoming name stays.
  if (e.ParcelasMaiorQueUm()) nome = "SAQPARC";
}

void Regras76(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 52) nome = "CONSSTRI";
}

void Regras78(EntradasTransacao& e, std::string& nome) {
  // The network is taken from rede_ext, not rede, and both conditions must hold.
  if (e.rede_ext == 313 && e.processamento == "950007") nome = "CONSDSAQ";
}

void Regras96(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 124) PorTexto(nome, e.processamento, kProcessamento96Rede124);
  // Cannot collide with the table above, since rede cannot be 124 and 95 at once.
  if (e.rede == 95 && e.processamento == "100000") nome = "CONSCPF";
}

void Regras103(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 181) PorTexto(nome, e.aux_c, kAuxC103Rede181);
}

void Regras109(EntradasTransacao& e, std::string& nome) {
  if (e.rede_ext == 280 || e.rede_ext == 313) PorTexto(nome, e.processamento, kSenha);
}

void Regras112(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 124) PorNumero(nome, e.ConsultaSigacred(), kConsultaSigacred112);
}

void Regras135(EntradasTransacao& e, std::string& nome) {
  // With no network test, a code such as "280000" becomes RECCREDI wherever it comes from.
  PorTexto(nome, e.processamento, kProcessamento135);
}

void Regras161(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 249) nome = "PREAUTCJ";
}

void Regras194(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 141) PorTexto(nome, e.TipoSqcf(), kTipoSqcf194);
}

void Regras209(EntradasTransacao& e, std::string& nome) {
  PorTexto(nome, e.processamento, kTransferencia209);
}

void Regras220(EntradasTransacao& e, std::string& nome) {
  PorNumero(nome, e.subtipo, kSubtipo220);
  // Must run second for the operation to prevail on network 125: subtipo 5 gives SAQUECD, and
  // operation 3 then changes it to CANCARTD. An operation outside the table leaves the subtype's
  // name.
  if (e.rede == 125) PorNumero(nome, e.OperacaoCielo(), kOperacaoCielo220);
}

void Regras241(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 21) PorTexto(nome, e.processamento, kProcessamento241);
}

}  // namespace quiramo::regras_trn
