/*
 * Picks a short transaction name by looking fields of the entry up in constant tables and writing
 * the match into nome. Regras247 chooses its key by network, while Regras248 and Regras249 work
 * from extension values. The lookups run in sequence on the same nome, so when two of them match,
 * the later one decides.
 */
#include "tables/transacao_regras_codigos.h"

namespace quiramo::regras_trn {

namespace {

constexpr TextoNome kCapturaRede203[] = {
    {"011", "CMPCTDDG"},
    {"021", "CMPCTDMG"},
    {"051", "CMPCTDWB"},
};

constexpr TextoNome kPrePagoRede182[] = {
    {"002000", "CMPCTPRE"}, {"200020", "CANCTPRE"}, {"004000", "RECCTPRE"}, {"200040", "CRECAPRE"},
    {"005000", "CNSSDPRE"}, {"012000", "SAQCTPRE"}, {"200120", "CANSQPRE"}, {"005080", "CONSATIV"},
    {"000080", "ATIVPREP"}, {"004080", "ATIVPRRC"},
};

// Subtypes 6, 8, 9 and 10 have no row, so they find no name here.
constexpr NumeroNome kCartaoPresente[] = {
    {1, "VENDGIFT"},
    {2, "CANCGIFT"},
    {3, "REC.GIFT"},
    {4, "CANCRECG"},
    {5, "CONSGIFT"},
    {7, "ATIVGIFT"},
    {11, "NCONGIFT"},
    {12, "SAQ.GIFT"},
    {13, "CANCSAQG"},
    // Nove caracteres: o branco final faz parte do nome.
    {14, "CANCATIV "},
};

constexpr NumeroNome kValorA248[] = {
    {1, "CMPCRTOF"},
    {2, "RECFATOF"},
    {33, "CANCCPOF"},
    {34, "CANCFTOF"},
};

constexpr NumeroNome kValorA249[] = {
    {1, "CSALDOS"},   {2, "CEXTRATO"}, {3, "CDADOSCL"},  {4, "CRECEBIM"},
    {5, "CSAQUE"},    {6, "CPLANCOM"}, {7, "CFATDETA"},  {8, "CADNOVCL"},
    {9, "CPAGCONT"},  {10, "SAQUE"},   {11, "CDEVSALD"}, {12, "RECEBFAT"},
    {13, "CANCPAGC"}, {14, "CANCSAQ"}, {15, "CANCRECF"}, {16, "CARGATAB"},
};

constexpr NumeroNome kValorC249Rede45[] = {
    {22, "RECCREDI"},
    {23, "RECDEBIT"},
    {24, "CANRECCR"},
    {25, "CANRECDB"},
};

}  // namespace

void Regras247(EntradasTransacao& e, std::string& nome) {
  if (e.rede == 203) PorTexto(nome, e.modo, kCapturaRede203);
  // A rede 182 dá nome pelo processamento e não usa a tabela dos subtipos.
  if (e.rede == 182) {
    PorTexto(nome, e.processamento, kPrePagoRede182);
    return;
  }
  // Reached by networks other than 182, so on 203 a known subtype replaces the capture name: modo
  // "021" with subtipo 1 goes from CMPCTDMG to VENDGIFT.
  PorNumero(nome, e.subtipo, kCartaoPresente);
}

void Regras248(EntradasTransacao& e, std::string& nome) {
  if (e.rede_ext == 257) PorNumero(nome, e.ValorExtensaoA(), kValorA248);
}

void Regras249(EntradasTransacao& e, std::string& nome) {
  PorNumero(nome, e.ValorExtensaoA(), kValorA249);
  // Has to follow the A lookup to win on network 45: A = 2 first gives CEXTRATO, then C = 22 turns
  // it into RECCREDI.
  if (e.rede == 45) PorNumero(nome, e.ValorExtensaoC(), kValorC249Rede45);
}

}  // namespace quiramo::regras_trn
