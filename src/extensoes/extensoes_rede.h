#pragma once

#include <cstdint>
#include <string>

namespace quiramo {

struct EstadoExecucao;
struct RegistroCorrente;

// Leitores dos arquivos de extensão das redes. Cada um abre exec.NomeArqExtensao
// compartilhado, lê um registro por acesso direto e fecha.

// O que os leitores que servem também às regras de transação devolvem: o nome do produto e os
// valores do registro de extensão; sem registro, o nome padrão e os valores de partida.
struct LeituraCielo {
  std::string produto;
  std::string modo_entrada;
  int indicador = 0;
  std::uint8_t operacao = 0;
};
struct LeituraRedecard {
  std::string produto;
  std::uint16_t tipo_operacao = 0;
};
struct LeituraGetNetLac {
  std::string produto;
  std::uint16_t tipo_operacao = 0;
  std::uint8_t ajuste = 0;
};
struct LeituraElavon {
  std::string produto;
  std::string carne;
};
struct LeituraVero {
  std::string produto;
  std::uint8_t estado_preaut = 32;
};

// Rede 125; também terminal_logico e taxa_embarque.
LeituraCielo LeExtensaoCielo(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede 5.
LeituraRedecard LeExtensaoRedecard(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede 5: o registro é pagamento de carnê.
bool EhCarneRedecard(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede 181; também terminal_logico.
LeituraGetNetLac LeExtensaoGetNetLac(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede 207.
LeituraElavon LeExtensaoElavon(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede 206.
std::string LeExtensaoGlobalPayments(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede 70.
std::string LeExtensaoSysdata(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede estendida 303 ("SIPAG") e rede 229 ("BIN"); também terminal_logico.
std::string LeExtensaoSipagBin(const EstadoExecucao& exec, RegistroCorrente& atual,
                               const std::string& rotulo);
// Rede 186.
std::string LeExtensaoMarketpay(const EstadoExecucao& exec, RegistroCorrente& atual);
// Rede 21; também nsu_autorizador e data_trn.
LeituraVero LeExtensaoVero(const EstadoExecucao& exec, RegistroCorrente& atual);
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
// Rede 141: o tipo; vazio sem registro.
std::string LeExtensaoSqcf(const EstadoExecucao& exec, RegistroCorrente& atual);

}  // namespace quiramo
