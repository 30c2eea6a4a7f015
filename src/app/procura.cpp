/*
 * Runs a day's conversion without writing it, to find the records whose NSU or document number
 * matches the one asked for. ExecutaProcura reads the parameters, prepares ctx and hands
 * LeDiaComRastro a RastroProcura that collects the matches. For each record the trace depends on
 * Registro coming first, because it compares the raw fields; Descarte or Linha then fills in the
 * destination of the match just added. The text is built after the whole day is read, so a reading
 * that ends in an error code lists nothing.
 */
#include "app/procura.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/codigos_saida.h"
#include "app/driver_nomes.h"
#include "app/explica_parametros.h"
#include "app/explica_rastro.h"
#include "app/leitura_instalacao.h"
#include "app/procura_parametros.h"
#include "app/programa.h"
#include "platform/le_campo.h"
#include "platform/terminal.h"
#include "platform/validadores.h"

namespace quiramo {

namespace {

// Os campos do registro cru que a procura lê, em cada layout: o NSU do TEF e o documento.
constexpr std::size_t kMaxNsu = 7;
constexpr std::size_t kMaxDocumentoPadrao = 16;
constexpr std::size_t kMaxDocumentoStone = 33;

std::string_view SemBrancos(std::string_view texto) {
  const std::size_t inicio = texto.find_first_not_of(' ');
  if (inicio == std::string_view::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

// A field of zeros only becomes "0" rather than an empty text, so "0000000" still matches a typed
// "0".
std::string_view SemZerosAEsquerda(std::string_view digitos) {
  const std::size_t inicio = digitos.find_first_not_of('0');
  return inicio == std::string_view::npos ? std::string_view("0") : digitos.substr(inicio);
}

// O número de uma linha ("000003") é o que o usuário digita ("3"): dois números só de dígitos
// casam sem os zeros à esquerda; o resto, como está.
bool MesmoNumero(std::string_view lido, std::string_view procurado) {
  lido = SemBrancos(lido);
  procurado = SemBrancos(procurado);
  // A blank field never matches, whatever was asked for.
  if (lido.empty()) return false;
  // Digits are compared as text, so a long number cannot overflow; with a letter on either side,
  // "00A3" and "A3" stay different.
  if (SoDigitos(lido) && SoDigitos(procurado)) {
    return SemZerosAEsquerda(lido) == SemZerosAEsquerda(procurado);
  }
  return lido == procurado;
}

struct Achado {
  std::string log;
  std::uint64_t numero = 0;
  std::string campo;  // "NSU TEF", "NSU do autorizador", "documento"
  std::string valor;
  std::string destino;
};

// Conta os registros de cada log na ordem em que a conversão os lê e guarda os que casam, com o
// destino de cada um.
class RastroProcura : public RastroConversao {
 public:
  // Both references are kept: ctx must stay alive and current during the reading, as each call
  // looks at its current record.
  RastroProcura(const Programa& ctx, const ParametrosProcura& pedido)
      : ctx_(ctx), pedido_(pedido) {}

  void Registro() override {
    // Numbering restarts at 1 with each log and counts every record notified, matching or not,
    // because ComandoExplica passes this number on.
    if (ctx_.log.ArqLogAtual != log_) {
      log_ = ctx_.log.ArqLogAtual;
      numero_ = 0;
    }
    ++numero_;
    // Without this reset, a record that does not match would overwrite the destination of the
    // previous match.
    casou_ = false;
    const bool stone = ctx_.opcoes.config.ModoStone;
    if (pedido_.campo == ParametrosProcura::Campo::Nsu) {
      const std::string_view nsu =
          stone ? LeCampo(ctx_.atual.reg_stone.Bytes(), stone::st_nsu_tef, kMaxNsu)
                : LeCampo(ctx_.atual.reg.Bytes(), padrao::nsu_tef, kMaxNsu);
      Confere("NSU TEF", nsu);
    } else {
      const std::string_view documento =
          stone ? LeCampo(ctx_.atual.reg_stone.Bytes(), stone::st_documento, kMaxDocumentoStone)
                : LeCampo(ctx_.atual.reg.Bytes(), padrao::cod_documento, kMaxDocumentoPadrao);
      Confere("documento", documento);
    }
  }
  void Descarte(MotivoDescarte motivo) override {
    // While casou_ is true, the last item of achados belongs to the current record.
    if (casou_) achados.back().destino = "n\xe3o vira linha: " + TextoMotivo(motivo);
  }
  // A record already matched by its NSU TEF is not compared again, so one carrying the same number
  // in both fields is listed once.
  void Linha(std::string_view) override {
    // O NSU do autorizador só existe depois da decodificação (numa rede, vem da extensão).
    if (!casou_ && pedido_.campo == ParametrosProcura::Campo::Nsu) {
      const CamposTransacao& campos = ctx_.atual.campos;
      Confere("NSU do autorizador", ctx_.opcoes.config.ModoStone ? campos.nsu_host_stone.str()
                                                                 : campos.nsu_autorizador.str());
    }
    if (casou_) achados.back().destino = "vira linha";
  }

  std::vector<Achado> achados;

 private:
  void Confere(const char* campo, std::string_view valor) {
    if (!MesmoNumero(valor, pedido_.valor)) return;
    // The value is copied because the next record overwrites the current one; it keeps its zeros,
    // so a search for "3" can show "000003".
    achados.push_back(Achado{log_, numero_, campo, std::string(SemBrancos(valor)), {}});
    casou_ = true;
  }

  const Programa& ctx_;
  const ParametrosProcura& pedido_;
  std::string log_;
  std::uint64_t numero_ = 0;
  bool casou_ = false;
};

// A path with a space needs quotes to reach the suggested command as a single parameter.
std::string Citado(const std::string& caminho) {
  return caminho.find(' ') == std::string::npos ? caminho : "\"" + caminho + "\"";
}

std::string ComandoExplica(const Achado& achado, const ParametrosProcura& pedido) {
  std::string comando = "quiramo " + std::string(kModoExplica) + " " + Citado(achado.log) + " " +
                        std::to_string(achado.numero);
  // The company and "-n" are repeated so that the suggested command reads under the same options
  // as this search.
  if (!pedido.empresa.empty()) comando += " -e" + pedido.empresa;
  if (pedido.sem_configuracao) comando += " -n";
  return comando;
}

std::string Procurado(const ParametrosProcura& pedido) {
  return (pedido.campo == ParametrosProcura::Campo::Nsu ? "o NSU " : "o documento ") + pedido.valor;
}

std::string Texto(const std::vector<Achado>& achados, const ParametrosProcura& pedido) {
  std::string texto =
      "Registros do dia " + DiaMesDe(pedido.mmdd) + " com " + Procurado(pedido) + ":\n";
  for (const Achado& achado : achados) {
    texto += "  [" + achado.log + "], registro " + std::to_string(achado.numero) + ": " +
             achado.campo + " \"" + achado.valor + "\"; " + achado.destino + "\n";
    texto += "      " + ComandoExplica(achado, pedido) + "\n";
  }
  return texto;
}

}  // namespace

int ExecutaProcura(Programa& ctx, std::FILE* saida) {
  const auto lidos = LeParametrosProcura(ctx.opcoes.linha.parametros);
  if (const auto* erro = std::get_if<std::string>(&lidos))
    return RecusaParametros(ctx.servicos, *erro);
  // This refers to the value inside lidos, which therefore has to outlive rastro.
  const ParametrosProcura& pedido = std::get<ParametrosProcura>(lidos);
  if (const auto erro =
          PreparaLeitura(ctx, {pedido.mmdd, pedido.empresa, pedido.sem_configuracao})) {
    return *erro;
  }

  RastroProcura rastro(ctx, pedido);
  if (const auto erro = LeDiaComRastro(ctx, pedido.mmdd, rastro, "Procura interrompida: ",
                                       "da procura, como fica do arquivo convertido")) {
    return *erro;
  }
  if (rastro.achados.empty()) {
    // AnotaLogLido adds an entry to LogsLidos for each log whose reading ends, even one without
    // records, so those count here too.
    ctx.servicos.Mostra(IconeMensagem::Erro, "Nenhum registro do dia " + DiaMesDe(pedido.mmdd) +
                                                 " tem " + Procurado(pedido) + " (" +
                                                 std::to_string(ctx.andamento.LogsLidos.size()) +
                                                 " logs lidos).");
    return kSaidaNadaConvertido;
  }
  // A failed write to the terminal changes the exit code even though matches were found.
  return EscreveNoTerminal(saida, Texto(rastro.achados, pedido)) ? kSaidaSucesso
                                                                 : kSaidaPedidoAbandonado;
}

}  // namespace quiramo
