#include "app/gera_txt_stone.h"

#include <string>

#include "app/cartao_log.h"
#include "app/contexto.h"
#include "app/percorre_log.h"
#include "decoding/extratores.h"
#include "logs/acesso_log.h"
#include "output/linha_stone.h"
#include "settings/dados_adicionais.h"
#include "tables/status.h"

namespace quiramo {

namespace s = stone;

void ConverteRegistroStone(Contexto& ctx) {
  if (ctx.rastro != nullptr) ctx.rastro->Registro();
  ctx.valores.Reinicia();
  AnotaPasso(ctx.rastro, "cart\xe3o");
  Anota(ctx.rastro,
        [] { return std::string("Stone: claros s\xf3 os 6 primeiros e os 4 \xfaltimos, sempre"); });
  // Os cartões Stone saem sempre mascarados: não há rede que os libere.
  MascaraCartaoLog(ctx.reg_stone.Bytes().subspan(s::st_cartao, s::kTamCartao), ctx.embaralhamento);
  if (CodigoTrnDescartado(ctx.reg_stone.U16(s::st_cod_trn))) {
    AnotaDescarte(ctx.rastro, MotivoDescarte::AberturaOuInicializacao);
    return;
  }
  AnotaPasso(ctx.rastro, "NSU");
  ExtraiNsu(ctx);
  AnotaPasso(ctx.rastro, "terminal");
  ExtraiTerminal(ctx);
  AnotaPasso(ctx.rastro, "nome da transa\xe7\xe3o");
  ExtraiNomeTrnStone(ctx);
  AnotaPasso(ctx.rastro, "status");
  TrataStatusStone(ctx);
  if (RegistroViraLinha(ctx)) {
    MontaLinhaStone(ctx);
  } else {
    AnotaDescarte(ctx.rastro, MotivoNaoViraLinha(ctx));
  }
}

void PreparaExecucaoStone(Contexto& ctx) {
  // Quem alarga a coluna do produto espera vê-la larga também no arquivo Stone, mesmo quando
  // nenhuma conversão padrão rodou antes neste processo.
  ctx.config.AumentaTamNomeProduto = LeAumentaTamNomeProduto(ctx);
}

bool Gera_txt_Stone(Contexto& ctx) {
  PreparaExecucaoStone(ctx);
  auto& exec = ctx.exec;
  exec.QtdeRegistros = 0;
  if (!AbreArqDeLogStone(ctx)) return false;
  const FechaLogAoSair fecha(ctx);

  return PercorreRegistros(ctx, exec.TamArqLog, ctx.reg_stone, [&] { ConverteRegistroStone(ctx); });
}

}  // namespace quiramo
