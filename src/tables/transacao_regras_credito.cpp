/*
 * Refines the names of credit purchases, their cancellations and related queries according to
 * network, capture mode, processing code and subtype. Each rule is mostly a run of independent ifs
 * over the same nome, not an else chain, so a later match overwrites an earlier one and the order
 * of the lines is the order of precedence. Some branches return early or clear the name, which
 * shuts out the fallback. The tables are constant and no state is kept between calls.
 */
#include "tables/transacao_regras_codigos.h"

namespace quiramo::regras_trn {

namespace {

constexpr TextoNome kCreditoSafra[] = {
    {"911", "CMPCTCCT"},
    {"912", "CMPCTCCT"},
    {"071", "CMPCTCLS"},
    {"072", "CMPCTCLS"},
};

constexpr TextoNome kCredito249[] = {
    {"061", "CMPCTCQC"},
    {"051", "CMPCTCCH"},
};

constexpr TextoNome kCreditoCielo[] = {
    {"021", "CMPCTCRM"},
    {"051", "CMPCTCRC"},
    {"071", "CMPCTCTL"},
    {"911", "CMPCTCTT"},
};

constexpr TextoNome kCreditoRedecard[] = {
    {"051", "CMPCTCRC"},
    {"999", "CMPCPAYP"},
};

constexpr TextoNome kCreditoPbm82[] = {
    {"003100", "CMPCMPBM"},
    {"003110", "CMPCMPBM"},
    {"003120", "CMPCMPBM"},
};

// Same keys as kCreditoRedecard with other names: "999" gives CMPCNPPA here and CMPCPAYP there,
// depending only on which rule was called.
constexpr TextoNome kParceladoRedecard[] = {
    {"051", "CMPCTDGC"},
    {"999", "CMPCNPPA"},
};

constexpr TextoNome kParceladoPbm82[] = {
    {"003100", "CMPCDPBM"},
    {"003110", "CMPCDPBM"},
    {"003120", "CMPCDPBM"},
};

constexpr TextoNome kRotativo23[] = {
    {"003900", "CMPREDAT"},
};

// Complements kRotativo23: "003900" is named only by Regras52 and "003901" only by Regras53, and
// the opposite rule clears the name.
constexpr TextoNome kNaoRotativo23[] = {
    {"003901", "CNMPREDT"},
};

constexpr TextoNome kCancCreditoSafra[] = {
    {"911", "CANCRECT"},
    {"912", "CANCRECT"},
    {"071", "CANCCTLS"},
    {"072", "CANCCTLS"},
};

constexpr TextoNome kCancCredito249[] = {
    {"061", "CANCREQC"},
    {"051", "CANCRECH"},
};

constexpr TextoNome kCancCreditoCielo[] = {
    {"021", "CANCREDM"},
    {"051", "CANCREDC"},
    {"071", "CANCRCTL"},
    {"911", "CANCRCTT"},
};

// The second key is "910" here, whereas the purchase tables of the same network use "999".
constexpr TextoNome kCancCreditoRedecard[] = {
    {"051", "CANCREDC"},
    {"910", "CANCPAYP"},
};

constexpr TextoNome kJuros249[] = {
    {"061", "CMPCRQCJ"},
    {"051", "CMPCRCHJ"},
};

// These keys are processing codes, although their first three digits look like the capture mode
// "051".
constexpr TextoNome kJuros59[] = {
    {"051022", "CMPCRCMB"},
    {"051060", "CMPCTCRM"},
    {"051230", "CMPCTCRN"},
};

// Na rede 82 o nome depende do processamento e de a captura ter sido digitada ("011").
struct JurosRede82 {
  // The views point at string literals, which live as long as the program, so the table owns no
  // memory.
  std::string_view processamento;
  std::string_view nome_digitado;
  std::string_view nome_outros;
};

// The last three rows repeat the name in both columns, so the capture mode changes nothing for
// them. The "003020" names have ten characters, so a name cannot be assumed to fit in eight.
constexpr JurosRede82 kJuros82[] = {
    {"003000", "CMPCTCRN", "CMPCTCRM"},     {"003010", "CMPCTCRN", "CMPCTCRM"},
    {"003020", "CMPCTCRNJU", "CMPCTCRMJU"}, {"003100", "CMPCDPBM", "CMPCDPBM"},
    {"003110", "CMPCDPBM", "CMPCDPBM"},     {"003120", "CMPCDPBM", "CMPCDPBM"},
};

constexpr TextoNome kConsultaParcelas313[] = {
    {"950004", "CONSPCRE"},
    {"950006", "CONSDPAR"},
};

// Processing "003020" gives CMPCTCRNJU when modo is "011" and CMPCTCRMJU for any other mode. A
// code outside the table leaves nome untouched.
void Juros82(const EntradasTransacao& e, std::string& nome) {
  for (const JurosRede82& linha : kJuros82) {
    if (linha.processamento == e.processamento) {
      nome = e.modo == "011" ? linha.nome_digitado : linha.nome_outros;
      return;
    }
  }
}

// O 23 só dá nome aos processamentos da sua tabela; os outros ficam sem nome.
void Rede23SoPelaTabela(const EntradasTransacao& e, std::string& nome,
                        std::span<const TextoNome> tabela) {
  // Clearing is what keeps a name set before the call from surviving on a miss.
  if (!PorTexto(nome, e.processamento, tabela)) nome.clear();
}

}  // namespace

void Regras48(EntradasTransacao& e, std::string& nome) {
  if (e.rede_ext == 296) PorTexto(nome, e.modo, kCreditoSafra);
  if (e.rede == 249) PorTexto(nome, e.modo, kCredito249);
  // A sale without more than one instalment keeps its name on network 240, while network 93 below
  // gets a new name in both cases.
  if (e.rede == 240 && e.ParcelasMaiorQueUm()) nome = "CMPCTPAR";
  if (e.rede == 93) nome = e.ParcelasMaiorQueUm() ? "CMPROTMP" : "CMPROTMA";
  if (e.rede == 125) {
    PorTexto(nome, e.ModoCielo(), kCreditoCielo);
    // Needs to come after the table, which has already set CMPCTCRC for "051"; indicator 1 then
    // turns it into CMPCTMCJ.
    if (e.ModoCielo() == "051" && e.IndicadorCielo() == 1) nome = "CMPCTMCJ";
  }
  if (e.rede == 5) PorTexto(nome, e.modo, kCreditoRedecard);
  if (ChipRede41Ou21(e)) nome = "CMPCTCRC";
  if (e.rede == 118 && e.processamento == "003040") nome = "CMPCTMPT";
  if (e.rede == 82) PorTexto(nome, e.processamento, kCreditoPbm82);
  if (e.rede == 77 && e.processamento == "033000") nome = "CMPCMCMB";
  if ((e.rede == 207 || e.rede == 160) && e.modo == "051") nome = "CMPCTCRC";
  // Kept last so that the subtype beats the capture mode: on 249, modo "051" gives CMPCTCCH and
  // subtipo 10 replaces it with CMPCTCRO.
  if (e.rede == 249 && e.subtipo == 10) nome = "CMPCTCRO";
}

void Regras49(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 70) nome = "CMPCMFOR";
}

