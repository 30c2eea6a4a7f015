#pragma once

namespace quiramo {

// Ctrl+C, o pedido de término do sistema (SIGTERM) e o fechamento do terminal não derrubam uma
// conversão no meio: só marcam a parada, que a conversão vê entre dois registros, entre dois
// arquivos da busca e nas esperas entre as tentativas de abrir um log (Relogio::Espera volta
// antes), e atende apagando o seu temporário, de modo que o arquivo convertido anterior fica
// como estava. Um segundo sinal igual encerra o processo como de costume.

// Só a linha de comando instala: a janela trata o seu próprio fechamento.
void InstalaParadaPorSinal();
// Algum desses sinais chegou depois da instalação.
bool ParadaPedida();

}  // namespace quiramo
