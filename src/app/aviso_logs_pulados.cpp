#include "app/aviso_logs_pulados.h"

#include <string>

#include "estado/andamento_pedido.h"
#include "estado/registro_log.h"
#include "estado/servicos.h"

namespace quiramo {

void AvisaLogsNumeradosPulados(const AndamentoPedido& andamento, const Servicos& servicos,
                               const char* fora_de) {
  for (const auto& [caminho, tamanho] : andamento.LogsNumeradosPulados) {
    servicos.Mostra(IconeMensagem::Informacao,
                    "O log [" + caminho + "] tem " + std::to_string(tamanho) +
                        " bytes, que n\xe3o s\xe3o registros inteiros de " +
                        std::to_string(padrao::kTamRegistro) +
                        " bytes (o servidor pode estar gravando nele), e ficou fora " + fora_de +
                        ".");
  }
  for (const std::string& caminho : andamento.NumeradosForaDoPadrao) {
    servicos.Mostra(IconeMensagem::Informacao,
                    "O arquivo [" + caminho +
                        "] parece um log numerado, mas a extens\xe3o n\xe3o tem tr\xeas "
                        "d\xedgitos, e ficou fora " +
                        fora_de + ".");
  }
}

}  // namespace quiramo
