#pragma once

#include <string>

namespace quiramo {

struct Contexto;

// O condutor da conversão: transforma um pedido (um dia ou um período) num arquivo convertido.
// As janelas e a linha de comando chamam estas rotinas; o que elas fazem na janela passa por
// ctx.servicos.painel e ctx.servicos.progresso.

// O botão "Gera Arquivo" (também chamado pelo relógio).
void okClick(Contexto& ctx);
// O relógio de um segundo.
void Timer1Timer(Contexto& ctx);
// O condutor propriamente dito.
void providencia_conversao(Contexto& ctx);
bool cria_arquivo_convertido(Contexto& ctx);
void GeraArquivo(Contexto& ctx);
void GeraArquivoStone(Contexto& ctx);
// Zera o medidor e o desabilita.
void limpa_campos(Contexto& ctx);
// O primeiro parâmetro (posições 0 a 100, até o primeiro vazio) com mais de dois caracteres que
// começa por `prefixo`, sem o prefixo; vazio quando não há.
std::string ParametroComPrefixo(const Contexto& ctx, const std::string& prefixo);

}  // namespace quiramo
