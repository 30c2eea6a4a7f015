#include "platform/nomes_sistema.h"

#include "platform/sistema/sistema.h"
#include "platform/texto_cp1252.h"

namespace quiramo {

std::string CaminhoDoSistema(const std::string& caminho) {
  return Cp1252ParaUtf8(caminho);
}

std::optional<std::string> NomeDoSistema(std::string_view nome) {
  std::string cp1252 = Utf8ParaCp1252(nome);
  // A volta tem de dar os mesmos bytes: um "?" de substituição, ou uma sequência inválida,
  // faria a ida ao disco procurar outro nome.
  if (Cp1252ParaUtf8(cp1252) != nome) return std::nullopt;
  return cp1252;
}

std::vector<std::string> ArgumentosDoSistema(int argc, const char* const* argv) {
  return sistema::LeArgumentos(argc, argv).valores;
}

int ParametroSemForma(int argc, const char* const* argv) {
  return sistema::LeArgumentos(argc, argv).sem_forma;
}

}  // namespace quiramo
