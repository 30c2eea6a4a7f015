#pragma once

#include <string>

namespace quiramo {

struct Contexto;

// O arquivo de extensão da rede do registro padrão corrente: a pasta do log (principal ou da
// empresa), "ext_" + MMDD do dia + "." + três dígitos da rede. Vazio quando a rede do registro
// não guarda nada em arquivo de extensão, para que nenhum leitor use o arquivo de outro
// registro.
std::string NomeArqExtensaoDoRegistro(const Contexto& ctx);

}  // namespace quiramo
