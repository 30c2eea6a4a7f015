#pragma once

#include <string>
#include <vector>

namespace quiramo {

// O que um usuário de terminal tenta primeiro: --help e --version, que respondem sem janela,
// sem instalação e sem tela.

enum class PedidoAjuda { Nenhum, Ajuda, Versao };

// Só um parâmetro, e exatamente "--help", "-h" ou "/?" (ajuda) ou "--version" (versão). Qualquer
// outro parâmetro único continua abrindo a janela. `parametros[0]` é o próprio programa.
PedidoAjuda PedidoDeAjuda(const std::vector<std::string>& parametros);

// Os textos, em Windows-1252, terminados em "\n".
std::string TextoAjuda();
std::string TextoVersao();
// Como converter pela linha de comando, com exemplos: o que uma construção sem janelas, ou uma
// com janelas aberta sem tela, diz depois do motivo de não abrir a janela.
std::string TextoConverteSemJanela();

}  // namespace quiramo
