#pragma once

namespace quiramo {

struct ContextoPedido;
struct RegistroCorrente;

// A linha padrão do arquivo convertido.

// Valida, filtra, decodifica e acrescenta a linha do registro padrão corrente; false quando a
// gravação falhou (um registro que não vira linha não é falha).
bool MontaLinha(const ContextoPedido& c, RegistroCorrente& atual);

}  // namespace quiramo
