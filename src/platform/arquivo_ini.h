#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quiramo {

// Um arquivo INI com a semântica das funções de perfil do Windows. Os nomes de seção e de
// chave comparam sem caixa; os valores são aparados e terminam no primeiro NUL; os bytes ficam
// em Windows-1252; CRLF, LF e um CR sozinho terminam uma linha; linhas novas terminam em CRLF (em
// LF quando o arquivo inteiro já usa só LF). Gravar uma chave cria arquivo, seção e chave quando
// faltam e mantém cada outra linha, comentário e a ordem do arquivo. Um arquivo que não existe lê
// como vazio. O que os editores gravam: a marca de UTF-8 à frente é pulada (o texto UTF-8 vira
// Windows-1252 e volta a UTF-8 ao salvar), e um arquivo em UTF-16 é recusado (Utf16).
class ArquivoIni {
 public:
  // Lê o arquivo inteiro (vazio quando não existe ou não pode ser lido).
  static ArquivoIni Carrega(const std::string& caminho);

  const std::string& Caminho() const { return caminho_; }

  std::optional<std::string> Le(const std::string& secao, const std::string& chave) const;
  std::string LeTexto(const std::string& secao, const std::string& chave,
                      const std::string& padrao) const;
  // O padrão quando a chave falta ou seu valor não é um número inteiro.
  int LeInteiro(const std::string& secao, const std::string& chave, int padrao) const;
  bool TemSecao(const std::string& secao) const;
  // Os nomes das seções na ordem do arquivo.
  std::vector<std::string> Secoes() const;
  // As linhas de uma seção (sem comentários nem linhas vazias), como estão no arquivo.
  std::vector<std::string> LinhasSecao(const std::string& secao) const;

  void GravaTexto(const std::string& secao, const std::string& chave, const std::string& valor);
  void RemoveChave(const std::string& secao, const std::string& chave);
  void RemoveSecao(const std::string& secao);

  // Grava o arquivo de volta no caminho de onde foi lido; false quando a gravação falhou.
  bool Salva() const;

  // false quando o arquivo existe mas não pôde ser lido (também um que não é arquivo comum, ou
  // está em UTF-16): Salva então recusa gravar, para não trocar um arquivo de configuração
  // inteiro por um quase vazio.
  bool Legivel() const { return legivel_; }
  // O arquivo está em UTF-16 (o "Unicode" do Bloco de Notas), que as funções de perfil do
  // servidor TEF não leem como ANSI: nenhuma chave foi lida.
  bool Utf16() const { return utf16_; }
  // true depois de uma gravação ou remoção que mudou alguma linha.
  bool Alterado() const { return alterado_; }

 private:
  std::string caminho_;
  std::vector<std::string> linhas_;  // sem o fim de linha
  std::vector<std::string> finais_;  // o fim de cada linha como estava ("\r\n", "\n", "\r", "")
  bool legivel_ = true;
  bool alterado_ = false;
  bool utf16_ = false;
  bool bom_utf8_ = false;    // o arquivo começa pela marca de UTF-8, que volta ao salvar
  bool texto_utf8_ = false;  // e as linhas foram convertidas de UTF-8
};

// Atalhos que leem ou gravam o arquivo a cada chamada, como as funções de perfil.
std::string LeTextoIni(const std::string& caminho, const std::string& secao,
                       const std::string& chave, const std::string& padrao);
int LeInteiroIni(const std::string& caminho, const std::string& secao, const std::string& chave,
                 int padrao);
bool GravaTextoIni(const std::string& caminho, const std::string& secao, const std::string& chave,
                   const std::string& valor);
bool RemoveChaveIni(const std::string& caminho, const std::string& secao, const std::string& chave);
bool RemoveSecaoIni(const std::string& caminho, const std::string& secao);

}  // namespace quiramo
