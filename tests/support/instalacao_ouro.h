#pragma once

#include "support/instalacao.h"

namespace quiramo::teste {

// Uma instalação fixa, a mesma em toda máquina e em todo ano, que passa por todos os leitores do
// programa: logs padrão do dia e numerados, log Stone, pastas de empresa, arquivos de extensão de
// todas as redes que os têm, arquivos de empresa com CNPJ, COMUNIC.cnf, a tabela de BINs de
// RELKAVOR.INI, CSU.INI, CLUBCARD.INI e KavorLiberacao.ini. Os logs são dos dias 0914 a 0916 e
// têm a data de modificação fixa em 2025, de modo que o ano das linhas não depende de hoje.
//
// Converte.ini e Configuracao.ini ficam de fora: cada pedido do teste de ouro grava os seus.
void PreencheInstalacaoOuro(const InstalacaoTeste& instalacao);

// Os textos de Converte.ini (todas as colunas adicionais) e de Configuracao.ini (com a saída em
// `pasta_destino`) que o teste de ouro usa. A configuração deixa o ano fora das linhas: no modo
// configuração ele é o do ano corrente.
std::string ConverteIniOuro();
std::string ConfiguracaoIniOuro(const std::string& pasta_destino);

}  // namespace quiramo::teste
