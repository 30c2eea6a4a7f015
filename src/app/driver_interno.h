#pragma once

#include <optional>
#include <string>

#include "app/desfecho_conversao.h"
#include "platform/medidor_progresso.h"

namespace quiramo {

class ArquivoConvertido;
struct AndamentoPedido;
struct ContextoPedido;
struct OpcoesPedido;
struct RegistroCorrente;
struct Servicos;

// Peças do condutor repartidas entre driver*.cpp. Cada uma recebe o pedido em curso
// (ContextoPedido: as opções fixas dele, o que ele acumula, o log corrente e por onde as linhas
// saem) e o registro corrente.

// Por que o condutor parou de ler logs antes do fim do pedido.
struct FimAntecipado {
  enum class Motivo {
    Parada,          // Ctrl+C ou término pedido
    GravacaoFalhou,  // o arquivo convertido já foi abandonado: nenhuma linha a mais tem onde ficar
    Abandono,        // um log achado que não abre, uma configuração que não deixa converter
  };
  Motivo motivo;
  std::string texto;  // no Abandono, o motivo que o usuário ouve
};
// O que cada passo da busca responde: vazio quando o pedido segue.
using FimDaBusca = std::optional<FimAntecipado>;

// Converte os logs do dia `mmdd`: a pasta principal e as pastas de empresa; `faixa` é a parte do
// medidor que cabe ao dia.
FimDaBusca ConverteDia(const ContextoPedido& c, RegistroCorrente& atual, const std::string& mmdd,
                       const FaixaProgresso& faixa = {});

// A execução padrão converte um log com esta extensão (em maiúsculas): DAT, ou um número de três
// dígitos até 800 que não seja o de um log de layout próprio (114, 194, 206, 265, 295).
bool LogPadraoConvertido(const std::string& extensao);

// Um aviso por log que diminuiu enquanto era lido neste pedido (andamento.LogsEncolhidos).
void AvisaLogsEncolhidos(const AndamentoPedido& andamento, const Servicos& servicos);
// Depois desses avisos, num pedido que terminou em DesfechoConversao::LogEncolhido: o que houve
// com o arquivo convertido (o anterior ficou, ou um dispositivo já recebeu as linhas).
void AvisaArquivoDoLogEncolhido(const AndamentoPedido& andamento, const Servicos& servicos);

// Com alguma geração automática ligada (padrão ou Stone) o dia convertido é sempre o de hoje, o
// clique manual é recusado e o sucesso não é anunciado.
bool GeracaoAutomaticaLigada(const OpcoesPedido& opcoes);

// Esvazia o que um pedido anterior deixou (o arquivo convertido, as linhas, os logs lidos, achados
// e deixados de fora, os CNPJs lidos), antes de um pedido novo.
void LimpaResultadoDoPedido(AndamentoPedido& andamento);

// Cria o arquivo convertido já reservado (o temporário, ou o dispositivo no nome final); false
// quando não pôde, com o aviso de um dispositivo que não abre. Nos dois casos quem chama diz que
// nada foi gerado.
bool cria_arquivo_convertido(ArquivoConvertido& convertido, const Servicos& servicos);
// Conclui o arquivo convertido: o põe no nome final; vazio (ou depois de um log que diminuiu), só
// o temporário some. A reserva sai antes de qualquer caixa; avisa o usuário conforme o pedido.
DesfechoConversao EtapaFinal(const ContextoPedido& c, ArquivoConvertido& convertido,
                             bool pedido_por_dia);
// Uma gravação falhou (o arquivo já foi abandonado): a caixa que diz o que ficou no nome final.
DesfechoConversao FalhaDeGravacao(const AndamentoPedido& andamento, const Servicos& servicos);
// Ctrl+C ou pedido de término: o temporário some, o arquivo anterior fica, o motivo na tela.
DesfechoConversao InterrompePedido(const ContextoPedido& c, ArquivoConvertido& convertido);
// Um erro abandonou o pedido: o temporário some, o arquivo anterior fica, cursor normal e o
// motivo na tela.
DesfechoConversao AbandonaPedido(const ContextoPedido& c, ArquivoConvertido& convertido,
                                 const std::string& motivo);

}  // namespace quiramo
