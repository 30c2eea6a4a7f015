#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace quiramo {

struct EstadoExecucao;
struct RegistroCorrente;
struct Servicos;

// Abertura e tamanho dos logs.

// Abre exec.ArqLogAtual como log padrão (três tentativas) e lê o cabeçalho no registro corrente.
// Devolve quantos bytes do cabeçalho leu (0 num log vazio, que não tem registro a ler); vazio
// quando o log não abriu.
std::optional<std::size_t> AbreArqDeLog(EstadoExecucao& exec, RegistroCorrente& atual,
                                        const Servicos& servicos);
// Abre exec.ArqLogAtual como log Stone e lê o cabeçalho, com a mesma resposta.
std::optional<std::size_t> AbreArqDeLogStone(EstadoExecucao& exec, RegistroCorrente& atual,
                                             const Servicos& servicos);
// O log numerado `numero` do dia de ArqLogAtual (mesma pasta, extensão de três dígitos) e o seu
// tamanho, tentado como a abertura de um log (três vezes, dois segundos entre elas); sem
// tamanho quando não abriu.
struct ExameLogNumerado {
  std::string caminho;
  std::optional<std::uint64_t> tamanho;
  bool RegistrosInteiros() const;
};
ExameLogNumerado ExaminaLogNumerado(const EstadoExecucao& exec, const Servicos& servicos,
                                    int numero);
// O log numerado de ArqLogAtual abre e tem tamanho múltiplo de 214.
bool VerificaTamLogPadrao(const EstadoExecucao& exec, const Servicos& servicos, int numero);
// Tamanho abrindo exclusivo; vazio quando não abre.
std::optional<std::uint64_t> TamArquivo(const std::string& caminho);
// true quando o arquivo não abre exclusivo (está aberto ou não existe).
bool VerificarSeArqAberto(const std::string& caminho);

// Fecha exec.HandleArqLog, quando aberto; um erro ao fechar é ignorado (o log só foi lido).
void FechaArqDeLog(EstadoExecucao& exec);

// Fecha o log corrente ao sair do escopo, também quando a decodificação lança um erro.
class FechaLogAoSair {
 public:
  explicit FechaLogAoSair(EstadoExecucao& exec) : exec_(exec) {}
  ~FechaLogAoSair() { FechaArqDeLog(exec_); }
  FechaLogAoSair(const FechaLogAoSair&) = delete;
  FechaLogAoSair& operator=(const FechaLogAoSair&) = delete;

 private:
  EstadoExecucao& exec_;
};

}  // namespace quiramo
