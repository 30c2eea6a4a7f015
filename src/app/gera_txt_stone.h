#pragma once

namespace quiramo {

struct Contexto;

// A execução Stone sobre um log.

bool Gera_txt_Stone(Contexto& ctx);

}  // namespace quiramo
