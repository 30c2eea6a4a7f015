/*
 * Reads back what a run left behind: the contents of a folder, the lines of a converted file and
 * the blocks of the inspector's output. Text cut from a block is converted from UTF-8 to
 * Windows-1252, so it can be compared with the raw lines from LinhasConvertidas.
 */
#include "apoio_leitura.h"

#include <algorithm>
#include <filesystem>

#include "platform/texto_cp1252.h"

namespace quiramo::teste {

std::map<std::string, std::string> FotografaPasta(const std::string& pasta) {
  std::map<std::string, std::string> foto;
  for (const auto& entrada : std::filesystem::recursive_directory_iterator(pasta)) {
    const std::string relativo = std::filesystem::relative(entrada.path(), pasta).string();
    // Entries that are not regular files are recorded as "/", so even an empty folder appears in
    // the snapshot.
    foto[relativo] = entrada.is_regular_file() ? LeArquivoInteiro(entrada.path().string()) : "/";
  }
  return foto;
}

std::vector<std::string> LinhasConvertidas(const std::string& caminho) {
  const std::string bytes = LeArquivoInteiro(caminho);
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  // Only text closed by CRLF counts as a line: "a\r\nb" gives just "a".
  for (std::size_t fim; (fim = bytes.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2) {
    linhas.push_back(bytes.substr(inicio, fim - inicio));
  }
  return linhas;
}

std::string LinhaDoInspetor(const ExecucaoQuiramo& execucao, bool separadores) {
  return LinhaDoBloco(execucao.saida, separadores);
}

std::vector<std::string> BlocosDoInspetor(const std::string& saida) {
  std::vector<std::string> blocos;
  // A block at the very start has no line break before it, so it needs its own test.
  std::size_t inicio = saida.starts_with("Registro ") ? 0 : saida.find("\nRegistro ");
  while (inicio != std::string::npos) {
    if (saida[inicio] == '\n') ++inicio;
    const std::size_t fim = saida.find("\nRegistro ", inicio);
    blocos.push_back(saida.substr(inicio, fim == std::string::npos ? fim : fim - inicio));
    // Points at the line break before the next block, which the next turn skips, or at npos, which
    // ends the loop.
    inicio = fim;
  }
  return blocos;
}

// Returns an empty string if the block does not say the line is written or lacks the title sought.
// Without `separadores`, whichever title comes first is used.
std::string LinhaDoBloco(const std::string& bloco, std::optional<bool> separadores) {
  if (bloco.find("A linha \xc3\xa9 gravada.") == std::string::npos) return {};
  const std::string com = "Linha com separadores:\n";
  const std::string fixa = "Linha de largura fixa:\n";
  std::size_t posicao;
  std::size_t tamanho;
  if (separadores) {
    tamanho = *separadores ? com.size() : fixa.size();
    posicao = bloco.find(*separadores ? com : fixa);
  } else {
    // npos is the largest value, so min picks the title that exists when the other is absent.
    posicao = std::min(bloco.find(com), bloco.find(fixa));
    tamanho = com.size();  // os dois títulos têm o mesmo tamanho
  }
  if (posicao == std::string::npos) return {};
  const std::size_t inicio = posicao + tamanho;
  return Utf8ParaCp1252(bloco.substr(inicio, bloco.find('\n', inicio) - inicio));
}

}  // namespace quiramo::teste
