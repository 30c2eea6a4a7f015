/*
 * Composes the closing sentence of a conversion from the counters in AndamentoPedido: the outcome
 * chooses between a written file and nothing written, and both endings share the reading counts
 * from Leitura, which sums the logs in LogsLidos.
 */
#include "app/sumario_conversao.h"

#include "estado/andamento_pedido.h"

namespace quiramo {

namespace {

std::string Quantos(long long n, const char* singular, const char* plural) {
  return std::to_string(n) + " " + (n == 1 ? singular : plural);
}

std::string Leitura(const AndamentoPedido& andamento) {
  long long lidos = 0;
  long long gravados = 0;
  for (const LogDoPedido& log : andamento.LogsLidos) {
    lidos += log.lidos;
    gravados += log.gravados;
  }
  const long long logs = static_cast<long long>(andamento.LogsLidos.size());
  // Discards are derived, not stored: 120 records read and 100 written give "20 descartados". With
  // no log read, the record counts are left out.
  std::string texto = logs == 0 ? std::string("nenhum log lido")
                                : Quantos(logs, "log lido", "logs lidos") + ", " +
                                      Quantos(lidos, "registro", "registros") + ", " +
                                      Quantos(lidos - gravados, "descartado", "descartados");
  // Skipped logs are appended even after "nenhum log lido", which tells a day whose logs were left
  // out from an empty one.
  if (const auto fora = static_cast<long long>(andamento.LogsNumeradosPulados.size()); fora > 0) {
    texto +=
        ", " + Quantos(fora, "log numerado incompleto fora", "logs numerados incompletos fora");
  }
  return texto;
}

}  // namespace

std::string SumarioDaConversao(const AndamentoPedido& andamento, DesfechoConversao desfecho,
                               int codigo) {
  const std::string linhas = Quantos(andamento.LinhasGravadas, "linha", "linhas");
  if (desfecho == DesfechoConversao::ArquivoGravado) {
    return "Arquivo [" + andamento.ArqConvertido + "] gravado: " + linhas + "; " +
           Leitura(andamento) + ".";
  }
  const std::string onde =
      andamento.ArqConvertido.empty() ? "" : " em [" + andamento.ArqConvertido + "]";
  return "Nada gravado" + onde +
         " (c\xf3"
         "digo " +
         std::to_string(codigo) + "); " + Leitura(andamento) + ".";
}

}  // namespace quiramo
