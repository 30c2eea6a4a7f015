/*
 * Builds the parameters that a conversion of one day would receive and passes them through the
 * usual parsing, startup and validation, so that a log reader starts from the same state.
 */
#include "app/leitura_instalacao.h"

#include <string>
#include <utility>
#include <vector>

#include "app/driver_interno.h"
#include "app/inicio.h"
#include "app/linha_comando.h"
#include "app/programa.h"

namespace quiramo {

namespace {

// A pasta de saída do modo explícito tem de existir como texto, mas nada é gravado nela.
constexpr const char* kPastaSaidaNaoUsada = "-d-";

}  // namespace

bool ParametroEmpresa(const std::string& parametro) {
  return parametro.size() > 2 && parametro.starts_with("-e");
}

std::optional<int> PreparaLeitura(Programa& ctx, const PedidoLeitura& pedido) {
  // Day 0914 becomes "-d0914". Position 0 is copied from the current linha, which the parse below
  // replaces.
  std::vector<std::string> parametros = {ParametroCitado(ctx.opcoes.linha, 0), "-d" + pedido.mmdd,
                                         pedido.sem_configuracao ? kPastaSaidaNaoUsada : "-CONFIG"};
  if (!pedido.empresa.empty()) parametros.push_back("-e" + pedido.empresa);
  // The parse precedes FormCreate, which consults linha to decide whether the configuration file
  // is read.
  ctx.opcoes.linha = LeParametros(std::move(parametros));
  FormCreate(ctx);
  if (const std::optional<int> erro = LeLinhaComando(ctx.ref, ctx.opcoes, ctx.exec, ctx.servicos))
    return erro;
  PrologoLinhaComando(ctx.opcoes, ctx.exec);
  ctx.exec.DiaLog = pedido.mmdd;
  return std::nullopt;
}

}  // namespace quiramo
