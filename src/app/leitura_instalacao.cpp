#include "app/leitura_instalacao.h"

#include <string>
#include <utility>
#include <vector>

#include "app/driver_interno.h"
#include "app/inicio.h"
#include "app/linha_comando.h"
#include "app/programa.h"
#include "platform/datas.h"
#include "platform/validadores.h"

namespace quiramo {

namespace {

// A pasta de saída do modo explícito tem de existir como texto, mas nada é gravado nela.
constexpr const char* kPastaSaidaNaoUsada = "-d-";

}  // namespace

bool DiaSemAnoExiste(const std::string& mmdd) {
  constexpr int kAnoBissexto = 2000;
  if (mmdd.size() != 4 || !SoDigitos(mmdd)) return false;
  return DataValida(Data{kAnoBissexto, std::stoi(mmdd.substr(0, 2)), std::stoi(mmdd.substr(2, 2))});
}

bool ParametroEmpresa(const std::string& parametro) {
  return parametro.size() > 2 && parametro.starts_with("-e");
}

std::optional<int> PreparaLeitura(Programa& ctx, const PedidoLeitura& pedido) {
  std::vector<std::string> parametros = {ParametroCitado(ctx.opcoes.linha, 0), "-d" + pedido.mmdd,
                                         pedido.sem_configuracao ? kPastaSaidaNaoUsada : "-CONFIG"};
  if (!pedido.empresa.empty()) parametros.push_back("-e" + pedido.empresa);
  ctx.opcoes.linha = LeParametros(std::move(parametros));
  FormCreate(ctx);
  if (const std::optional<int> erro = LeLinhaComando(ctx.ref, ctx.opcoes, ctx.exec, ctx.servicos))
    return erro;
  PrologoLinhaComando(ctx.opcoes, ctx.exec);
  ctx.exec.DiaLog = pedido.mmdd;
  return std::nullopt;
}

}  // namespace quiramo
