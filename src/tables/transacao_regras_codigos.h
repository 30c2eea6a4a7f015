/*
 * Declares the naming rules, one function per number in its suffix, with a single signature so
 * that they can be used interchangeably. The number itself is not passed in: calling the right
 * function is what selects the rule. nome is both input and output, and a rule whose conditions
 * fail generally leaves the incoming text as it was, so nome should hold the desired fallback
 * before the call. The chip test shared by several rules is defined inline here.
 */
#pragma once

#include <string>

#include "tables/transacao_entradas.h"
#include "tables/transacao_por_valor.h"

namespace quiramo::regras_trn {

// As redes 41 e 21 marcam o chip pelo prefixo "05" do modo de entrada, qualquer que seja o
// terceiro caractere.
inline bool ChipRede41Ou21(const EntradasTransacao& e) {
  // Network 21 with "051" or "052" passes; network 5 with "051" does not, and the rules compare
  // its full mode themselves.
  return (e.rede == 41 || e.rede == 21) && e.ModoComeca("05");
}

// Pré-autorizações e consultas.
void Regras16(EntradasTransacao& e, std::string& nome);
void Regras17(EntradasTransacao& e, std::string& nome);
void Regras18(EntradasTransacao& e, std::string& nome);
void Regras21(EntradasTransacao& e, std::string& nome);
// Can leave nome empty: on network 186 a processing code outside its table erases the incoming
// name.
void Regras29(EntradasTransacao& e, std::string& nome);
// Débito.
void Regras32(EntradasTransacao& e, std::string& nome);
void Regras33(EntradasTransacao& e, std::string& nome);
void Regras34(EntradasTransacao& e, std::string& nome);
void Regras35(EntradasTransacao& e, std::string& nome);
void Regras37(EntradasTransacao& e, std::string& nome);
void Regras39(EntradasTransacao& e, std::string& nome);
void Regras40(EntradasTransacao& e, std::string& nome);
void Regras41(EntradasTransacao& e, std::string& nome);
// Crédito.
void Regras48(EntradasTransacao& e, std::string& nome);
void Regras49(EntradasTransacao& e, std::string& nome);
void Regras50(EntradasTransacao& e, std::string& nome);
void Regras51(EntradasTransacao& e, std::string& nome);
// On network 23 this rule and Regras53 clear nome when the processing code is not in their own
// table, so the incoming name does not survive as a fallback there.
void Regras52(EntradasTransacao& e, std::string& nome);
void Regras53(EntradasTransacao& e, std::string& nome);
void Regras54(EntradasTransacao& e, std::string& nome);
void Regras55(EntradasTransacao& e, std::string& nome);
void Regras56(EntradasTransacao& e, std::string& nome);
void Regras57(EntradasTransacao& e, std::string& nome);
void Regras59(EntradasTransacao& e, std::string& nome);
void Regras60(EntradasTransacao& e, std::string& nome);
void Regras63(EntradasTransacao& e, std::string& nome);
// Pagamentos, saques, consultas e serviços.
void Regras71(EntradasTransacao& e, std::string& nome);
void Regras72(EntradasTransacao& e, std::string& nome);
void Regras75(EntradasTransacao& e, std::string& nome);
void Regras76(EntradasTransacao& e, std::string& nome);
void Regras78(EntradasTransacao& e, std::string& nome);
void Regras96(EntradasTransacao& e, std::string& nome);
void Regras103(EntradasTransacao& e, std::string& nome);
void Regras109(EntradasTransacao& e, std::string& nome);
void Regras112(EntradasTransacao& e, std::string& nome);
void Regras135(EntradasTransacao& e, std::string& nome);
void Regras161(EntradasTransacao& e, std::string& nome);
void Regras194(EntradasTransacao& e, std::string& nome);
void Regras209(EntradasTransacao& e, std::string& nome);
void Regras220(EntradasTransacao& e, std::string& nome);
void Regras241(EntradasTransacao& e, std::string& nome);
// Transações off-line.
void Regras131(EntradasTransacao& e, std::string& nome);
// Fidelidade, benefícios e serviços diversos.
void Regras240(EntradasTransacao& e, std::string& nome);
// Cartões presente e pré-pagos, e as transações dos registros de 150 e 131 bytes.
void Regras247(EntradasTransacao& e, std::string& nome);
void Regras248(EntradasTransacao& e, std::string& nome);
// The lookup by the A value has no network condition; only the one by the C value is limited to
// network 45.
void Regras249(EntradasTransacao& e, std::string& nome);

}  // namespace quiramo::regras_trn
