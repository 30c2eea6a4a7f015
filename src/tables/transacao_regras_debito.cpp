/*
 * Names debit sales, deferred and pre-dated debits and their cancellations from network, capture
 * mode, processing code and subtype. The rules test the networks one after another on a shared
 * nome, and the last match stands unless a branch returns first. Two helpers report through a bool
 * whether the calling rule must stop, and another builds the name from a prefix and a suffix
 * instead of reading it whole from a table.
 */
#include "tables/transacao_regras_codigos.h"

namespace quiramo::regras_trn {

namespace {

constexpr TextoNome kDebito249[] = {
    {"061", "CMPCTDQC"},
    {"051", "CMPCTDCH"},
};

// Modes "911" and "912" share a name, as do "071" and "072", so the pairs cannot be told apart
// from the result.
constexpr TextoNome kDebitoSafra[] = {
    {"911", "CMCTDCLT"},
    {"912", "CMCTDCLT"},
    {"071", "CMCTDCLE"},
    {"072", "CMCTDCLE"},
};

// As redes 203 e 182 usam os mesmos nomes de captura do débito.
constexpr TextoNome kDebitoPorCaptura[] = {
    {"011", "CMPCTDDG"},
    {"021", "CMPCTDMG"},
    {"051", "CMPCTDWB"},
};

// Acrescentado a "CMPCT" ou "PGCAR" na rede 125.
constexpr TextoNome kSufixoDebitoCielo[] = {
    {"011", "DDG"}, {"021", "DMG"}, {"051", "DEC"}, {"071", "CTL"}, {"911", "CTT"},
};

constexpr TextoNome kDebitoRedecard[] = {
    {"051", "CMPCTDEC"},
    {"999", "CMPDPAYP"},
};

constexpr TextoNome kDebito158[] = {
    {"002001", "DEBMALIM"},
    {"002002", "DEBMCOMB"},
};

constexpr TextoNome kDebitoFuturo249[] = {
    {"061", "CPCTDEFQ"},
    {"051", "CPCTDEFC"},
};

constexpr TextoNome kPreDatado249[] = {
    {"061", "CMPPREQC"},
    {"051", "CMPPRECH"},
};

constexpr TextoNome kPreDatadoCielo[] = {
    {"021", "CMPPRECD"},
    {"051", "CMPPREDC"},
    {"071", "CMPPRCTL"},
    {"911", "CMPPRCTT"},
};

constexpr TextoNome kPreDatadoSafra[] = {
    {"911", "CMPPRECT"},
    {"912", "CMPPRECT"},
    {"071", "CMPPRECE"},
    {"072", "CMPPRECE"},
};

constexpr TextoNome kCancDebitoSafra[] = {
    {"911", "CANCDECT"},
    {"912", "CANCDECT"},
    {"071", "CMPCTCCE"},
    {"072", "CMPCTCCE"},
};

constexpr TextoNome kCancDebito249[] = {
    {"061", "CANCDBQC"},
    {"051", "CANCDBCH"},
};

constexpr TextoNome kCancDebitoCielo[] = {
    {"021", "CANCDEBI"},
    {"051", "CANCDEBC"},
    {"071", "CANCDCTL"},
    {"911", "CANCDCTT"},
};

constexpr TextoNome kCancDebitoRedecard[] = {
    {"051", "CANCDEBC"},
    {"910", "CDEBPAYP"},
};

// Discards the incoming name before looking at the mode. Byte 'O' with mode "021" gives PGCARDMG,
// any other byte with "051" gives CMPCTDEC, and a mode without a suffix leaves the bare PGCAR or
// CMPCT.
void DebitoCielo(EntradasTransacao& e, std::string& nome) {
  nome = e.Byte(104) == 'O' ? "PGCAR" : "CMPCT";
  for (const TextoNome& linha : kSufixoDebitoCielo) {
    if (linha.valor == e.ModoCielo()) {
      nome += linha.nome;
      // A mode has at most one suffix; stopping here also prevents a second one from being
      // appended if a key were repeated.
      break;
    }
  }
}

// As regras da rede 5 que terminam com "pare" devolvem true.
bool DebitoRedecard(EntradasTransacao& e, std::string& nome) {
  // Checked first, so a carnê payment wins over the processing code, which in turn wins over the
  // capture mode.
  if (e.CarneRedecard()) {
    nome = "PAGTCARN";
    return true;
  }
  if (e.processamento == "090000") {
    nome = e.modo == "051" ? "CMPSAQUC" : "CMPSAQUE";
    return true;
  }
  PorTexto(nome, e.modo, kDebitoRedecard);
  // False does not mean that no name was found: the table may have set one. It only lets the
  // caller go on to its remaining rules.
  return false;
}

// Follows the protocol of DebitoRedecard: processing "200000" settles the name and returns true,
// while the mode table returns false whether it matched or not.
bool CancDebitoRedecard(EntradasTransacao& e, std::string& nome) {
  if (e.processamento == "200000") {
    nome = e.modo == "051" ? "CANCCSQC" : "CANCCSAQ";
    return true;
  }
  PorTexto(nome, e.modo, kCancDebitoRedecard);
  return false;
}

}  // namespace

void Regras32(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 249) PorTexto(nome, e.modo, kDebito249);
  if (e.rede_ext == 296) PorTexto(nome, e.modo, kDebitoSafra);
  if (e.rede == 181 && e.processamento == "002100") nome = "DPGCARNE";
  if (e.rede == 203 || e.rede == 182) {
    PorTexto(nome, e.modo, kDebitoPorCaptura);
    // Na 203 o subtipo vem por último: a venda de cartão presente vence a forma de captura.
    if (e.rede == 203 && e.subtipo == 1) nome = "VENDGIFT";
    // Ends the rule for both networks even when the mode is not in the table, so nome then keeps
    // its incoming text on 182.
    return;
  }
  if (e.rede == 125) DebitoCielo(e, nome);
  // The network test comes first because the helper writes to nome; short-circuiting keeps it away
  // from other networks.
  if (e.rede == 5 && DebitoRedecard(e, nome)) return;
  if (ChipRede41Ou21(e)) nome = "CMPCTDEC";
  if (e.rede == 158) PorTexto(nome, e.processamento, kDebito158);
  if (e.rede == 97 && e.processamento == "002020") nome = "CMPDEBDG";
  if (e.rede == 207) {
    if (e.modo == "051") nome = "CMPCTDEC";
    // Placed after the chip test so that the carnê wins: modo "051" sets CMPCTDEC and a "1" here
    // replaces it with PAGTCARN.
    if (e.CarneElavon() == "1") nome = "PAGTCARN";
  }
}

