#pragma once

#include <string>
#include <vector>

#include "estado/log_do_pedido.h"
#include "platform/datas.h"

namespace quiramo {

struct CaminhosInstalacao;

// Quem pediu a conversão.
enum class OrigemConversao { LinhaComando, Janela, Relogio };

// Um pedido de conversão terminado, como o histórico o guarda: o que foi pedido, o que foi lido e
// gravado, e como terminou. Nada vem do conteúdo dos registros além das contagens: nenhum cartão
// chega aqui.
struct ExecucaoConcluida {
  Instante inicio;
  Instante fim;
  OrigemConversao origem = OrigemConversao::LinhaComando;
  // Uma geração automática que rodou depois do horário: por quê. Vazio quando rodou na hora.
  std::string atraso;
  // "14/09/2026", "14/09/2026 a 20/09/2026", ou "14/09" num dia da linha de comando, que não tem
  // ano.
  std::string dias;
  std::string modo;     // "padrão" ou "Stone"; "-CONFIG" depois quando veio de Configuracao.ini
  std::string empresa;  // vazio: todas
  std::string arquivo;  // o arquivo convertido; vazio quando o pedido parou antes de nomeá-lo
  long long linhas = 0;
  std::vector<LogDoPedido> logs;
  int codigo = 0;        // o código de saída da linha de comando (app/codigos_saida.h)
  std::string mensagem;  // as mensagens de erro do pedido, na ordem

  bool operator==(const ExecucaoConcluida&) const = default;
};

// Onde os pedidos terminados ficam registrados. Um registro que falha nunca falha o pedido: quem
// implementa diz a falha do seu jeito, sem mudar o desfecho.
class HistoricoExecucoes {
 public:
  virtual ~HistoricoExecucoes() = default;
  virtual void Registra(const ExecucaoConcluida& execucao,
                        const CaminhosInstalacao& instalacao) = 0;
};

}  // namespace quiramo
