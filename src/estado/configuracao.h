#pragma once

#include <string>

namespace quiramo {

// As escolhas do usuário lidas de Configuracao.ini, seção [Configuracao] (e, na linha de comando,
// dos parâmetros). Cada campo diz o que significa, a chave de onde vem e o valor quando a chave
// falta; a tabela das chaves (settings/chaves_configuracao) diz como cada uma é lida e gravada.
// Uma chave de liga e desliga só liga com o texto exato "1". Sem o arquivo, só a pasta de saída
// (a pasta "lst" da raiz), os separadores e o desprezo dos inválidos mudam (ligados). O programa
// começa com as chaves de liga e desliga, os agendamentos e o modo Stone desligados, e os textos
// vazios.
struct Configuracao {
  // PathArqDestino: a pasta do arquivo convertido, como foi digitada (nunca cortada). Faltando, o
  // texto vazio, que o pedido recusa.
  std::string PathArqDestino;
  // IncluirSeparadores: a linha com separadores ("; " entre as colunas, textos entre aspas); sem
  // ela, colunas de largura fixa. Faltando, desligada.
  bool IncluirSeparadores = false;
  // Empresa: só os registros desta empresa (até 8 caracteres; completada com zeros à esquerda no
  // filtro da saída); vazia, todas. Faltando, vazia.
  std::string Empresa;
  // IncluirAnoLancamento: a data da linha com o ano ("DD/MM/AAAA"). Faltando, desligada.
  bool IncluirAnoLancamento = false;
  // DesprezaRegInvalido: um registro de empresa, NSU ou documento inválido não vira linha.
  // Faltando, desligada.
  bool DesprezaRegInvalido = false;
  // DataRedeLocal: 0 a data local na linha, 1 a data da rede (só na rede 5). Faltando, 0.
  int DataRedeLocal = 0;
  // IncluirRedeAutoriz: a coluna da rede autorizadora com o nome dela. Faltando, desligada.
  bool IncluirRedeAutoriz = false;
  // IncluirCNPJ: a coluna do CNPJ da empresa, lido do arquivo dela. Faltando, desligada.
  bool IncluirCNPJ = false;
  // Nsu_host_tam12: o NSU do autorizador com 12 posições na largura fixa (senão 9). Faltando,
  // desligada.
  bool Nsu_host_tam12 = false;
  // GerarAutomaticamente: a conversão padrão de hoje roda sozinha no HorarioAutomatico; desligada,
  // a chave sai do arquivo. Faltando, desligada.
  bool GerarAutomaticamente = false;
  // HorarioAutomatico (ou HorarioAutomaticoStone, lido depois e que prevalece): o horário
  // "HH:MM:SS" das gerações automáticas, um só para as duas, lido só com a geração dele ligada.
  // Faltando, vazio: a geração nunca roda.
  std::string HorarioAutomatico;
  // GerarAutomaticamenteStone: a conversão Stone de hoje roda sozinha no horário; com as duas
  // ligadas, a padrão e depois a Stone. Desligada, sai do arquivo. Faltando, desligada.
  bool GerarAutomaticamenteStone = false;
  // Rede_Especifica: a extensão dos logs da rede específica ("265", a Stone), que liga ModoStone;
  // vazia, ModoStone desligado e o texto anterior fica. Faltando, como vazia.
  std::string Rede_Especifica;
  // Sem chave: o modo Stone (só os logs "log_MMDD." + Rede_Especifica, no layout Stone), ligado
  // por um Rede_Especifica não vazio e, pelo diálogo, pela geração automática escolhida.
  bool ModoStone = false;
};

}  // namespace quiramo
