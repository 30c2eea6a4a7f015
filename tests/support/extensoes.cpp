/*
 * Builds the bytes of an extension file in memory through chained calls, then GravaExtensao stores
 * them under log/. The calls write at fixed offsets in one shared buffer, so where two of them
 * touch the same bytes the later one wins.
 */
#include "support/extensoes.h"

#include <algorithm>

#include "support/registros.h"

namespace quiramo::teste {

namespace {

// Texto com NUL final quando ainda cabe, como o servidor grava os campos curtos.
void GravaComNul(std::span<std::uint8_t> bytes, std::size_t deslocamento, std::string_view texto) {
  // With 10 bytes left, a text of 4 gets a width of 5 and a text of 10 gets all 10, with no NUL.
  // The offset must not exceed the span, since the unsigned subtraction would wrap.
  const std::size_t casa = std::min(texto.size() + 1, bytes.size() - deslocamento);
  GravaTexto(bytes, deslocamento, casa, texto);
}

}  // namespace

ExtensaoTeste& ExtensaoTeste::Cabecalho(std::string_view data, std::string_view versao,
                                        std::uint16_t tamanho_registro) {
  auto inicio = registros_.Inicio(118);
  GravaTexto(inicio, 0, 9, data);
  GravaTexto(inicio, 9, 5, versao);
  GravaU16(inicio, 39, tamanho_registro);
  return *this;
}

ExtensaoTeste& ExtensaoTeste::Texto(std::size_t registro, std::size_t deslocamento,
                                    std::string_view texto) {
  GravaComNul(registros_.Registro(registro), deslocamento, texto);
  return *this;
}

ExtensaoTeste& ExtensaoTeste::Byte(std::size_t registro, std::size_t deslocamento,
                                   std::uint8_t valor) {
  registros_.Registro(registro)[deslocamento] = valor;
  return *this;
}

ExtensaoTeste& ExtensaoTeste::U16(std::size_t registro, std::size_t deslocamento,
                                  std::uint16_t valor) {
  GravaU16(registros_.Registro(registro), deslocamento, valor);
  return *this;
}

ExtensaoTeste& ExtensaoTeste::TextoEm(std::size_t posicao, std::string_view texto) {
  // Asking for one byte more than the text leaves room for the NUL, which Texto cannot promise at
  // the end of a record.
  GravaComNul(registros_.Inicio(posicao + texto.size() + 1), posicao, texto);
  return *this;
}

std::string GravaExtensao(const InstalacaoTeste& instalacao, std::string_view nome,
                          std::string_view bytes) {
  const std::string relativo = "log/" + std::string(nome);
  instalacao.GravaArquivo(relativo, bytes);
  return instalacao.Caminho(relativo);
}

}  // namespace quiramo::teste
