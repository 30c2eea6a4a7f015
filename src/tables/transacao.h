#pragma once

namespace quiramo {

struct Contexto;

// Nomes de transação do layout padrão.

// ctx.campos.nome_trn pelo código da transação e suas regras; "TRN NOVA" quando o código é
// desconhecido.
void TrataTransacao(Contexto& ctx);
// O teste do código 21.
bool EhConsultaOnline(Contexto& ctx);

}  // namespace quiramo
