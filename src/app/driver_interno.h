#pragma once

#include <string>

#include "app/desfecho_conversao.h"
#include "platform/medidor_progresso.h"

namespace quiramo {

struct EstadoExecucao;
struct OpcoesPedido;
struct Programa;
struct Servicos;

// Peças do condutor repartidas entre driver*.cpp.

// O começo de todo pedido da linha de comando: Empresa do "-e" (só um código de 8 caracteres) e
// o nome do arquivo convertido da posição 11.
void PrologoLinhaComando(OpcoesPedido& opcoes, EstadoExecucao& exec);
// Converte os logs do dia `mmdd`: a pasta principal e as pastas de empresa; `faixa` é a parte do
// medidor que cabe ao dia.
void ConverteDia(Programa& ctx, const std::string& mmdd, const FaixaProgresso& faixa = {});

// A execução padrão converte um log com esta extensão (em maiúsculas): DAT, ou um número de três
// dígitos até 800 que não seja o de um log de layout próprio (114, 194, 206, 265, 295).
bool LogPadraoConvertido(const std::string& extensao);

// Converte os logs do dia (parte do nome `parte_nome`) da pasta principal de log e depois das
// pastas de empresa (todas, ou só a de Empresa); `faixa` é a parte do medidor que cabe ao dia.
void ConvertePastasDoDia(Programa& ctx, const std::string& parte_nome, const FaixaProgresso& faixa);

// Um aviso por log que diminuiu enquanto era lido neste pedido (exec.LogsEncolhidos).
void AvisaLogsEncolhidos(const EstadoExecucao& exec, const Servicos& servicos);
// Depois desses avisos, num pedido que terminou em DesfechoConversao::LogEncolhido: o que houve
// com o arquivo convertido (o anterior ficou, ou um dispositivo já recebeu as linhas).
void AvisaArquivoDoLogEncolhido(const EstadoExecucao& exec, const Servicos& servicos);

// Uma gravação falhou no meio do pedido (o temporário já foi fechado e apagado, e o usuário
// avisado), ou o pedido foi interrompido: nenhum log a mais deve ser lido.
bool SaidaPerdida(const EstadoExecucao& exec);

// Algum log do pedido foi achado, na pasta principal ou numa pasta de empresa.
bool LogAchado(const EstadoExecucao& exec);

// Com alguma geração automática ligada (padrão ou Stone) o dia convertido é sempre o de hoje, o
// clique manual é recusado e o sucesso não é anunciado.
bool GeracaoAutomaticaLigada(const OpcoesPedido& opcoes);

// Esvazia o que um pedido anterior deixou como resultado (o arquivo convertido, as linhas, os logs
// lidos e os deixados de fora), antes de um pedido novo.
void LimpaResultadoDoPedido(EstadoExecucao& exec);

// Fecha o arquivo convertido e o põe no nome final; vazio, só o temporário some. Avisa o usuário
// conforme o pedido.
DesfechoConversao EtapaFinal(const OpcoesPedido& opcoes, EstadoExecucao& exec,
                             const Servicos& servicos, bool pedido_por_dia);
// Reserva o arquivo convertido para este pedido (nenhuma outra conversão grava o mesmo
// enquanto ele dura) e apaga os temporários que uma conversão morta deixou ao lado dele.
enum class Reserva { Reservado, Ocupado, Falhou };
Reserva ReservaArquivoConvertido(EstadoExecucao& exec);
// O fim de todo pedido, qualquer que seja o desfecho: nenhum temporário fica, e a reserva é
// solta.
void LiberaArquivoConvertido(EstadoExecucao& exec);
// Ctrl+C ou pedido de término: o temporário some, o arquivo anterior fica, o motivo na tela.
DesfechoConversao InterrompePedido(EstadoExecucao& exec, const Servicos& servicos);
// Um erro abandonou o pedido: o temporário some, o arquivo anterior fica, cursor normal e o
// motivo na tela.
DesfechoConversao AbandonaPedido(EstadoExecucao& exec, const Servicos& servicos,
                                 const std::string& motivo);

}  // namespace quiramo
