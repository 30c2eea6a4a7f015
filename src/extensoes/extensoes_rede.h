#pragma once

#include <string>

namespace quiramo {

struct EstadoExecucao;
struct RegistroCorrente;

// Leitores dos arquivos de extensão das redes. Cada um abre exec.NomeArqExtensao
// compartilhado, lê um registro por acesso direto e fecha.

// Rede 125; também cielo_modo_entrada, cielo_indicador, cielo_operacao, terminal_logico,
// taxa_embarque.
std::string LeExtensaoCielo(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede 5; também tipo_operacao_ext.
std::string LeExtensaoRedecard(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede 5: o registro é pagamento de carnê.
bool EhCarneRedecard(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede 181; também terminal_logico, tipo_operacao_ext, getnet_ajuste.
std::string LeExtensaoGetNetLac(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede 207; também elavon_carne.
std::string LeExtensaoElavon(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede 206.
std::string LeExtensaoGlobalPayments(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede 70.
std::string LeExtensaoSysdata(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede estendida 303 ("SIPAG") e rede 229 ("BIN"); também terminal_logico.
std::string LeExtensaoSipagBin(const EstadoExecucao& exec, RegistroCorrente& atual,
                               const std::string& rotulo);
// Rede 186.
std::string LeExtensaoMarketpay(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede 21; também nsu_autorizador, vero_estado_preaut e data_trn.
std::string LeExtensaoVero(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede estendida 302.
std::string LeExtensaoPagSeguro(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede estendida 296.
std::string LeExtensaoSafra(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede estendida 297.
std::string LeExtensaoRedeTicket(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede estendida 308.
std::string LeExtensaoStarkCard(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede estendida 309.
std::string LeExtensaoAdiq(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede 146.
std::string LeExtensaoOrgCard(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede 141: sqcf_tipo.
void LeExtensaoSqcf(const EstadoExecucao& exec, RegistroCorrente& atual);

}  // namespace quiramo
