/*
 * Handles a history request from the command line: it checks the parameters, then the folder,
 * reads the latest records and writes them as one text to the given output. Both refusals go to
 * the message sink and return before the history is read, so the output receives nothing. An empty
 * history is not a refusal: its notice goes to the output.
 */
#include "app/historico_modo.h"

#include <algorithm>

#include "app/codigos_saida.h"
#include "app/historico.h"
#include "platform/caminhos.h"
#include "platform/historico_arquivo.h"
#include "platform/terminal.h"
#include "platform/validadores.h"

namespace quiramo {

namespace {

constexpr const char* kUsoHistorico = " Uso: quiramo --historico [N].";
// Mais que isso não cabe nos dois arquivos do histórico; um número maior vale por "todos".
constexpr std::size_t kMaiorQuantidade = 1000000;

std::optional<std::size_t> Quantidade(const std::vector<std::string>& parametros) {
  if (parametros.size() <= 2) return kPedidosNoHistorico;
  const std::string& texto = parametros[2];
  // The length limit runs before stoul, so the number cannot overflow: the largest text let
  // through, 9999999, is lowered to 1000000 by the min below.
  if (parametros.size() > 3 || texto.empty() || texto.size() > 7 || !SoDigitos(texto)) {
    return std::nullopt;
  }
  const std::size_t quantos = std::stoul(texto);
  // Zero is tested on the number, not on the text: 000 is refused like 0, while 007 asks for 7.
  if (quantos == 0) return std::nullopt;
  return std::min(quantos, kMaiorQuantidade);
}

}  // namespace

int ExecutaHistorico(const std::vector<std::string>& parametros,
                     const std::optional<std::string>& pasta, SaidaMensagens& mensagens,
                     std::FILE* saida) {
  const std::optional<std::size_t> quantos = Quantidade(parametros);
  if (!quantos) {
    mensagens.Mostra(IconeMensagem::Erro,
                     "Quantidade inv\xe1lida: o hist\xf3rico mostra os \xfaltimos N pedidos, N "
                     "de 1 em diante." +
                         std::string(kUsoHistorico));
    return kSaidaLinhaComandoInvalida;
  }
  if (!pasta) {
    mensagens.Mostra(IconeMensagem::Erro, AvisoSemPastaDoHistorico());
    return kSaidaNadaConvertido;
  }
  const std::string arquivo = JuntaCaminho(*pasta, kNomeHistorico);
  const std::vector<ExecucaoConcluida> execucoes = UltimasExecucoes(*pasta, *quantos);
  std::string texto;
  if (execucoes.empty()) {
    texto = AvisoHistoricoVazio(arquivo) + "\n";
  } else {
    texto =
        "\xdaltimas convers\xf5"
        "es do hist\xf3rico [" +
        arquivo +
        "], da mais antiga "
        "\xe0 mais recente:\n";
    for (const ExecucaoConcluida& execucao : execucoes) texto += "\n" + TextoExecucao(execucao);
  }
  // A failed write changes the exit code even when the records were read.
  return EscreveNoTerminal(saida, texto) ? kSaidaSucesso : kSaidaPedidoAbandonado;
}

}  // namespace quiramo
