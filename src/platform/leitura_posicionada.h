#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace quiramo {

// Um nome de arquivo na forma em que o sistema o abre (UTF-8 no Linux, UTF-16 no Windows),
// convertido uma vez para ser aberto muitas.
#ifdef _WIN32
using NomeNoSistema = std::wstring;
#else
using NomeNoSistema = std::string;
#endif

// A pasta de onde um log lê os seus arquivos de extensão, um registro de cada vez. Os nomes são
// convertidos para a forma do sistema quando o log começa (Prepara), e no Linux abertos a partir
// de um descritor da pasta, sem percorrer o caminho inteiro a cada abertura. A pasta vazia (o
// construtor padrão) prepara caminhos completos, para quem não tem pasta aberta.
class PastaLeitura {
 public:
  PastaLeitura() = default;
  // `pasta` com a grafia do disco; quando ela não abre, os nomes viram caminhos completos.
  explicit PastaLeitura(const std::string& pasta);
  ~PastaLeitura();
  PastaLeitura(PastaLeitura&& outra) noexcept;
  PastaLeitura& operator=(PastaLeitura&& outra) noexcept;
  PastaLeitura(const PastaLeitura&) = delete;
  PastaLeitura& operator=(const PastaLeitura&) = delete;

  // O arquivo `nome` desta pasta (na pasta vazia, o caminho `nome`) pronto para
  // LeitorPosicionado::Abre com esta mesma pasta.
  NomeNoSistema Prepara(const std::string& nome) const;

 private:
  friend class LeitorPosicionado;
  void Solta();

  std::string pasta_;
  std::intptr_t descritor_ = -1;
};

// Um arquivo aberto só para leituras posicionadas, sem trava e deixando os outros processos
// lerem e gravarem nele ao mesmo tempo: o servidor TEF grava os arquivos de extensão enquanto o
// log é convertido. A trava dos logs (Arquivo::AbreLeitura) imita no Linux o modo exclusivo do
// Windows, e ninguém pede um arquivo de extensão com exclusividade. Fecha ao sair de escopo.
class LeitorPosicionado {
 public:
  // Vazio quando o arquivo não abre (não existe mais, sem permissão).
  static std::optional<LeitorPosicionado> Abre(const PastaLeitura& pasta,
                                               const NomeNoSistema& nome);
  ~LeitorPosicionado();
  LeitorPosicionado(LeitorPosicionado&& outro) noexcept;
  LeitorPosicionado& operator=(LeitorPosicionado&&) = delete;
  LeitorPosicionado(const LeitorPosicionado&) = delete;
  LeitorPosicionado& operator=(const LeitorPosicionado&) = delete;

  // Lê até `quantidade` bytes a partir de `deslocamento` bytes do início; devolve quantos (menos
  // só no fim do arquivo, 0 depois dele), ou vazio quando a leitura falhou antes do primeiro
  // byte: um erro do disco, ou uma pasta ou uma fila com o nome do arquivo, que não são registros.
  std::optional<std::size_t> LeEm(std::uint64_t deslocamento, void* destino,
                                  std::size_t quantidade) const;

 private:
  explicit LeitorPosicionado(std::intptr_t descritor) : descritor_(descritor) {}

  std::intptr_t descritor_;
};

}  // namespace quiramo