void Regras50(EntradasTransacao& e, std::string& nome) {
  // Survives only when the subtype is not 10, since the 249 block below overwrites it.
  if (e.rede == 249 && e.modo == "061") nome = "CMPCTCQC";
  if (e.rede_ext == 264 && e.processamento == "003800") nome = "CMPCREDP";
  if (e.rede == 93) nome = e.ParcelasMaiorQueUm() ? "CMPROTDP" : "CMPROTDI";
  // Na rede 249 só o subtipo conta daqui em diante.
  if (e.rede == 249) {
    if (e.subtipo == 10) nome = "CMPCTCNO";
    // Rules added below this return will not run for network 249, including those that test
    // rede_ext.
    return;
  }
  if (e.rede == 125) {
    // With "051" one of the two names is always set. With "011" only indicator 1 sets one, and
    // otherwise the incoming name stays.
    if (e.ModoCielo() == "051") nome = e.IndicadorCielo() == 1 ? "CMPCDGCJ" : "CMPCTDGC";
    if (e.ModoCielo() == "011" && e.IndicadorCielo() == 1) nome = "CMPCTCNJ";
  }
  if (e.rede == 5) PorTexto(nome, e.modo, kParceladoRedecard);
  if (ChipRede41Ou21(e)) nome = "CMPCTDGC";
  if (e.rede == 118 && e.processamento == "003040") nome = "CMPCTDPT";
  if (e.rede == 82) PorTexto(nome, e.processamento, kParceladoPbm82);
  if (e.rede == 181 && e.AjusteGetNet() == '1') nome = "CMPAJUST";
  if (e.rede == 50 && e.processamento == "002030") nome = "CMPVIRTU";
  if (e.rede == 77 && e.processamento == "033000") nome = "CMPCNCMB";
}

