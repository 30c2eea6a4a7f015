#include "app/gera_txt_stone.h"

#include <string>

#include "app/percorre_log.h"
#include "app/programa.h"
#include "decoding/cartao_log.h"
#include "decoding/extratores.h"
#include "logs/acesso_log.h"
#include "output/linha_stone.h"
#include "settings/dados_adicionais.h"
#include "tables/status.h"

namespace quiramo {

namespace s = stone;

namespace {

// Guarda para a linha o que a execução decidiu do registro (MontaLinhaStone o reaproveita).
void GuardaDecididoStone(RegistroCorrente& atual) {
  DecididoAntesDaLinha& d = atual.decidido;
  d.terminal = atual.campos.terminal;
  d.status_trn = atual.campos.status_trn;
  d.nome_trn = atual.campos.nome_trn;
  d.vale = d.guardando;
}

}  // namespace

bool ConverteRegistroStone(Programa& ctx) {
  if (ctx.exec.rastro != nullptr) ctx.exec.rastro->Registro();
  ctx.atual.modo_entrada = {};
  const GuardaDecididoDoRegistro guarda_decidido(ctx.atual.decidido);
  AnotaPasso(ctx.exec.rastro, "cart\xe3o");
  Anota(ctx.exec.rastro,
        [] { return std::string("Stone: claros s\xf3 os 6 primeiros e os 4 \xfaltimos, sempre"); });
  // Os cartões Stone saem sempre mascarados: não há rede que os libere.
  MascaraCartaoLog(ctx.atual.reg_stone.Bytes().subspan(s::st_cartao, s::kTamCartao),
                   ctx.ref.embaralhamento);
  if (CodigoTrnDescartado(ctx.atual.reg_stone.U16(s::st_cod_trn))) {
    AnotaDescarte(ctx.exec.rastro, MotivoDescarte::AberturaOuInicializacao);
    return true;
  }
  AnotaPasso(ctx.exec.rastro, "terminal");
  ExtraiTerminal(ctx.opcoes, ctx.atual);
  AnotaPasso(ctx.exec.rastro, "nome da transa\xe7\xe3o");
  ExtraiNomeTrnStone(ctx.exec, ctx.atual);
  AnotaPasso(ctx.exec.rastro, "status");
  TrataStatusStone(ctx.exec, ctx.atual);
  GuardaDecididoStone(ctx.atual);
  if (RegistroViraLinha(ctx.atual)) {
    return MontaLinhaStone(ctx.ref, ctx.opcoes, ctx.exec, ctx.atual, ctx.servicos);
  }
  AnotaDescarte(ctx.exec.rastro, MotivoNaoViraLinha(ctx.atual));
  return true;
}

void PreparaExecucaoStone(const Referencias& ref, OpcoesPedido& opcoes) {
  // Quem alarga a coluna do produto espera vê-la larga também no arquivo Stone, mesmo quando
  // nenhuma conversão padrão rodou antes neste processo.
  opcoes.config.AumentaTamNomeProduto = LeAumentaTamNomeProduto(ref);
}

bool Gera_txt_Stone(Programa& ctx) {
  PreparaExecucaoStone(ctx.ref, ctx.opcoes);
  auto& exec = ctx.exec;
  exec.QtdeRegistros = 0;
  const std::optional<std::size_t> cabecalho = AbreArqDeLogStone(ctx.exec, ctx.atual, ctx.servicos);
  if (!cabecalho) return false;
  const FechaLogAoSair fecha(ctx.exec);

  return PercorreRegistros(ctx.exec, ctx.servicos, exec.TamArqLog, *cabecalho, ctx.atual.reg_stone,
                           [&] { return ConverteRegistroStone(ctx); });
}

}  // namespace quiramo
