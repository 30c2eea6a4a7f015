#include "app/gera_txt.h"

#include <optional>
#include <span>
#include <string>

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
#include "tables/extensao_comum.h"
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

bool ClubCardLiberado(Contexto& ctx, RegrasCartao& regras) {
  if (!regras.clubcard_liberado) regras.clubcard_liberado = LiberaMascaraClubCard(ctx);
  return *regras.clubcard_liberado;
}

// O cartão sai do log embaralhado e é reescrito no próprio registro antes de qualquer
// decodificação, de modo que nenhum passo seguinte veja o número inteiro, a não ser onde a
// instalação o libera.
void ReescreveCartao(Contexto& ctx, RegrasCartao& regras) {
  AnotaPasso(ctx.rastro, "cart\xe3o");
  const auto campo = ctx.reg.Bytes().subspan(p::num_cartao, p::kTamNumCartao);
  const int rede = ctx.reg.Byte(p::cod_rede);
  if (BlocoFinalValido(regras.bloco_final) && (rede == 4 || rede == 125)) {
    Anota(ctx.rastro, [&] {
      return "rede " + std::to_string(rede) + " com BlocoFinal " +
             std::to_string(regras.bloco_final) +
             " em KavorLiberacao.ini: um cart\xe3o 407800 deixa claros os 6 primeiros e os " +
             std::to_string(regras.bloco_final) + " \xfaltimos d\xedgitos";
    });
    MascaraCartaoBlocoFinal(campo, ctx.embaralhamento, regras.bloco_final);
  } else if (rede == kRedeClubCard && ClubCardLiberado(ctx, regras)) {
    Anota(ctx.rastro, [] {
      return std::string("rede 23 liberada em KavorLiberacao.ini: o cart\xe3o fica claro");
    });
    DesembaralhaCartao(campo, ctx.embaralhamento);
  } else {
    Anota(ctx.rastro, [] {
      return std::string("m\xe1scara comum: claros s\xf3 os 6 primeiros e os 4 \xfaltimos");
    });
    MascaraCartaoLog(campo, ctx.embaralhamento);
  }
}

}  // namespace

RegrasCartao PreparaExecucaoPadrao(Contexto& ctx) {
  RegrasCartao regras;
  regras.bloco_final = LeBlocoFinal(ctx);
  ctx.config.AumentaTamNomeProduto = LeAumentaTamNomeProduto(ctx);
  ResolveExtensoesDoLog(ctx.exec);
  return regras;
}

void ConverteRegistroPadrao(Contexto& ctx, RegrasCartao& regras) {
  if (ctx.rastro != nullptr) ctx.rastro->Registro();
  ctx.valores.Reinicia();
  const GuardaExtensoesDoRegistro guarda(ctx.extensoes_lidas);
  ctx.exec.NomeArqExtensao.clear();
  ctx.exec.ExtensaoAusente.clear();
  ReescreveCartao(ctx, regras);
  if (CodigoTrnDescartado(ctx.reg.Byte(p::cod_trn))) {
    AnotaDescarte(ctx.rastro, MotivoDescarte::AberturaOuInicializacao);
    return;
  }
  AnotaPasso(ctx.rastro, "arquivo de extens\xe3o");
  DefineExtensaoDoRegistro(ctx);
  Anota(ctx.rastro, [&] {
    return ctx.exec.NomeArqExtensao.empty()
               ? std::string("a rede do registro n\xe3o tem arquivo de extens\xe3o")
               : "[" + ctx.exec.NomeArqExtensao + "]";
  });
  AnotaPasso(ctx.rastro, "terminal");
  ExtraiTerminal(ctx);
  AnotaPasso(ctx.rastro, "nome da transa\xe7\xe3o");
  TrataTransacao(ctx);
  AnotaPasso(ctx.rastro, "status");
  TrataStatus(ctx);
  if (RegistroViraLinha(ctx)) {
    MontaLinha(ctx);
  } else {
    AnotaDescarte(ctx.rastro, MotivoNaoViraLinha(ctx));
  }
}

bool Gera_txt(Contexto& ctx) {
  RegrasCartao regras = PreparaExecucaoPadrao(ctx);
  auto& exec = ctx.exec;
  exec.QtdeRegistros = 0;
  if (!AbreArqDeLog(ctx)) return false;
  const FechaLogAoSair fecha(ctx);

  return PercorreRegistros(ctx, exec.HandleArqLog->Tamanho().value_or(0), ctx.reg,
                           [&] { ConverteRegistroPadrao(ctx, regras); });
}

}  // namespace quiramo
