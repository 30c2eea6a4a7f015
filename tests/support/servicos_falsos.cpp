#include "support/servicos_falsos.h"

#include <stdexcept>

#include "logs/caminhos_instalacao.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"

namespace quiramo::teste {

// ctx is declared after the four fakes, so they already exist when it receives them.
ProgramaTeste::ProgramaTeste() : ctx(Servicos{mensagens, progresso, relogio, painel}) {}

ProgramaTeste::ProgramaTeste(const InstalacaoTeste& instalacao) : ProgramaTeste() {
  DefineCaminhos(ctx.ref, instalacao.PastaPrograma());
}

void ProgramaTeste::PreparaDia0914(const InstalacaoTeste& instalacao, const std::string& arquivo) {
  ctx.log.DiaLog = "0914";
  ctx.pedido.DataMovimento = Data{2026, 9, 14};
  ctx.andamento.ArqConvertido = instalacao.Caminho(arquivo);
}

void ProgramaTeste::AbreConvertido() {
  convertido.reset();
  // O que um teste anterior deixou no nome final não é deste: sem linhas, a conclusão não troca o
  // nome final, e FechaELeConvertido leria o arquivo de outro caso.
  ApagaArquivo(ctx.andamento.ArqConvertido);
  convertido.emplace(ctx.andamento.ArqConvertido, ctx.servicos.gravadores);
  if (convertido->Reserva() != ArquivoConvertido::ResultadoReserva::Reservado ||
      convertido->Cria() != ArquivoConvertido::ResultadoCriacao::Criado) {
    throw std::runtime_error("o arquivo convertido do teste n\xe3o abriu: " +
                             ctx.andamento.ArqConvertido);
  }
}

ContextoPedido ProgramaTeste::Contexto() {
  return ContextoDe(ctx, ctx.opcoes, convertido ? &*convertido : nullptr);
}

void ProgramaTeste::PreparaJanela0914(const InstalacaoTeste& instalacao) {
  instalacao.CriaPasta("saida");
  ctx.opcoes.config.PathArqDestino = instalacao.Caminho("saida");
  ctx.opcoes.config.IncluirSeparadores = true;
  ctx.sessao.DataAbertura = Data{2026, 9, 14};
  painel.data_abertura = Data{2026, 9, 14};
  painel.data_dia = Data{2026, 9, 14};
}

}  // namespace quiramo::teste
