#pragma once

namespace quiramo {

// Ctrl+C, o pedido de término do sistema (SIGTERM) e o fechamento do terminal não derrubam uma
// conversão no meio: só marcam a parada, que a conversão vê entre dois registros, entre dois
// arquivos da busca e nas esperas entre as tentativas de abrir um log (Relogio::Espera volta
// antes), e atende apagando o seu temporário, de modo que o arquivo convertido anterior fica
// como estava. Um segundo sinal igual encerra o processo como de costume.

// Também uma abertura, leitura ou gravação presa (numa fila sem leitor, num dispositivo, numa
// pasta de rede lenta) volta assim que a parada é pedida, como uma falha que quem chamou
// distingue por ParadaPedida.

// Só a linha de comando instala: a janela trata o seu próprio fechamento.
void InstalaParadaPorSinal();
// Algum desses sinais chegou depois da instalação.
bool ParadaPedida();

// Uma gravação num pipe ou numa fila que ninguém mais lê (a saída de erro fechada por quem
// chamou, o leitor da fila de saída que saiu) volta como uma falha de gravação, em vez de
// terminar o processo no meio de um pedido.
void IgnoraPipeSemLeitor();

}  // namespace quiramo
