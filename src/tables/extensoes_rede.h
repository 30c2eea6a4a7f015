#pragma once

#include <string>

namespace quiramo {

struct Contexto;

// Leitores dos arquivos de extensão das redes. Cada um abre ctx.exec.NomeArqExtensao
// compartilhado, lê um registro por acesso direto e fecha.

// Rede 125; também cielo_modo_entrada, cielo_indicador, cielo_operacao, terminal_logico,
// taxa_embarque.
std::string LeExtensaoCielo(Contexto& ctx);
// Rede 5; também tipo_operacao_ext.
std::string LeExtensaoRedecard(Contexto& ctx);
// Rede 5: o registro é pagamento de carnê.
bool EhCarneRedecard(Contexto& ctx);
// Rede 181; também terminal_logico, tipo_operacao_ext, getnet_ajuste.
std::string LeExtensaoGetNetLac(Contexto& ctx);
// Rede 207; também elavon_carne.
std::string LeExtensaoElavon(Contexto& ctx);
// Rede 206.
std::string LeExtensaoGlobalPayments(Contexto& ctx);
// Rede 70.
std::string LeExtensaoSysdata(Contexto& ctx);
// Rede estendida 303 ("SIPAG") e rede 229 ("BIN"); também terminal_logico.
std::string LeExtensaoSipagBin(Contexto& ctx, const std::string& rotulo);
// Rede 186.
std::string LeExtensaoMarketpay(Contexto& ctx);
// Rede 21; também nsu_autorizador, vero_estado_preaut e data_trn.
std::string LeExtensaoVero(Contexto& ctx);
// Rede estendida 302.
std::string LeExtensaoPagSeguro(Contexto& ctx);
// Rede estendida 296.
std::string LeExtensaoSafra(Contexto& ctx);
// Rede estendida 297.
std::string LeExtensaoRedeTicket(Contexto& ctx);
// Rede estendida 308.
std::string LeExtensaoStarkCard(Contexto& ctx);
// Rede estendida 309.
std::string LeExtensaoAdiq(Contexto& ctx);
// Rede 146.
std::string LeExtensaoOrgCard(Contexto& ctx);
// Rede 141: sqcf_tipo.
void LeExtensaoSqcf(Contexto& ctx);

}  // namespace quiramo
