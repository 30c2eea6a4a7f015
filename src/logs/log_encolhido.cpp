/*
 * Compares a log's byte counts from before, during and after its reading, and turns a detected
 * loss into the warning text.
 */
#include "logs/log_encolhido.h"

#include "platform/arquivos.h"

namespace quiramo {

std::optional<LogEncolhido> ConfereLogEncolhido(const std::string& caminho, const Arquivo& log,
                                                std::uint64_t no_comeco, std::uint64_t lidos) {
  // An unavailable size counts as 0, so the log is reported unless `lidos` and `no_comeco` are
  // both 0.
  const std::uint64_t no_fim = log.Tamanho().value_or(0);
  // Growth passes: 100 at the start, 120 read, 150 now. With 110 now, the second test fails.
  if (lidos >= no_comeco && no_fim >= lidos) return std::nullopt;
  return LogEncolhido{caminho, no_comeco, lidos, no_fim};
}

std::string AvisoLogEncolhido(const LogEncolhido& log) {
  // A short read takes precedence; otherwise the record implies `no_fim` < `lidos`.
  const std::string medida = log.lidos < log.no_comeco
                                 ? "tinha " + std::to_string(log.no_comeco) +
                                       " bytes quando a leitura come\xe7ou, e s\xf3 " +
                                       std::to_string(log.lidos) + " puderam ser lidos"
                                 : std::to_string(log.lidos) +
                                       " bytes foram lidos dele, e agora ele tem s\xf3 " +
                                       std::to_string(log.no_fim);
  return "O log [" + log.caminho + "] diminuiu durante a convers\xe3o: " + medida +
         ". O servidor TEF nunca corta o log do dia: algu\xe9m o cortou, e faltam registros "
         "dele.";
}

}  // namespace quiramo
