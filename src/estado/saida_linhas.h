#pragma once

#include <string_view>

namespace quiramo {

// Para onde vão as linhas de um pedido: o arquivo convertido (output/arquivo_convertido) ou,
// para quem só lê a instalação (o inspetor, o resumo, a procura), o rastro, que as vê sem que
// nada seja gravado.
class SaidaLinhas {
 public:
  virtual ~SaidaLinhas() = default;
  // Acrescenta `linha` (já com CRLF); false quando ela não pôde ser gravada, e então nenhuma linha
  // a mais deste pedido tem onde ficar.
  virtual bool Grava(std::string_view linha) = 0;
};

}  // namespace quiramo
