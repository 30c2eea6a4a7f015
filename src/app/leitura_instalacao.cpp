#include "app/leitura_instalacao.h"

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
  const std::string programa = ctx.opcoes.ParamStr(0);
  ctx.opcoes.parametros = {programa, "-d" + pedido.mmdd,
                           pedido.sem_configuracao ? kPastaSaidaNaoUsada : "-CONFIG"};
  if (!pedido.empresa.empty()) ctx.opcoes.parametros.push_back("-e" + pedido.empresa);
  FormCreate(ctx);
  if (const std::optional<int> erro = LeLinhaComando(ctx.ref, ctx.opcoes, ctx.exec, ctx.servicos))
    return erro;
  PrologoLinhaComando(ctx.opcoes, ctx.exec);
  ctx.exec.DiaLog = pedido.mmdd;
  return std::nullopt;
}

}  // namespace quiramo
