#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace quiramo {

struct LogCorrente;
struct RegistroCorrente;
struct Servicos;

// Abertura e tamanho dos logs. Nada aqui fala com o usuário: quem abre diz o que houve.

// Como terminou a abertura de um log: aberto, com os bytes do cabeçalho lidos (0 num log vazio,
// que não tem registro a ler), ou por que não.
struct AberturaLog {
  enum class Situacao {
    Aberto,
    NaoAbriu,        // não abriu (no log padrão, depois das três tentativas ou da parada pedida)
    ErroNaAbertura,  // um erro inesperado no meio da abertura do log Stone
  };
  Situacao situacao = Situacao::NaoAbriu;
  std::size_t cabecalho = 0;
};

// Abre log.ArqLogAtual como log padrão (três tentativas, dois segundos entre elas) e lê o
// cabeçalho no registro corrente.
AberturaLog AbreArqDeLog(LogCorrente& log, RegistroCorrente& atual, const Servicos& servicos);
// Abre log.ArqLogAtual como log Stone (uma tentativa), mede-o e lê o cabeçalho.
AberturaLog AbreArqDeLogStone(LogCorrente& log, RegistroCorrente& atual);
// O log numerado `numero` do dia de `log_atual` (mesma pasta, extensão de três dígitos) e o seu
// tamanho, tentado como a abertura de um log (três vezes, dois segundos entre elas); sem
// tamanho quando não abriu.
struct ExameLogNumerado {
  std::string caminho;
  std::optional<std::uint64_t> tamanho;
  bool RegistrosInteiros() const;
};
ExameLogNumerado ExaminaLogNumerado(const std::string& log_atual, const Servicos& servicos,
                                    int numero);
// Fecha log.HandleArqLog, quando aberto; um erro ao fechar é ignorado (o log só foi lido).
void FechaArqDeLog(LogCorrente& log);

// Fecha o log corrente ao sair do escopo, também quando a decodificação lança um erro.
class FechaLogAoSair {
 public:
  explicit FechaLogAoSair(LogCorrente& log) : log_(log) {}
  ~FechaLogAoSair() { FechaArqDeLog(log_); }
  FechaLogAoSair(const FechaLogAoSair&) = delete;
  FechaLogAoSair& operator=(const FechaLogAoSair&) = delete;

 private:
  LogCorrente& log_;
};

}  // namespace quiramo
