/*
 * Builds the status line texts of the main window purely from its arguments, keeping no state and
 * painting nothing. JanelaPrincipal stores the results in its labels: the armed settings through
 * AtualizaStatus, the other three texts from the timer tick. Accented letters are single-byte
 * Latin-1 escapes, so joined text needs that same encoding.
 */
#include "apresentacao/linha_status.h"

#include "platform/caminhos.h"
#include "settings/horario_automatico.h"

namespace quiramo::apresentacao {

namespace {

const char* const kSeparador = "  |  ";

std::string Linhas(int quantidade) {
  return std::to_string(quantidade) + (quantidade == 1 ? " linha" : " linhas");
}

std::string TextoPedido(const PedidoConcluido& pedido) {
  const std::string nome = NomeDe(pedido.arquivo);
  if (pedido.desfecho == DesfechoConversao::ArquivoGravado) {
    return nome + ", " + Linhas(pedido.linhas);
  }
  return nome + " n\xe3o gerado";
}

// "14/09 10:00:05": a linha de status tem a largura da janela, e o ano é o de hoje.
std::string DiaEHora(const Data& dia, const HoraDoDia& hora) {
  // Keeping five characters relies on FormataData putting a two-digit day and month first.
  return FormataData(dia).substr(0, 5) + " " + FormataHora(hora);
}

}  // namespace

std::string TextoArmado(const Configuracao& config) {
  std::string texto;
  if (config.GerarAutomaticamente || config.GerarAutomaticamenteStone) {
    const auto horario = HorarioCompleto(config.HorarioAutomatico);
    texto = horario ? "Autom\xe1tico \xe0s " + *horario : "Autom\xe1tico sem hor\xe1rio";
  }
  // GerarAutomaticamenteStone alone satisfies both conditions, giving "Automático às ...  |
  // Stone"; ModoStone alone gives just "Stone", without separator.
  if (config.ModoStone || config.GerarAutomaticamenteStone) {
    texto += (texto.empty() ? "" : kSeparador) + std::string("Stone");
  }
  return texto;
}

std::string TextoGeracaoAutomatica(const Data& dia, const HoraDoDia& hora,
                                   const std::vector<PedidoConcluido>& pedidos,
                                   const std::string& atraso) {
  std::string texto = "\xdaltimo autom\xe1tico " + DiaEHora(dia, hora);
  if (!atraso.empty()) texto += " (atrasado: " + atraso + ")";
  texto += ": ";
  // Two requests read "a, 1 linha; b não gerado"; an empty list would leave the text ending at the
  // colon.
  for (std::size_t i = 0; i < pedidos.size(); ++i) {
    if (i > 0) texto += "; ";
    texto += TextoPedido(pedidos[i]);
  }
  return texto;
}

// The reason lands mid-sentence, so it must be a lowercase clause without a final period, as
// Impedimento returns.
std::string TextoAutomaticoPendente(const Instante& quando, const std::string& motivo) {
  return "Autom\xe1tico de " + DiaEHora(quando.data, quando.hora) + " aguardando: " + motivo +
         "; roda assim que nada mais estiver aberto";
}

std::string TextoAutomaticoDesistido(const Instante& quando, const std::string& motivo) {
  return "Autom\xe1tico de " + DiaEHora(quando.data, quando.hora) + " n\xe3o rodou: " + motivo +
         ", e o dia ou o hor\xe1rio mudou antes que pudesse rodar";
}

}  // namespace quiramo::apresentacao
