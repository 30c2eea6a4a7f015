/*
 * Runs the standard conversion of one log: reads the settings that hold for the whole log, opens
 * it and passes each record through the same sequence. The card is rewritten inside the record
 * first; then come the transaction code test, the extension file, the decisions taken before the
 * line and the line itself. `atual` is reused from record to record, so what one record leaves
 * there has to be reset for the next. RegrasCartao lives as long as the run and carries the card
 * settings between records.
 */
#include "app/gera_txt.h"

#include <optional>
#include <span>
#include <string>
#include <utility>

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

// Quantos dígitos finais do cartão ficam claros na regra das redes 4 e 125; o motivo quando o
// valor não é número.
std::optional<std::string> LeBlocoFinal(const Referencias& ref, int& bloco_final) {
  // There are two different defaults: 0 when KavorLiberacao.ini does not exist, 4 when it exists
  // without the BlocoFinal key. Only a value that is present and not an integer yields an error
  // text; whether the number is usable is left to BlocoFinalValido.
  const std::string caminho = ref.caminhos.DirRaiz + CaminhoNativo("config\\KavorLiberacao.ini");
  bloco_final = kBlocoFinalSemArquivo;
  if (!ArquivoExiste(caminho)) return std::nullopt;
  bloco_final = kBlocoFinalSemChave;
  const auto texto = ArquivoIni::Carrega(caminho).Le("MascaraCartao", "BlocoFinal");
  if (!texto) return std::nullopt;
  const auto valor = ComoNumeroInteiro(*texto);
  if (!valor) return "Valor inv\xe1lido de BlocoFinal em [" + caminho + "].";
  bloco_final = *valor;
  return std::nullopt;
}

bool ClubCardLiberado(const Referencias& ref, RegrasCartao& regras) {
  // The installation is consulted at most once per RegrasCartao, and only when a record of network
  // 23 asks for it; later records reuse the stored answer.
  if (!regras.clubcard_liberado) regras.clubcard_liberado = LiberaMascaraClubCard(ref);
  return *regras.clubcard_liberado;
}

// O cartão sai do log embaralhado e é reescrito no próprio registro antes de qualquer
// decodificação, de modo que nenhum passo seguinte veja o número inteiro, a não ser onde a
// instalação o libera.
void ReescreveCartao(const Referencias& ref, RastroConversao* rastro, RegistroCorrente& atual,
                     RegrasCartao& regras) {
  AnotaPasso(rastro, "cart\xe3o");
  // A view over the record's own bytes, not a copy: the masking below changes what every later
  // step reads.
  const auto campo = atual.reg.Bytes().subspan(p::num_cartao, p::kTamNumCartao);
  const int rede = atual.reg.Byte(p::cod_rede);
  // Both conditions are needed. With a BlocoFinal that is not valid, networks 4 and 125 end up in
  // the common mask of the last branch.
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

std::optional<std::string> PreparaExecucaoPadrao(const Referencias& ref, LogCorrente& log,
                                                 RegrasCartao& regras) {
  // Starting from fresh rules drops the network 23 answer of an earlier run, so that the file is
  // consulted again.
  regras = RegrasCartao{};
  if (auto motivo = LeBlocoFinal(ref, regras.bloco_final)) return motivo;
  log.AumentaTamNomeProduto = LeAumentaTamNomeProduto(ref);
  ResolveExtensoesDoLog(log);
  PreparaColunasAdicionais(ref, log.ColunasAdicionaisDoLog);
  return std::nullopt;
}

bool ConverteRegistroPadrao(const ContextoPedido& c, RegistroCorrente& atual,
                            RegrasCartao& regras) {
  RastroConversao* rastro = c.rastro;
  if (rastro != nullptr) rastro->Registro();
  atual.modo_entrada = {};
  // The guards are named objects so that they last until the function returns, the call to
  // MontaLinha included; as unnamed temporaries they would end on their own line.
  const GuardaExtensoesDoRegistro guarda(atual.extensoes_lidas);
  const GuardaDecididoDoRegistro guarda_decidido(atual.decidido);
  // Cleared before the discard test, because a record dropped there never reaches
  // DefineExtensaoDoRegistro and would keep the name set for the previous one.
  atual.NomeArqExtensao.clear();
  ReescreveCartao(c.ref, rastro, atual, regras);
  if (CodigoTrnDescartado(atual.reg.Byte(p::cod_trn))) {
    AnotaDescarte(rastro, MotivoDescarte::AberturaOuInicializacao);
    // A discarded record still returns true: false is kept for a line that could not be written.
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

ResultadoExecucao Gera_txt(const ContextoPedido& c, RegistroCorrente& atual) {
  ResultadoExecucao resultado;
  RegrasCartao regras;
  // Checked before the log is opened, so that a bad setting ends the run with no record read.
  if (auto motivo = PreparaExecucaoPadrao(c.ref, c.log, regras)) {
    resultado.fim = ResultadoExecucao::Fim::ConfiguracaoInvalida;
    resultado.motivo = std::move(*motivo);
    return resultado;
  }
  c.log.QtdeRegistros = 0;
  const AberturaLog abertura = AbreArqDeLog(c.log, atual, c.servicos);
  if (abertura.situacao != AberturaLog::Situacao::Aberto) return resultado;
  // Created only once the log is open; it lives through the whole of PercorreRegistros below.
  const FechaLogAoSair fecha(c.log);

  // A size that cannot be obtained is passed on as 0. The lambda holds `regras` by reference,
  // which is what lets the network 23 answer survive from one record to the next.
  return PercorreRegistros(c, c.log.HandleArqLog->Tamanho().value_or(0), abertura.cabecalho,
                           atual.reg, [&] { return ConverteRegistroPadrao(c, atual, regras); });
}

}  // namespace quiramo
