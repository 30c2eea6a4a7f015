#pragma once

#include <optional>

namespace quiramo {

struct EstadoExecucao;
struct OpcoesPedido;
struct Programa;
struct Referencias;

// A execução padrão sobre um log.

// true quando o log abriu e ao menos dois registros foram aceitos.
bool Gera_txt(Programa& ctx);

// As decisões sobre o cartão que valem para o log inteiro.
struct RegrasCartao {
  int bloco_final = 0;
  std::optional<bool> clubcard_liberado;  // lido de KavorLiberacao.ini no primeiro registro 23
};

// O que a execução lê da instalação antes do primeiro registro: BlocoFinal,
// AumentaTamNomeProduto e os arquivos de extensão do dia na pasta do log (ResolveExtensoesDoLog).
// Um BlocoFinal que não é número abandona o pedido (ErroConversao).
RegrasCartao PreparaExecucaoPadrao(const Referencias& ref, OpcoesPedido& opcoes,
                                   EstadoExecucao& exec);
// Um registro padrão já lido em ctx.reg, do cartão à linha: é o passo de cada registro da
// execução, que o inspetor de registros também chama; false quando a gravação da linha falhou.
bool ConverteRegistroPadrao(Programa& ctx, RegrasCartao& regras);

}  // namespace quiramo
