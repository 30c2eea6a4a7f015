/*
 * Runs the conversion of one log in the Stone layout, with the same outline as the standard one
 * but no card rules to load and no extension file. Each record has its card masked in place, then
 * its terminal, transaction name and status extracted; those three results are stored for the line
 * builder before it is decided whether the record becomes a line.
 */
#include "app/gera_txt_stone.h"

#include <string>

#include "app/percorre_log.h"
#include "decoding/cartao_log.h"
#include "decoding/extratores.h"
#include "estado/contexto_pedido.h"
#include "estado/registro_corrente.h"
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
  // The copies count as valid only if `guardando` is on at this point; otherwise they are filled
  // in but marked as not usable.
  d.vale = d.guardando;
}

}  // namespace

bool ConverteRegistroStone(const ContextoPedido& c, RegistroCorrente& atual) {
  RastroConversao* rastro = c.rastro;
  if (rastro != nullptr) rastro->Registro();
  atual.modo_entrada = {};
  const GuardaDecididoDoRegistro guarda_decidido(atual.decidido);
  AnotaPasso(rastro, "cart\xe3o");
  Anota(rastro,
        [] { return std::string("Stone: claros s\xf3 os 6 primeiros e os 4 \xfaltimos, sempre"); });
  // Os cartões Stone saem sempre mascarados: não há rede que os libere.
  MascaraCartaoLog(atual.reg_stone.Bytes().subspan(s::st_cartao, s::kTamCartao),
                   c.ref.embaralhamento);
  // The code is read as 16 bits here, against a single byte in the standard layout.
  if (CodigoTrnDescartado(atual.reg_stone.U16(s::st_cod_trn))) {
    AnotaDescarte(rastro, MotivoDescarte::AberturaOuInicializacao);
    return true;
  }
  AnotaPasso(rastro, "terminal");
  ExtraiTerminal(c.opcoes, atual);
  AnotaPasso(rastro, "nome da transa\xe7\xe3o");
  ExtraiNomeTrnStone(rastro, atual);
  AnotaPasso(rastro, "status");
  TrataStatusStone(rastro, atual);
  // Must come after the three extractions, whose results it copies, and before MontaLinhaStone,
  // which reuses them.
  GuardaDecididoStone(atual);
  if (RegistroViraLinha(atual)) return MontaLinhaStone(c, atual);
  AnotaDescarte(rastro, MotivoNaoViraLinha(atual));
  return true;
}

void PreparaExecucaoStone(const Referencias& ref, LogCorrente& log) {
  // Quem alarga a coluna do produto espera vê-la larga também no arquivo Stone, mesmo quando
  // nenhuma conversão padrão rodou antes neste processo.
  log.AumentaTamNomeProduto = LeAumentaTamNomeProduto(ref);
}

ResultadoExecucao Gera_txt_Stone(const ContextoPedido& c, RegistroCorrente& atual) {
  PreparaExecucaoStone(c.ref, c.log);
  c.log.QtdeRegistros = 0;
  const AberturaLog abertura = AbreArqDeLogStone(c.log, atual);
  // An opening error is reported apart from the other reasons for not opening, which all become
  // NaoAbriu.
  if (abertura.situacao != AberturaLog::Situacao::Aberto) {
    ResultadoExecucao resultado;
    resultado.fim = abertura.situacao == AberturaLog::Situacao::ErroNaAbertura
                        ? ResultadoExecucao::Fim::ErroNaAbertura
                        : ResultadoExecucao::Fim::NaoAbriu;
    return resultado;
  }
  const FechaLogAoSair fecha(c.log);

  return PercorreRegistros(c, c.log.TamArqLog, abertura.cabecalho, atual.reg_stone,
                           [&] { return ConverteRegistroStone(c, atual); });
}

}  // namespace quiramo
