#pragma once

#include <string>

namespace quiramo {

// `texto` seguido do que ficou no nome final de um pedido que não o trocou: " O arquivo anterior
// [<convertido>] ficou como estava." quando há um, " O arquivo [<convertido>] não foi gravado."
// quando não; nada num dispositivo, que recebe as linhas direto.
std::string ComArquivoAnterior(std::string texto, const std::string& convertido);

}  // namespace quiramo
