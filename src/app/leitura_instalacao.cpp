#include "app/leitura_instalacao.h"

#include "app/contexto.h"
#include "app/driver_interno.h"
#include "app/inicio.h"
#include "app/linha_comando.h"

namespace quiramo {

namespace {

// A pasta de saída do modo explícito tem de existir como texto, mas nada é gravado nela.
constexpr const char* kPastaSaidaNaoUsada = "-d-";

}  // namespace

bool ParametroEmpresa(const std::string& parametro) {
  return parametro.size() > 2 && parametro.starts_with("-e");
}

std::optional<int> PreparaLeitura(Contexto& ctx, const PedidoLeitura& pedido) {
  const std::string programa = ctx.ParamStr(0);
  ctx.parametros = {programa, "-d" + pedido.mmdd,
                    pedido.sem_configuracao ? kPastaSaidaNaoUsada : "-CONFIG"};
  if (!pedido.empresa.empty()) ctx.parametros.push_back("-e" + pedido.empresa);
  FormCreate(ctx);
  if (const std::optional<int> erro = LeLinhaComando(ctx)) return erro;
  PrologoLinhaComando(ctx);
  ctx.exec.DiaLog = pedido.mmdd;
  return std::nullopt;
}

}  // namespace quiramo
