#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/instalacao.h"

namespace quiramo::teste {

// Um arquivo de extensão de rede como o servidor TEF o grava: registros de tamanho fixo (o
// registro n começa em n × tamanho) e, nas redes com versão, um cabeçalho nos primeiros 118
// bytes, dentro do registro 0.
class ExtensaoTeste {
 public:
  explicit ExtensaoTeste(std::size_t tamanho_registro) : registros_(tamanho_registro) {}

  // Data "DD/MM/AA" no byte 0, versão no byte 9 e tamanho do registro (u16) no byte 39.
  ExtensaoTeste& Cabecalho(std::string_view data, std::string_view versao,
                           std::uint16_t tamanho_registro);

  // Um texto seguido de NUL dentro do registro n (sem NUL quando chega ao fim do registro).
  ExtensaoTeste& Texto(std::size_t registro, std::size_t deslocamento, std::string_view texto);
  ExtensaoTeste& Byte(std::size_t registro, std::size_t deslocamento, std::uint8_t valor);
  ExtensaoTeste& U16(std::size_t registro, std::size_t deslocamento, std::uint16_t valor);
  // Um texto seguido de NUL num ponto qualquer do arquivo, para provar com que passo o leitor
  // anda quando o cabeçalho muda o tamanho do registro.
  ExtensaoTeste& TextoEm(std::size_t posicao, std::string_view texto);

  std::string Bytes() const { return registros_.Bytes(); }

 private:
  ArquivoRegistros registros_;
};

// Grava `bytes` em log/<nome> e devolve o caminho completo.
std::string GravaExtensao(const InstalacaoTeste& instalacao, std::string_view nome,
                          std::string_view bytes);

}  // namespace quiramo::teste
