#pragma once

#include "extensoes/extensoes_rede.h"

namespace quiramo {

struct ContextoRegistro;
struct OpcoesPedido;
struct RegistroCorrente;

// Leitor da extensão CardSE (rede estendida 271).

// O nome do produto; também troca rede_autorizadora, autorizacao e produtos_compra.
NomeProduto LeExtensaoCardSE(const ContextoRegistro& contexto, RegistroCorrente& atual);
// Depois de ExtraiAutorizacao: num registro padrão da rede CardSE, a autorização do arquivo de
// extensão no lugar da do log; false, com a marca de inválido, quando a leitura falha.
bool AutorizacaoCardSE(const OpcoesPedido& opcoes, const ContextoRegistro& contexto,
                       RegistroCorrente& atual);

}  // namespace quiramo