void Regras33(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 249) PorTexto(nome, e.modo, kDebitoFuturo249);
  // Only the chip mode is renamed on this network, 5, 41 and 21, all to the same CPCTDEFC; network
  // 249 also tells "061" apart.
  if (e.rede == 125 && e.ModoCielo() == "051") nome = "CPCTDEFC";
  if (e.rede == 5 && e.modo == "051") nome = "CPCTDEFC";
  if (ChipRede41Ou21(e)) nome = "CPCTDEFC";
}

void Regras34(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 249) PorTexto(nome, e.modo, kPreDatado249);
  if (e.rede == 125) PorTexto(nome, e.ModoCielo(), kPreDatadoCielo);
  if (e.rede_ext == 296) PorTexto(nome, e.modo, kPreDatadoSafra);
  if (e.rede == 5 && e.modo == "051") nome = "CMPPREDC";
  if (ChipRede41Ou21(e)) nome = "CMPPREDC";
}

void Regras35(EntradasTransacao& e, std::string& nome) {
  // O cancelamento do cartão presente tem só a regra do subtipo.
  if (e.rede == 203) {
    if (e.subtipo == 2) nome = "CANCGIFT";
    // Also skips the rede_ext 296 table below, so no capture mode can rename a network 203
    // cancellation.
    return;
  }
  if (e.rede_ext == 296) PorTexto(nome, e.modo, kCancDebitoSafra);
  if (e.rede == 249) PorTexto(nome, e.modo, kCancDebito249);
  if (e.rede == 125) {
    PorTexto(nome, e.ModoCielo(), kCancDebitoCielo);
    // Refines the CANCDEBC that the table has just set for "051", so it must stay after it.
    if (e.ModoCielo() == "051" && e.IndicadorCielo() == 1) nome = "CANCDECJ";
  }
  if (e.rede == 5 && CancDebitoRedecard(e, nome)) return;
  if (ChipRede41Ou21(e)) nome = "CANCDEBC";
}

void Regras37(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 21) nome = "CRDUMMIN";
}

void Regras39(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 125) nome = "CONSPARC";
}

void Regras40(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 125) nome = "VENDPARC";
}

void Regras41(EntradasTransacao& e, std::string& nome) {
  // Tests network 41 directly because ChipRede41Ou21 would also let network 21 through.
  if (e.rede == 41 && e.ModoComeca("05")) nome = "CONSDEBC";
}

}  // namespace quiramo::regras_trn
