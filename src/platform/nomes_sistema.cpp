#include "platform/nomes_sistema.h"

#include "platform/texto_cp1252.h"

namespace quiramo {

#ifdef _WIN32

// As chamadas ANSI do Windows já recebem e devolvem Windows-1252.
std::string CaminhoDoSistema(const std::string& caminho) {
  return caminho;
}

std::optional<std::string> NomeDoSistema(std::string_view nome) {
  return std::string(nome);
}

std::vector<std::string> ArgumentosDoSistema(int argc, const char* const* argv) {
  return std::vector<std::string>(argv, argv + argc);
}

#else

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
  std::vector<std::string> argumentos;
  argumentos.reserve(argc > 0 ? static_cast<std::size_t>(argc) : 0);
  for (int i = 0; i < argc; ++i) argumentos.push_back(Utf8ParaCp1252(argv[i]));
  return argumentos;
}

#endif

}  // namespace quiramo
