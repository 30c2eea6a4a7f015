#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "app/resultado_execucao.h"
#include "estado/contexto_pedido.h"
#include "estado/registro_corrente.h"
#include "logs/acesso_log.h"
#include "logs/log_encolhido.h"
#include "platform/arquivos.h"
#include "platform/leitor_registros.h"
#include "platform/medidor_progresso.h"
#include "platform/parada.h"

namespace quiramo {

// O que as execuções padrão e Stone fazem igual sobre um log já aberto.

// Abertura de terminal e inicialização nunca viram linha.
inline bool CodigoTrnDescartado(int cod_trn) {
  return cod_trn == 1 || cod_trn == 2;
}

// Um registro sem terminal ou de transação desconhecida não vai ao montador de linha.
inline bool RegistroViraLinha(const RegistroCorrente& atual) {
  return !atual.campos.terminal.empty() && atual.campos.nome_trn.str() != kNomeTrnNova;
}

// Por que RegistroViraLinha respondeu false.
inline MotivoDescarte MotivoNaoViraLinha(const RegistroCorrente& atual) {
  return atual.campos.terminal.empty() ? MotivoDescarte::TerminalVazio
                                       : MotivoDescarte::TransacaoNova;
}

// Anota em andamento.LogsLidos o log corrente, com os registros lidos (os de `resultado`) e as
// linhas que deram, quando a leitura dele acaba, por onde quer que acabe.
class AnotaLogLido {
 public:
  AnotaLogLido(AndamentoPedido& andamento, const LogCorrente& log,
               const ResultadoExecucao& resultado)
      : andamento_(andamento),
        log_(log),
        resultado_(resultado),
        linhas_antes_(andamento.LinhasGravadas) {}
  ~AnotaLogLido() {
    andamento_.LogsLidos.push_back(LogDoPedido{
        log_.ArqLogAtual, resultado_.lidos, andamento_.LinhasGravadas - linhas_antes_, {}});
  }
  AnotaLogLido(const AnotaLogLido&) = delete;
  AnotaLogLido& operator=(const AnotaLogLido&) = delete;

 private:
  AndamentoPedido& andamento_;
  const LogCorrente& log_;
  const ResultadoExecucao& resultado_;
  int linhas_antes_;
};

// Lê de c.log.HandleArqLog (o cabeçalho já lido, com `lidos_cabecalho` bytes) um registro por vez
// até o fim, copia cada registro inteiro para `corrente` e chama `converte`, que responde false
// quando a gravação da linha falhou: a leitura para ali. Um Ctrl+C também para a leitura, entre
// dois registros. `tamanho_log` é a base da fração lida que o medidor mostra. Um log que diminuiu
// durante a leitura termina em Encolheu, com os tamanhos.
template <typename Registro, typename Converte>
ResultadoExecucao PercorreRegistros(const ContextoPedido& c, std::uint64_t tamanho_log,
                                    std::size_t lidos_cabecalho, Registro& corrente,
                                    Converte converte) {
  LogCorrente& log = c.log;
  ResultadoExecucao resultado;
  resultado.fim = ResultadoExecucao::Fim::Convertido;
  MedidorLog medidor(c.servicos.progresso, tamanho_log, log.FaixaLog);
  const AnotaLogLido anota(c.andamento, log, resultado);
  const int linhas_antes = c.andamento.LinhasGravadas;
  medidor.Avanca(lidos_cabecalho);
  const std::uint64_t no_comeco = log.HandleArqLog->Tamanho().value_or(0);
  std::uint64_t lidos = lidos_cabecalho;
  // Um log vazio nem tem cabeçalho: não há registro a ler.
  if (lidos_cabecalho != 0) {
    // Um registro incompleto no fim é o que o servidor ainda está gravando: o leitor não o
    // entrega, e ele nem entra no registro corrente, onde seu cartão ficaria sem máscara.
    LeitorRegistros leitor(*log.HandleArqLog, Registro::kTamanho);
    for (;;) {
      if (ParadaPedida()) {
        resultado.fim = ResultadoExecucao::Fim::Parado;
        break;
      }
      const std::span<const std::uint8_t> lido = leitor.Proximo();
      if (lido.empty()) break;
      std::copy(lido.begin(), lido.end(), corrente.bytes.begin());
      medidor.Avanca(lido.size());
      ++resultado.lidos;
      if (!converte()) {
        resultado.fim = ResultadoExecucao::Fim::GravacaoFalhou;
        break;
      }
    }
    lidos += leitor.Lidos();
    resultado.sobra = leitor.Sobra();
    if (resultado.fim == ResultadoExecucao::Fim::Convertido &&
        leitor.Parou() == LeitorRegistros::Parada::ErroDeLeitura) {
      resultado.fim = ResultadoExecucao::Fim::ErroDeLeitura;
    }
  }
  resultado.aceitos = log.QtdeRegistros;
  resultado.linhas = c.andamento.LinhasGravadas - linhas_antes;
  // Um erro de leitura deixa menos bytes lidos que o tamanho do log, e não pode passar por um log
  // que diminuiu: quem chama diz o erro.
  if (resultado.fim == ResultadoExecucao::Fim::GravacaoFalhou ||
      resultado.fim == ResultadoExecucao::Fim::ErroDeLeitura) {
    return resultado;
  }
  // Uma parada pedida depois do último registro também para o pedido: o aviso de um log que
  // diminuiu viria depois do "interrompida a pedido".
  if (ParadaPedida()) resultado.fim = ResultadoExecucao::Fim::Parado;
  // O fim de um log que só cresceu é o registro incompleto que o servidor ainda grava; o de um
  // log que alguém cortou no meio da leitura deixa registros de fora, e isso não pode passar
  // calado por um dia completo.
  if (resultado.fim != ResultadoExecucao::Fim::Parado) {
    resultado.encolhido = ConfereLogEncolhido(log.ArqLogAtual, *log.HandleArqLog, no_comeco, lidos);
    resultado.fim = resultado.encolhido      ? ResultadoExecucao::Fim::Encolheu
                    : resultado.RendeuDois() ? ResultadoExecucao::Fim::Convertido
                                             : ResultadoExecucao::Fim::PoucosRegistros;
  }
  if (resultado.RendeuDois()) medidor.Completa();
  return resultado;
}

}  // namespace quiramo
