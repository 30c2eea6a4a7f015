#include "support/arquivo_convertido.h"

#include "platform/arquivos.h"
#include "support/instalacao.h"

namespace quiramo::teste {

std::vector<std::string> LinhasCrlf(const std::string& texto, std::string& resto) {
  std::vector<std::string> linhas;
  std::size_t inicio = 0;
  // Only the CRLF pair ends a line, so a lone LF stays inside it. Text ending in CRLF leaves resto
  // empty.
  for (std::size_t fim; (fim = texto.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2) {
    linhas.push_back(texto.substr(inicio, fim - inicio));
  }
  resto = texto.substr(inicio);
  return linhas;
}

std::vector<std::string> SeparaColunas(const std::string& corpo) {
  std::vector<std::string> colunas;
  std::size_t i = 0;
  // For "A"; 12; the quoted branch takes A, the semicolon and one blank are skipped, and the bare
  // branch takes 12. An unclosed quote or a bare value without a semicolon ends the scan and is
  // left out.
  while (i < corpo.size()) {
    std::size_t fim;
    if (corpo[i] == '"') {
      fim = corpo.find('"', i + 1);
      if (fim == std::string::npos) break;
      colunas.push_back(corpo.substr(i + 1, fim - i - 1));
      i = fim + 1;
    } else {
      fim = corpo.find(';', i);
      if (fim == std::string::npos) break;
      colunas.push_back(corpo.substr(i, fim - i));
      i = fim;
    }
    if (i < corpo.size() && corpo[i] == ';') ++i;
    if (i < corpo.size() && corpo[i] == ' ') ++i;
  }
  return colunas;
}

std::string FechaELeConvertido(ProgramaTeste& t) {
  // Pela etapa final do pedido: o gravador ainda guarda o último bloco de linhas.
  if (t.convertido) t.convertido->Conclui(false);
  t.convertido.reset();
  const std::string& caminho = t.ctx.andamento.ArqConvertido;
  return ArquivoExiste(caminho) ? LeArquivoInteiro(caminho) : std::string();
}

bool LogFechado(const Programa& ctx) {
  return !ctx.log.HandleArqLog.has_value() &&
         Arquivo::AbreLeitura(ctx.log.ArqLogAtual, Compartilhamento::Exclusivo).has_value();
}

}  // namespace quiramo::teste
