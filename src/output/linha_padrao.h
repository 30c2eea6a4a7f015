#pragma once

namespace quiramo {

struct Contexto;

// A linha padrão do arquivo convertido.

// Valida, filtra, decodifica e acrescenta a linha do registro padrão corrente.
void MontaLinha(Contexto& ctx);

}  // namespace quiramo
