#include "app/gera_txt_stone.h"

#include "app/cartao_log.h"
#include "app/contexto.h"
#include "app/percorre_log.h"
#include "decoding/extratores.h"
#include "logs/acesso_log.h"
#include "output/linha_stone.h"
#include "settings/dados_adicionais.h"
#include "tables/status.h"

namespace quiramo {

namespace {

namespace s = stone;

void ConverteRegistro(Contexto& ctx) {
  ctx.valores.Reinicia();
  // Os cartões Stone saem sempre mascarados: não há rede que os libere.
  MascaraCartaoLog(ctx.reg_stone.Bytes().subspan(s::st_cartao, s::kTamCartao), ctx.embaralhamento);
  if (CodigoTrnDescartado(ctx.reg_stone.U16(s::st_cod_trn))) return;
  ExtraiNsu(ctx);
  ExtraiTerminal(ctx);
  ExtraiNomeTrnStone(ctx);
  TrataStatusStone(ctx);
  if (RegistroViraLinha(ctx)) MontaLinhaStone(ctx);
}

}  // namespace

bool Gera_txt_Stone(Contexto& ctx) {
  // Quem alarga a coluna do produto espera vê-la larga também no arquivo Stone, mesmo quando
  // nenhuma conversão padrão rodou antes neste processo.
  ctx.config.AumentaTamNomeProduto = LeAumentaTamNomeProduto(ctx);
  auto& exec = ctx.exec;
  exec.QtdeRegistros = 0;
  if (!AbreArqDeLogStone(ctx)) return false;
  const FechaLogAoSair fecha(ctx);

  return PercorreRegistros(ctx, exec.TamArqLog, ctx.reg_stone, [&] { ConverteRegistro(ctx); });
}

}  // namespace quiramo
