/*
 * Prepares the program for reading one day of an installation's logs, then runs the conversion
 * with a trace and no output file. The preparation builds a parameter list and passes it through
 * the same start-up and parsing as the command line, leaving options and paths in the context that
 * the reading uses. In both steps an empty result means carry on, and a number is the exit code to
 * end with.
 */
#include "app/leitura_instalacao.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "app/aviso_logs_pulados.h"
#include "app/aviso_nada_convertido.h"
#include "app/codigos_saida.h"
#include "app/driver_interno.h"
#include "app/inicio.h"
#include "app/linha_comando.h"
#include "app/programa.h"

namespace quiramo {

namespace {

// A pasta de saída do modo explícito tem de existir como texto, mas nada é gravado nela.
constexpr const char* kPastaSaidaNaoUsada = "-d-";

}  // namespace

std::string TextoDiaInvalido(const std::string& dia) {
  return "Dia inv\xe1lido: [" + dia +
         "]; o dia vem com o m\xeas primeiro (MMDD, por exemplo 0914).";
}

bool LeOpcaoDeLeitura(const std::string& parametro, std::string& empresa, bool& sem_configuracao) {
  if (parametro == "-n") {
    sem_configuracao = true;
    return true;
  }
  // A bare "-e" is refused, while "-e0001" yields 0001. On false neither output has been touched,
  // so the caller can try the parameter as something else.
  if (parametro.size() <= 2 || !parametro.starts_with("-e")) return false;
  empresa = parametro.substr(2);
  return true;
}

int RecusaParametros(const Servicos& servicos, const std::string& motivo) {
  servicos.Mostra(IconeMensagem::Erro, motivo);
  return kSaidaLinhaComandoInvalida;
}

std::optional<int> LeDiaComRastro(Programa& ctx, const std::string& mmdd, RastroConversao& rastro,
                                  const char* interrompido, const char* fora_de) {
  // The context outlives one reading, so entries from an earlier day would otherwise mix with this
  // one's.
  ctx.andamento.LogsEncolhidos.clear();
  ctx.andamento.NumeradosForaDoPadrao.clear();
  FimDaBusca fim;
  try {
    fim = ConverteDia(ContextoDe(ctx, ctx.opcoes, nullptr, &rastro), ctx.atual, mmdd);
  } catch (const std::exception& erro) {
    // An exception is turned into an abandonment, so both share the message and exit code below.
    fim = FimAntecipado{FimAntecipado::Motivo::Abandono, erro.what()};
  }
  // Sem arquivo nenhum, só um motivo da instalação interrompe a leitura; uma parada pedida a
  // encerra como ela estiver.
  if (fim && fim->motivo == FimAntecipado::Motivo::Abandono) {
    ctx.servicos.Mostra(IconeMensagem::Erro, std::string(interrompido) + fim->texto);
    return kSaidaPedidoAbandonado;
  }
  if (const auto sem_log = MotivoSemLog(ctx.ref, ctx.opcoes, ctx.andamento, ctx.servicos)) {
    ctx.servicos.Mostra(IconeMensagem::Erro, *sem_log);
    return kSaidaNadaConvertido;
  }
  AvisaLogsNumeradosPulados(ctx.andamento, ctx.servicos, fora_de);
  return std::nullopt;
}

std::optional<int> PreparaLeitura(Programa& ctx, const PedidoLeitura& pedido) {
  // For day 0914 and company 0001 the list after the program is -d0914 -CONFIG -e0001, or -d0914
  // -d- -e0001 without configuration.
  std::vector<std::string> parametros = {ParametroCitado(ctx.opcoes.linha, 0), "-d" + pedido.mmdd,
                                         pedido.sem_configuracao ? kPastaSaidaNaoUsada : "-CONFIG"};
  if (!pedido.empresa.empty()) parametros.push_back("-e" + pedido.empresa);
  // The options must be in place before FormCreate, which decides from them whether to read the
  // configuration file.
  ctx.opcoes.linha = LeParametros(std::move(parametros));
  FormCreate(ctx);
  if (const std::optional<int> erro =
          LeLinhaComando(ctx.ref, ctx.opcoes, ctx.pedido, ctx.servicos)) {
    return erro;
  }
  ctx.log.DiaLog = pedido.mmdd;
  return std::nullopt;
}

}  // namespace quiramo
