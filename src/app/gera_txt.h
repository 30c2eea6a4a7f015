#pragma once

#include <optional>
#include <string>

#include "app/resultado_execucao.h"

namespace quiramo {

struct ContextoPedido;
struct LogCorrente;
struct Referencias;
struct RegistroCorrente;

// A execução padrão sobre o log corrente (c.log.ArqLogAtual), registro a registro em `atual`.

// Como terminou, com as contas: Convertido quando o log abriu, foi lido até o fim e ao menos dois
// registros foram aceitos. Não fala com o usuário.
ResultadoExecucao Gera_txt(const ContextoPedido& c, RegistroCorrente& atual);

// As decisões sobre o cartão que valem para o log inteiro.
struct RegrasCartao {
  int bloco_final = 0;
  std::optional<bool> clubcard_liberado;  // lido de KavorLiberacao.ini no primeiro registro 23
};

// O que a execução lê da instalação antes do primeiro registro: BlocoFinal (em `regras`),
// AumentaTamNomeProduto (em log), os arquivos de extensão do dia na pasta do log
// (ResolveExtensoesDoLog) e as colunas adicionais. Um BlocoFinal que não é número não deixa
// converter: converter com uma máscara que o usuário não escolheu poderia deixar números de
// cartão à mostra. Devolve então o motivo, e nada mais é preparado.
std::optional<std::string> PreparaExecucaoPadrao(const Referencias& ref, LogCorrente& log,
                                                 RegrasCartao& regras);
// Um registro padrão já lido em atual.reg, do cartão à linha: é o passo de cada registro da
// execução, que o inspetor de registros também chama; false quando a gravação da linha falhou.
bool ConverteRegistroPadrao(const ContextoPedido& c, RegistroCorrente& atual, RegrasCartao& regras);

}  // namespace quiramo
