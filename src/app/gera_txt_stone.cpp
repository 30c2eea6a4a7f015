#include "app/gera_txt_stone.h"

#include "app/cartao_log.h"
#include "app/contexto.h"
#include "app/gera_txt_medidor.h"
#include "decoding/extratores.h"
#include "logs/acesso_log.h"
#include "output/linha_stone.h"
#include "settings/dados_adicionais.h"
#include "tables/status.h"

namespace quiramo {

namespace {

namespace s = stone;

constexpr const char* kTrnNova = "TRN NOVA";
constexpr int kMinimoRegistrosAceitos = 2;

// Abertura de terminal e inicialização nunca viram linha.
bool RegistroDescartado(const Contexto& ctx) {
  const int trn = ctx.reg_stone.U16(s::st_cod_trn);
  return trn == 1 || trn == 2;
}

void ConverteRegistro(Contexto& ctx) {
  ctx.valores.Reinicia();
  // Os cartões Stone saem sempre mascarados: não há rede que os libere.
  MascaraCartaoLog(ctx.reg_stone.Bytes().subspan(s::st_cartao, s::kTamCartao), ctx.embaralhamento);
  if (RegistroDescartado(ctx)) return;
  ExtraiNsu(ctx);
  ExtraiTerminal(ctx);
  ExtraiNomeTrnStone(ctx);
  TrataStatusStone(ctx);
  if (!ctx.campos.terminal.empty() && ctx.campos.nome_trn.str() != kTrnNova) MontaLinhaStone(ctx);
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

  MedidorLog medidor(ctx.servicos.progresso, exec.TamArqLog);
  medidor.Avanca(exec.BytesLidos);
  // MontaLinhaStone zera BytesLidos quando a gravação falha, o que encerra a leitura.
  while (exec.BytesLidos != 0) {
    RegistroLogStone lido;
    exec.BytesLidos = LeBlocoInteiro(*exec.HandleArqLog, lido.Bytes());
    // Um registro incompleto no fim é o que o servidor ainda está gravando: não é convertido,
    // nem entra no registro corrente, onde seu cartão ficaria sem máscara.
    if (exec.BytesLidos < s::kTamRegistro) break;
    ctx.reg_stone = lido;
    medidor.Avanca(exec.BytesLidos);
    ConverteRegistro(ctx);
  }

  const bool resultado = exec.QtdeRegistros >= kMinimoRegistrosAceitos;
  if (resultado) medidor.Completa();
  return resultado;
}

}  // namespace quiramo
