#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/datas.h"

namespace quiramo {

// Modos de compartilhamento de arquivos abertos para leitura, como os do Windows:
// Compartilhado deixa outros processos lerem e gravarem o arquivo ao mesmo tempo; Exclusivo
// falha enquanto este ou outro processo cooperante mantém o arquivo aberto.
enum class Compartilhamento { Compartilhado, Exclusivo };

// Um arquivo aberto. Leituras sequenciais e gravações passam por um buffer interno; cada
// gravação é verificada e um erro nunca se perde (aparece em Escreve ou em Fecha).
// Os nomes são resolvidos sem levar em conta a caixa das letras (ResolveSemCaixa).
class Arquivo {
 public:
  Arquivo();
  ~Arquivo();
  Arquivo(Arquivo&&) noexcept;
  Arquivo& operator=(Arquivo&&) noexcept;
  Arquivo(const Arquivo&) = delete;
  Arquivo& operator=(const Arquivo&) = delete;

  // Abre um arquivo comum existente só para leitura: uma fila, um dispositivo ou uma pasta com
  // o nome não abrem (nada espera quem grave do outro lado).
  static std::optional<Arquivo> AbreLeitura(const std::string& caminho, Compartilhamento modo);
  // Cria o arquivo, ou o esvazia quando já existe, para leitura e gravação, sem compartilhar.
  static std::optional<Arquivo> Cria(const std::string& caminho);
  // Cria um arquivo que ainda não existe, para leitura e gravação, sem compartilhar; vazio
  // quando o nome já existe ou a criação falhou.
  static std::optional<Arquivo> CriaNovo(const std::string& caminho);
  // Abre um arquivo existente para leitura e gravação, sem compartilhar e sem esvaziá-lo.
  static std::optional<Arquivo> AbreLeituraEscrita(const std::string& caminho);
  // Abre só para gravar um dispositivo ou uma fila que já existe (nunca um arquivo comum); uma
  // fila sem leitor é esperada até ele chegar, ou até a parada ser pedida (parada.h).
  static std::optional<Arquivo> AbreDispositivo(const std::string& caminho);

  bool Aberto() const;
  const std::string& Caminho() const;

  // Lê até `quantidade` bytes a partir da posição atual; devolve quantos leu (0 no fim do
  // arquivo ou em erro: LeituraFalhou diz qual).
  std::size_t Le(void* destino, std::size_t quantidade);
  // Alguma leitura parou num erro do sistema, e não no fim do arquivo.
  bool LeituraFalhou() const;
  // Leva a posição de leitura e gravação a `deslocamento` bytes do início.
  bool Posiciona(std::uint64_t deslocamento);
  std::optional<std::uint64_t> Tamanho() const;
  // Acrescenta `dados` na posição atual; false quando a gravação falhou.
  bool Escreve(std::string_view dados);
  // Grava o que estiver no buffer e força o arquivo ao disco; false quando algo falhou.
  bool GravaNoDisco();
  // Grava o que estiver no buffer e fecha; false quando alguma gravação falhou.
  bool Fecha();

 private:
  // O arquivo de um descritor já aberto e travado; vazio quando a abertura falhou.
  static std::optional<Arquivo> DoDescritor(std::intptr_t fd, const std::string& caminho);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Lê da posição atual até encher `bloco` ou chegar ao fim do arquivo; devolve quantos bytes
// leu (menos que o tamanho do bloco só no fim do arquivo ou num erro de leitura).
std::size_t LeBlocoInteiro(Arquivo& arquivo, std::span<std::uint8_t> bloco);
bool ArquivoExiste(const std::string& caminho);
bool PastaExiste(const std::string& caminho);
// Apaga um arquivo comum ou um atalho; pastas, dispositivos e filas ficam (false).
bool ApagaArquivo(const std::string& caminho);
// Há ali um dispositivo ou uma fila (seguindo atalhos): algo que não é arquivo comum nem pasta.
bool EntradaEspecial(const std::string& caminho);
// A entrada é um atalho, quebrado ou não.
bool EhAtalho(const std::string& caminho);
// Põe `origem` no lugar de `destino`, na mesma pasta, num passo só: quem abrir `destino` vê o
// arquivo antigo inteiro ou o novo inteiro. Um atalho em `destino` é trocado, nunca o arquivo
// para onde ele aponta.
bool TrocaArquivo(const std::string& origem, const std::string& destino);
// Um número deste processo que nenhum outro vivo tem, para nomes que não colidem.
long IdentificadorDoProcesso();
// Tamanho em bytes de um arquivo comum; vazio quando não existe, não pode ser consultado ou não
// é um arquivo comum (o tamanho de um dispositivo não diz nada).
std::optional<std::uint64_t> TamanhoDoArquivo(const std::string& caminho);
// Data (local) da última modificação.
std::optional<Data> DataModificacao(const std::string& caminho);
// A pasta atual do processo, sem separador final (a não ser na raiz: "/", "C:\",
// "\\servidor\pasta\").
std::string PastaAtual();
// Troca a pasta atual do processo (os testes e as ferramentas; o motor nunca a troca).
bool MudaPastaAtual(const std::string& pasta);
// Procura um nome de arquivo sem pasta primeiro na pasta atual e depois em `outra_pasta`;
// devolve o caminho encontrado ou o texto vazio.
std::string ProcuraArquivo(const std::string& nome, const std::string& outra_pasta);

}  // namespace quiramo
