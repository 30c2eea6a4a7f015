#include "app/gera_txt.h"

#include <optional>
#include <span>
#include <string>

#include "app/erro_conversao.h"
#include "app/percorre_log.h"
#include "decoding/cartao_log.h"
#include "decoding/extratores.h"
#include "decoding/formatacao.h"
#include "estado/contexto_pedido.h"
#include "estado/registro_corrente.h"
#include "extensoes/extensao_comum.h"
#include "extensoes/gera_txt_extensao.h"
#include "logs/acesso_log.h"
#include "output/linha_padrao.h"
#include "output/regras_linha.h"
#include "output/trata_arq_log.h"
#include "platform/arquivo_ini.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "platform/validadores.h"
#include "settings/dados_adicionais.h"
#include "settings/liberacao_cartao.h"

namespace quiramo {

namespace {

namespace p = padrao;

constexpr int kBlocoFinalSemArquivo = 0;
constexpr int kBlocoFinalSemChave = 4;
constexpr int kRedeClubCard = 23;

// Quantos dígitos finais do cartão ficam claros na regra das redes 4 e 125. Um valor
// que não é número abandona o pedido: converter com uma máscara que o usuário não escolheu
// poderia deixar números de cartão à mostra.
int LeBlocoFinal(const Referencias& ref) {
  const std::string caminho = ref.caminhos.DirRaiz + CaminhoNativo("config\\KavorLiberacao.ini");
  if (!ArquivoExiste(caminho)) return kBlocoFinalSemArquivo;
  const auto texto = ArquivoIni::Carrega(caminho).Le("MascaraCartao", "BlocoFinal");
  if (!texto) return kBlocoFinalSemChave;
  const auto valor = ComoNumeroInteiro(*texto);
  if (!valor) throw ErroConversao("Valor inv\xe1lido de BlocoFinal em [" + caminho + "].");
  return *valor;
}

bool ClubCardLiberado(const Referencias& ref, RegrasCartao& regras) {
  if (!regras.clubcard_liberado) regras.clubcard_liberado = LiberaMascaraClubCard(ref);
  return *regras.clubcard_liberado;
}

// O cartão sai do log embaralhado e é reescrito no próprio registro antes de qualquer
// decodificação, de modo que nenhum passo seguinte veja o número inteiro, a não ser onde a
// instalação o libera.
void ReescreveCartao(const Referencias& ref, RastroConversao* rastro, RegistroCorrente& atual,
                     RegrasCartao& regras) {
  AnotaPasso(rastro, "cart\xe3o");
  const auto campo = atual.reg.Bytes().subspan(p::num_cartao, p::kTamNumCartao);
  const int rede = atual.reg.Byte(p::cod_rede);
  if (BlocoFinalValido(regras.bloco_final) && (rede == 4 || rede == 125)) {
    Anota(rastro, [&] {
      return "rede " + std::to_string(rede) + " com BlocoFinal " +
             std::to_string(regras.bloco_final) +
             " em KavorLiberacao.ini: um cart\xe3o 407800 deixa claros os 6 primeiros e os " +
             std::to_string(regras.bloco_final) + " \xfaltimos d\xedgitos";
    });
    MascaraCartaoBlocoFinal(campo, ref.embaralhamento, regras.bloco_final);
  } else if (rede == kRedeClubCard && ClubCardLiberado(ref, regras)) {
    Anota(rastro, [] {
      return std::string("rede 23 liberada em KavorLiberacao.ini: o cart\xe3o fica claro");
    });
    DesembaralhaCartao(campo, ref.embaralhamento);
  } else {
    Anota(rastro, [] {
      return std::string("m\xe1scara comum: claros s\xf3 os 6 primeiros e os 4 \xfaltimos");
    });
    MascaraCartaoLog(campo, ref.embaralhamento);
  }
}

}  // namespace

RegrasCartao PreparaExecucaoPadrao(const Referencias& ref, LogCorrente& log) {
  RegrasCartao regras;
  regras.bloco_final = LeBlocoFinal(ref);
  log.AumentaTamNomeProduto = LeAumentaTamNomeProduto(ref);
  ResolveExtensoesDoLog(log);
  PreparaColunasAdicionais(ref, log.ColunasAdicionaisDoLog);
  return regras;
}

bool ConverteRegistroPadrao(const ContextoPedido& c, RegistroCorrente& atual,
                            RegrasCartao& regras) {
  RastroConversao* rastro = c.rastro;
  if (rastro != nullptr) rastro->Registro();
  atual.modo_entrada = {};
  const GuardaExtensoesDoRegistro guarda(atual.extensoes_lidas);
  const GuardaDecididoDoRegistro guarda_decidido(atual.decidido);
  atual.NomeArqExtensao.clear();
  ReescreveCartao(c.ref, rastro, atual, regras);
  if (CodigoTrnDescartado(atual.reg.Byte(p::cod_trn))) {
    AnotaDescarte(rastro, MotivoDescarte::AberturaOuInicializacao);
    return true;
  }
  AnotaPasso(rastro, "arquivo de extens\xe3o");
  DefineExtensaoDoRegistro(c.log, atual);
  Anota(rastro, [&] {
    return atual.NomeArqExtensao.empty()
               ? std::string("a rede do registro n\xe3o tem arquivo de extens\xe3o")
               : "[" + atual.NomeArqExtensao + "]";
  });
  DecideAntesDaLinha(c.opcoes, c.Registro(), atual);
  if (RegistroViraLinha(atual)) return MontaLinha(c, atual);
  AnotaDescarte(rastro, MotivoNaoViraLinha(atual));
  return true;
}

bool Gera_txt(const ContextoPedido& c, RegistroCorrente& atual) {
  RegrasCartao regras = PreparaExecucaoPadrao(c.ref, c.log);
  c.log.QtdeRegistros = 0;
  const std::optional<std::size_t> cabecalho = AbreArqDeLog(c.log, atual, c.servicos);
  if (!cabecalho) return false;
  const FechaLogAoSair fecha(c.log);

  return PercorreRegistros(c, c.log.HandleArqLog->Tamanho().value_or(0), *cabecalho, atual.reg,
                           [&] { return ConverteRegistroPadrao(c, atual, regras); });
}

}  // namespace quiramo
