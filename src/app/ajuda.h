#pragma once

#include <string>
#include <vector>

#include "platform/datas.h"

namespace quiramo {

// O que um usuário de terminal tenta primeiro: --help e --version, que respondem sem janela,
// sem instalação e sem tela; e --ontem, que dá aos scripts de agendamento o dia anterior sem
// depender do PowerShell nem do formato de data do sistema.

enum class PedidoAjuda { Nenhum, Ajuda, Versao, Ontem };

// Só um parâmetro, e exatamente "--help", "-h" ou "/?" (ajuda), "--version" (versão) ou "--ontem"
// (o dia anterior). Qualquer outro parâmetro único continua abrindo a janela. `parametros[0]` é
// o próprio programa.
PedidoAjuda PedidoDeAjuda(const std::vector<std::string>& parametros);

// Os textos, em Windows-1252, terminados em "\n".
std::string TextoAjuda();
std::string TextoVersao();
// O dia anterior a `hoje` como a posição 1 o pede, "MMDD" (o de 01/03/2028 é "0229").
std::string TextoOntem(const Data& hoje);
// O texto que responde a `pedido` (nunca Nenhum) no dia `hoje`.
std::string RespostaAjuda(PedidoAjuda pedido, const Data& hoje);
// Como converter pela linha de comando, com exemplos nas pastas deste sistema (no Windows, nenhuma
// com "/", que o cmd leria como chave): o que uma construção sem janelas, ou uma com janelas aberta
// sem tela, diz depois do motivo de não abrir a janela.
std::string TextoConverteSemJanela();

}  // namespace quiramo
