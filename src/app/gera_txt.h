#pragma once

namespace quiramo {

struct Contexto;

// A execução padrão sobre um log.

// true quando o log abriu e ao menos dois registros foram aceitos.
bool Gera_txt(Contexto& ctx);

}  // namespace quiramo
