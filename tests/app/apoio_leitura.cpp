#include "apoio_leitura.h"

#include <filesystem>

#include "platform/texto_cp1252.h"

namespace quiramo::teste {

std::map<std::string, std::string> FotografaPasta(const std::string& pasta) {
  std::map<std::string, std::string> foto;
  for (const auto& entrada : std::filesystem::recursive_directory_iterator(pasta)) {
    const std::string relativo = std::filesystem::relative(entrada.path(), pasta).string();
    foto[relativo] = entrada.is_regular_file() ? LeArquivoInteiro(entrada.path().string()) : "/";
  }
  return foto;
}

std::vector<std::string> LinhasConvertidas(const std::string& caminho) {
  const std::string bytes = LeArquivoInteiro(caminho);
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  for (std::size_t fim; (fim = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2) {
    linhas.push_back(bytes.substr(inicio, fim - inicio));
  }
  return linhas;
}

std::string LinhaDoInspetor(const ExecucaoQuiramo& execucao, bool separadores) {
  const std::string titulo = separadores ? "Linha com separadores:\n" : "Linha de largura fixa:\n";
  const std::size_t posicao = execucao.saida.find(titulo);
  if (posicao == std::string::npos) return {};
  const std::size_t inicio = posicao + titulo.size();
  const std::size_t fim = execucao.saida.find('\n', inicio);
  return Utf8ParaCp1252(execucao.saida.substr(inicio, fim - inicio));
}

}  // namespace quiramo::teste
