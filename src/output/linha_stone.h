#pragma once

namespace quiramo {

struct Contexto;

// A linha Stone do arquivo convertido.

void MontaLinhaStone(Contexto& ctx);
// nome_produto := st_nome_produto, no máximo 21 caracteres.
void TrataNomeProduto(Contexto& ctx);

}  // namespace quiramo