void Regras51(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 70) nome = "CMPCNMFO";
}

void Regras52(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 4) nome = "CMPCDIFM";
  if (e.rede == 23) Rede23SoPelaTabela(e, nome, kRotativo23);
}

void Regras53(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 4) nome = "CCRDIFNM";
  if (e.rede == 23) Rede23SoPelaTabela(e, nome, kNaoRotativo23);
}

void Regras54(EntradasTransacao& e, std::string& nome) {
  if (e.rede_ext == 296) PorTexto(nome, e.modo, kCancCreditoSafra);
  if (e.rede == 181 && e.processamento == "200000") nome = "CANCPCMM";
  if (e.rede == 249) PorTexto(nome, e.modo, kCancCredito249);
  if (e.rede == 125) PorTexto(nome, e.ModoCielo(), kCancCreditoCielo);
  if (e.rede == 5) PorTexto(nome, e.modo, kCancCreditoRedecard);
  if (ChipRede41Ou21(e)) nome = "CANCREDC";
  if (e.rede == 59 && e.processamento == "251022") nome = "CANCCOMB";
  // The cancellation tests subtype 11, where the purchase in Regras48 tests 10. It follows the
  // mode table so that CANCREDO wins over CANCRECH or CANCREQC.
  if (e.rede == 249 && e.subtipo == 11) nome = "CANCREDO";
}

void Regras55(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 249 && e.modo == "061") nome = "CANCREQC";
  // Regras50 tests the same processing code for the purchase, so only the rule called tells
  // CANCVIRT from CMPVIRTU.
  if (e.rede == 50 && e.processamento == "002030") nome = "CANCVIRT";
  if (e.rede == 5 && e.modo == "910") nome = "CCRNMPPA";
  if (e.rede == 181 && e.processamento == "200000") nome = "CANCPCMD";
}

void Regras56(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 125 && e.OperacaoCielo() == 33) nome = "CREDIARI";
  // Has no network condition, so it applies to any network; the rules below can still replace
  // CREDIARI on 249, 59 and 82.
  if (e.TipoOperacaoExt() == 33) nome = "CREDIARI";
  if (e.rede == 249) PorTexto(nome, e.modo, kJuros249);
  if (e.rede == 59) PorTexto(nome, e.processamento, kJuros59);
  if (e.rede == 82) Juros82(e, nome);
  // On 249, modo "061" first gives CMPCRQCJ, and subtipo 10 then changes it to CMPCRJUO.
  if (e.rede == 249 && e.subtipo == 10) nome = "CMPCRJUO";
}

void Regras57(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 249 && e.modo == "061") nome = "CMPCTCQC";
  if (e.rede == 249 && e.subtipo == 10) nome = "CMPCRNJO";
}

void Regras59(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 93 || e.rede == 246) nome = "CMPCREDM";
  if (e.rede == 160) nome = "CRED.CDC";
}

void Regras60(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 93 || e.rede == 246) nome = "CMPCREDD";
}

void Regras63(EntradasTransacao& e, std::string& nome) {
  if (e.TipoOperacaoExt() == 32) nome = "SIMCREDI";
  if (e.rede == 125) {
    // Overwrites whatever the line above the block set: on network 125 an extended type of 32
    // still ends as PARPRIVL unless OperacaoCielo is also 32.
    nome = e.OperacaoCielo() == 32 ? "SIMCREDI" : "PARPRIVL";
    // Keeps the rede_ext 313 table from renaming a transaction of network 125.
    return;
  }
  if (e.rede_ext == 313) PorTexto(nome, e.processamento, kConsultaParcelas313);
}

}  // namespace quiramo::regras_trn
