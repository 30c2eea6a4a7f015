#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quiramo {

// Uma linha da tabela base dos nomes de transação do layout padrão: o nome de partida de um
// código, antes das regras que o refinam.
struct LinhaBaseTransacao {
  std::uint8_t codigo;
  std::string_view nome;
  // O nome é um prefixo ao qual se acrescenta a abreviação do modo de entrada.
  bool acrescenta_sufixo;
};

// A tabela inteira, em ordem crescente de código.
std::span<const LinhaBaseTransacao> TabelaBaseTransacao();

// A linha do código, ou nullptr quando o código não está na tabela ("TRN NOVA").
const LinhaBaseTransacao* ProcuraBaseTransacao(std::uint8_t codigo);

}  // namespace quiramo
