#pragma once

namespace quiramo {

struct ContextoPedido;
struct RegistroCorrente;

// A linha Stone do arquivo convertido.

// Como MontaLinha, para o registro Stone corrente; false quando a gravação falhou.
bool MontaLinhaStone(const ContextoPedido& c, RegistroCorrente& atual);
// nome_produto := st_nome_produto, no máximo 21 caracteres.
void TrataNomeProduto(RegistroCorrente& atual);

}  // namespace quiramo
