#pragma once

namespace quiramo {

struct Programa;
struct RegistroCorrente;

// A linha Stone do arquivo convertido.

void MontaLinhaStone(Programa& ctx);
// nome_produto := st_nome_produto, no máximo 21 caracteres.
void TrataNomeProduto(RegistroCorrente& atual);

}  // namespace quiramo
