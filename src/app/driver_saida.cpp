// A vida do arquivo convertido vista do condutor: a reserva e a criação no começo do pedido, a
// etapa final, e o que o usuário ouve de cada desfecho. Quem cuida dos arquivos em si (a trava,
// o temporário, a troca pelo nome final) é o ArquivoConvertido (output/arquivo_convertido).

#include <string>

#include "app/arquivo_anterior.h"
#include "app/driver.h"
#include "app/driver_interno.h"
#include "estado/contexto_pedido.h"
#include "output/arquivo_convertido.h"
#include "platform/arquivos.h"
#include "platform/parada.h"

namespace quiramo {

namespace {

using Conclusao = ArquivoConvertido::ResultadoConclusao;

bool IniciadoSemParametros(const OpcoesPedido& opcoes) {
  return opcoes.linha.sem_parametros;
}

// Só uma conversão pela janela, num programa aberto sem parâmetro nenhum, fala do resultado. Um
// dia sem log nenhum não é uma falha de gravação: quem o diz é o "Não existe a data selecionada"
// do okClick, com as pastas procuradas.
void AvisaResultadoNaJanela(const ContextoPedido& c, bool vazio, bool pedido_por_dia) {
  if (!IniciadoSemParametros(c.opcoes)) return;
  const std::string& convertido = c.andamento.ArqConvertido;
  if (vazio && c.andamento.LogAchado) {
    c.servicos.Mostra(IconeMensagem::Erro, "N\xe3o foi poss\xedvel gerar [" + convertido + "].");
    if (pedido_por_dia) limpa_campos(c.servicos);
  } else if (!vazio && !GeracaoAutomaticaLigada(c.opcoes)) {
    c.servicos.Mostra(IconeMensagem::Informacao,
                      "Arquivo [" + convertido + "] gerado com sucesso.");
    limpa_campos(c.servicos);
  }
}

}  // namespace

bool cria_arquivo_convertido(ArquivoConvertido& convertido, const Servicos& servicos) {
  switch (convertido.Cria()) {
    case ArquivoConvertido::ResultadoCriacao::Criado:
      return true;
    case ArquivoConvertido::ResultadoCriacao::DispositivoNaoAbre:
      // Uma fila sem leitor que a parada tirou da espera: quem atende a parada é que fala.
      if (ParadaPedida()) return false;
      convertido.Abandona();
      servicos.Mostra(IconeMensagem::Erro,
                      "Problemas ao acessar o arquivo [" + convertido.Caminho() + "].");
      return false;
    case ArquivoConvertido::ResultadoCriacao::NaoCriado:
      break;
  }
  return false;
}

DesfechoConversao FalhaDeGravacao(const AndamentoPedido& andamento, const Servicos& servicos) {
  const std::string& convertido = andamento.ArqConvertido;
  servicos.Mostra(
      IconeMensagem::Erro,
      ComArquivoAnterior("Problemas ao gravar no arquivo [" + convertido + "].", convertido));
  return DesfechoConversao::ArquivoNaoGravado;
}

DesfechoConversao EtapaFinal(const ContextoPedido& c, ArquivoConvertido& convertido,
                             bool pedido_por_dia) {
  // Um log cortado no meio da leitura deixou registros de fora: como em todo desfecho que não é
  // o de sucesso, o que foi lido não toma o lugar do arquivo anterior.
  const Conclusao conclusao = convertido.Conclui(!c.andamento.LogsEncolhidos.empty());
  // A reserva já saiu: as caixas abaixo podem esperar o usuário por horas, e uma conversão
  // agendada do mesmo arquivo não é recusada enquanto isso.
  switch (conclusao) {
    case Conclusao::Falhou:
      // A última gravação, presa numa fila, pode ter desistido por um Ctrl+C.
      return ParadaPedida() ? InterrompePedido(c, convertido)
                            : FalhaDeGravacao(c.andamento, c.servicos);
    case Conclusao::Descartado:
      return DesfechoConversao::LogEncolhido;
    case Conclusao::Vazio:
    case Conclusao::NoLugar:
      break;
  }
  // Um pedido sem linhas não trocou nada: o arquivo que já estava no nome final (o de um pedido
  // anterior, que o importador pode ainda não ter lido) não é deste pedido.
  const bool vazio = conclusao == Conclusao::Vazio;
  AvisaResultadoNaJanela(c, vazio, pedido_por_dia);
  return vazio ? DesfechoConversao::NadaGravado : DesfechoConversao::ArquivoGravado;
}

void AvisaArquivoDoLogEncolhido(const AndamentoPedido& andamento, const Servicos& servicos) {
  const std::string& convertido = andamento.ArqConvertido;
  if (EntradaEspecial(convertido)) {
    servicos.Mostra(IconeMensagem::Erro,
                    "As linhas do que p\xf4"
                    "de ser lido j\xe1 foram para [" +
                        convertido + "].");
    return;
  }
  servicos.Mostra(IconeMensagem::Erro, ComArquivoAnterior("O que p\xf4"
                                                          "de ser lido foi descartado.",
                                                          convertido));
}

DesfechoConversao AbandonaPedido(const ContextoPedido& c, ArquivoConvertido& convertido,
                                 const std::string& motivo) {
  c.log.HandleArqLog.reset();
  convertido.Abandona();
  c.servicos.painel.CursorEspera(false);
  c.servicos.Mostra(IconeMensagem::Erro, ComArquivoAnterior("Convers\xe3o interrompida: " + motivo,
                                                            c.andamento.ArqConvertido));
  return DesfechoConversao::Abandonado;
}

DesfechoConversao InterrompePedido(const ContextoPedido& c, ArquivoConvertido& convertido) {
  c.log.HandleArqLog.reset();
  convertido.Abandona();
  c.servicos.painel.CursorEspera(false);
  c.servicos.Mostra(IconeMensagem::Erro,
                    "Convers\xe3o interrompida a pedido (Ctrl+C ou t\xe9rmino): o "
                    "arquivo [" +
                        c.andamento.ArqConvertido + "] ficou como estava.");
  return DesfechoConversao::Interrompido;
}

}  // namespace quiramo
