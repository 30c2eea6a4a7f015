#pragma once

namespace quiramo {

struct Programa;

// A linha padrão do arquivo convertido.

// Valida, filtra, decodifica e acrescenta a linha do registro padrão corrente.
void MontaLinha(Programa& ctx);

}  // namespace quiramo
