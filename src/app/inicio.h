#pragma once

#include <string>

namespace quiramo {

struct Programa;
struct Sessao;

struct CaminhosInstalacao;

// A preparação que a criação da janela principal faz no início do programa, para as janelas e
// para a linha de comando: estado inicial, caminhos da instalação, lista de campos adicionais,
// configuração (quando é o caso), nome do cartão da rede 23, COMUNIC.cnf e tabela de BINs.
// Espera ctx.opcoes.linha lida dos parâmetros e usa a pasta atual do processo.
void FormCreate(Programa& ctx);

// O aviso de uma abertura fora de uma instalação: sem as pastas log e config ao lado da pasta do
// programa não há o que converter nem onde gravar a configuração, e a janela abriria como se
// tudo estivesse certo. Diz onde o programa procurou e como tem de ser instalado; vazio dentro
// de uma instalação.
std::string AvisoForaDaInstalacao(const CaminhosInstalacao& caminhos);

// Cada vez que a janela principal fica ativa.
void FormActivate(Sessao& sessao);

// A execução pela linha de comando (dois ou mais parâmetros), depois de FormCreate: lê os
// parâmetros, converte uma vez e devolve o código de saída do processo (codigos_saida.h).
int ExecutaLinhaComando(Programa& ctx);

}  // namespace quiramo
