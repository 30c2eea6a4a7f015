#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quiramo {

struct Contexto;
class Arquivo;

// Abertura e tamanho dos logs.

// Abre ctx.exec.ArqLogAtual como log padrão (três tentativas) e lê o cabeçalho.
bool AbreArqDeLog(Contexto& ctx);
// Abre ctx.exec.ArqLogAtual como log Stone e lê o cabeçalho.
bool AbreArqDeLogStone(Contexto& ctx);
// O log numerado `numero` do dia de ArqLogAtual (mesma pasta, extensão de três dígitos) e o seu
// tamanho, tentado como a abertura de um log (três vezes, dois segundos entre elas); sem
// tamanho quando não abriu.
struct ExameLogNumerado {
  std::string caminho;
  std::optional<std::uint64_t> tamanho;
  bool RegistrosInteiros() const;
};
ExameLogNumerado ExaminaLogNumerado(Contexto& ctx, int numero);
// O log numerado de ArqLogAtual abre e tem tamanho múltiplo de 214.
bool VerificaTamLogPadrao(Contexto& ctx, int numero);
// Tamanho abrindo exclusivo; vazio quando não abre.
std::optional<std::uint64_t> TamArquivo(const std::string& caminho);
// true quando o arquivo não abre exclusivo (está aberto ou não existe).
bool VerificarSeArqAberto(const std::string& caminho);

// Lê da posição atual até encher `bloco` ou chegar ao fim do arquivo; devolve quantos bytes
// leu (menos que o tamanho do bloco só no fim do arquivo ou num erro de leitura).
std::size_t LeBlocoInteiro(Arquivo& arquivo, std::span<std::uint8_t> bloco);
// Fecha ctx.exec.HandleArqLog, quando aberto; um erro ao fechar é ignorado (o log só foi lido).
void FechaArqDeLog(Contexto& ctx);

// Fecha o log corrente ao sair do escopo, também quando a decodificação lança um erro.
class FechaLogAoSair {
 public:
  explicit FechaLogAoSair(Contexto& ctx) : ctx_(ctx) {}
  ~FechaLogAoSair() { FechaArqDeLog(ctx_); }
  FechaLogAoSair(const FechaLogAoSair&) = delete;
  FechaLogAoSair& operator=(const FechaLogAoSair&) = delete;

 private:
  Contexto& ctx_;
};

}  // namespace quiramo
