#pragma once

namespace quiramo {

// Como terminou um pedido de conversão; a linha de comando o traduz no código de saída.
enum class DesfechoConversao {
  ArquivoGravado,  // um arquivo convertido não vazio ficou gravado
  // Nos desfechos abaixo o temporário foi apagado e o nome final ficou como estava.
  NadaGravado,        // nenhuma linha
  ArquivoNaoGravado,  // o arquivo convertido não pôde ser criado, ou uma gravação falhou
  Abandonado,         // um erro abandonou o pedido
  // O arquivo convertido foi recusado antes de qualquer gravação (pasta de saída vazia, ou
  // caminho sobre um arquivo da instalação); diz de onde veio o que estava errado.
  DestinoInvalidoLinhaComando,
  DestinoInvalidoConfiguracao,
  DestinoOcupado,  // outra conversão está gravando o mesmo arquivo convertido
  Interrompido,    // Ctrl+C ou pedido de término; o arquivo anterior ficou como estava
  // Um log diminuiu enquanto era lido (AndamentoPedido::LogsEncolhidos): o que foi lido não toma o
  // lugar do arquivo anterior (um dispositivo ou uma fila no nome final já recebeu as linhas).
  LogEncolhido,
};

}  // namespace quiramo
