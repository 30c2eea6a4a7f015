#include "app/gera_txt.h"

#include <optional>
#include <span>

#include "app/cartao_log.h"
#include "app/contexto.h"
#include "app/erro_conversao.h"
#include "app/gera_txt_extensao.h"
#include "app/percorre_log.h"
#include "decoding/extratores.h"
#include "decoding/formatacao.h"
#include "decoding/validadores.h"
#include "logs/acesso_log.h"
#include "output/linha_padrao.h"
#include "platform/arquivo_ini.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "settings/dados_adicionais.h"
#include "tables/status.h"
#include "tables/transacao.h"

namespace quiramo {

namespace {

namespace p = padrao;

constexpr int kBlocoFinalSemArquivo = 0;
constexpr int kBlocoFinalSemChave = 4;
constexpr int kRedeClubCard = 23;

// Quantos dígitos finais do cartão ficam claros na regra das redes 4 e 125. Um valor
// que não é número abandona o pedido: converter com uma máscara que o usuário não escolheu
// poderia deixar números de cartão à mostra.
int LeBlocoFinal(const Contexto& ctx) {
  const std::string caminho = ctx.caminhos.DirRaiz + CaminhoNativo("config\\KavorLiberacao.ini");
  if (!ArquivoExiste(caminho)) return kBlocoFinalSemArquivo;
  const auto texto = ArquivoIni::Carrega(caminho).Le("MascaraCartao", "BlocoFinal");
  if (!texto) return kBlocoFinalSemChave;
  const auto valor = ComoNumeroInteiro(*texto);
  if (!valor) throw ErroConversao("Valor inv\xe1lido de BlocoFinal em [" + caminho + "].");
  return *valor;
}

// As decisões sobre o cartão que valem para o log inteiro.
struct RegrasCartao {
  int bloco_final = 0;
  std::optional<bool> clubcard_liberado;  // lido de KavorLiberacao.ini no primeiro registro 23
};

bool ClubCardLiberado(Contexto& ctx, RegrasCartao& regras) {
  if (!regras.clubcard_liberado) regras.clubcard_liberado = LiberaMascaraClubCard(ctx);
  return *regras.clubcard_liberado;
}

// O cartão sai do log embaralhado e é reescrito no próprio registro antes de qualquer
// decodificação, de modo que nenhum passo seguinte veja o número inteiro, a não ser onde a
// instalação o libera.
void ReescreveCartao(Contexto& ctx, RegrasCartao& regras) {
  const auto campo = ctx.reg.Bytes().subspan(p::num_cartao, p::kTamNumCartao);
  const int rede = ctx.reg.Byte(p::cod_rede);
  if (BlocoFinalValido(regras.bloco_final) && (rede == 4 || rede == 125)) {
    MascaraCartaoBlocoFinal(campo, ctx.embaralhamento, regras.bloco_final);
  } else if (rede == kRedeClubCard && ClubCardLiberado(ctx, regras)) {
    DesembaralhaCartao(campo, ctx.embaralhamento);
  } else {
    MascaraCartaoLog(campo, ctx.embaralhamento);
  }
}

void ConverteRegistro(Contexto& ctx, RegrasCartao& regras) {
  ctx.valores.Reinicia();
  ctx.exec.NomeArqExtensao.clear();
  ReescreveCartao(ctx, regras);
  if (CodigoTrnDescartado(ctx.reg.Byte(p::cod_trn))) return;
  ctx.exec.NomeArqExtensao = NomeArqExtensaoDoRegistro(ctx);
  ExtraiTerminal(ctx);
  TrataTransacao(ctx);
  TrataStatus(ctx);
  if (RegistroViraLinha(ctx)) MontaLinha(ctx);
}

}  // namespace

bool Gera_txt(Contexto& ctx) {
  RegrasCartao regras;
  regras.bloco_final = LeBlocoFinal(ctx);
  ctx.config.AumentaTamNomeProduto = LeAumentaTamNomeProduto(ctx);
  auto& exec = ctx.exec;
  exec.QtdeRegistros = 0;
  if (!AbreArqDeLog(ctx)) return false;
  const FechaLogAoSair fecha(ctx);

  return PercorreRegistros(ctx, exec.HandleArqLog->Tamanho().value_or(0), ctx.reg,
                           [&] { ConverteRegistro(ctx, regras); });
}

}  // namespace quiramo
