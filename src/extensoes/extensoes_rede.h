#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "estado/campo_texto.h"

namespace quiramo {

struct ContextoRegistro;
struct RegistroCorrente;

// Leitores dos arquivos de extensão das redes. Cada um abre atual.NomeArqExtensao
// compartilhado, lê um registro por acesso direto e fecha.

// O nome do produto como um leitor o tira do registro: cabe o maior deles (31 caracteres, Vero e
// CardSE), sem alocar a cada registro.
inline constexpr std::size_t kMaxNomeProduto = 31;
using NomeProduto = CampoTexto<kMaxNomeProduto>;

// O que os leitores que servem também às regras de transação devolvem: o nome do produto e os
// valores do registro de extensão; sem registro, o nome padrão e os valores de partida.
struct LeituraCielo {
  NomeProduto produto;
  CampoTexto<3> modo_entrada;
  int indicador = 0;
  std::uint8_t operacao = 0;
};
struct LeituraRedecard {
  NomeProduto produto;
  std::uint16_t tipo_operacao = 0;
};
struct LeituraGetNetLac {
  NomeProduto produto;
  std::uint16_t tipo_operacao = 0;
  std::uint8_t ajuste = 0;
};
struct LeituraElavon {
  NomeProduto produto;
  CampoTexto<1> carne;
};
struct LeituraVero {
  NomeProduto produto;
  std::uint8_t estado_preaut = 32;
};

// Rede 125; também terminal_logico e taxa_embarque.
LeituraCielo LeExtensaoCielo(const ContextoRegistro& contexto, RegistroCorrente& atual);
// Rede 5.
LeituraRedecard LeExtensaoRedecard(const ContextoRegistro& contexto, RegistroCorrente& atual);
// Rede 5: o registro é pagamento de carnê.
bool EhCarneRedecard(const ContextoRegistro& contexto, RegistroCorrente& atual);
// Rede 181; também terminal_logico.
LeituraGetNetLac LeExtensaoGetNetLac(const ContextoRegistro& contexto, RegistroCorrente& atual);
// Rede 207.
LeituraElavon LeExtensaoElavon(const ContextoRegistro& contexto, RegistroCorrente& atual);
// Rede 206.
NomeProduto LeExtensaoGlobalPayments(const ContextoRegistro& contexto, RegistroCorrente& atual);
// Rede 70.
NomeProduto LeExtensaoSysdata(const ContextoRegistro& contexto, RegistroCorrente& atual);
// Rede estendida 303 ("SIPAG") e rede 229 ("BIN"); também terminal_logico.
NomeProduto LeExtensaoSipagBin(const ContextoRegistro& contexto, RegistroCorrente& atual,
                               std::string_view rotulo);
// Rede 186.
NomeProduto LeExtensaoMarketpay(const ContextoRegistro& contexto, RegistroCorrente& atual);
// Rede 21; também nsu_autorizador e data_trn.
LeituraVero LeExtensaoVero(const ContextoRegistro& contexto, RegistroCorrente& atual);
// Rede estendida 302.
NomeProduto LeExtensaoPagSeguro(const ContextoRegistro& contexto, RegistroCorrente& atual);
// Rede estendida 296.
NomeProduto LeExtensaoSafra(const ContextoRegistro& contexto, RegistroCorrente& atual);
// Rede estendida 297.
NomeProduto LeExtensaoRedeTicket(const ContextoRegistro& contexto, RegistroCorrente& atual);
// Rede estendida 308.
NomeProduto LeExtensaoStarkCard(const ContextoRegistro& contexto, RegistroCorrente& atual);
// Rede estendida 309.
NomeProduto LeExtensaoAdiq(const ContextoRegistro& contexto, RegistroCorrente& atual);
// Rede 146.
NomeProduto LeExtensaoOrgCard(const ContextoRegistro& contexto, RegistroCorrente& atual);
// Rede 141: o tipo; vazio sem registro.
CampoTexto<2> LeExtensaoSqcf(const ContextoRegistro& contexto, RegistroCorrente& atual);

}  // namespace quiramo
