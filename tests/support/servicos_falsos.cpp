#include "support/servicos_falsos.h"

#include <stdexcept>

#include "logs/caminhos_instalacao.h"
#include "platform/caminhos.h"

namespace quiramo::teste {

ProgramaTeste::ProgramaTeste() : ctx(Servicos{mensagens, progresso, relogio, painel}) {}

ProgramaTeste::ProgramaTeste(const InstalacaoTeste& instalacao) : ProgramaTeste() {
  DefineCaminhos(ctx.ref, instalacao.PastaPrograma());
}

void ProgramaTeste::PreparaDia0914(const InstalacaoTeste& instalacao, const std::string& arquivo) {
  EstadoExecucao& exec = ctx.exec;
  exec.MascaraLog = ctx.ref.caminhos.PastaLog + kSeparador + "log_0914.*";
  exec.LogNaPastaPrincipal = true;
  exec.DiaLog = "0914";
  exec.DataMovimento = "14/09/2026";
  exec.ArqConvertido = instalacao.Caminho(arquivo);
}

void ProgramaTeste::AbreConvertido() {
  ctx.exec.Saida = nullptr;
  convertido.reset();
  convertido.emplace(ctx.exec.ArqConvertido, ctx.servicos.gravadores);
  if (convertido->Reserva() != ArquivoConvertido::ResultadoReserva::Reservado ||
      convertido->Cria() != ArquivoConvertido::ResultadoCriacao::Criado) {
    throw std::runtime_error("o arquivo convertido do teste n\xe3o abriu: " +
                             ctx.exec.ArqConvertido);
  }
  ctx.exec.Saida = &*convertido;
  ctx.exec.GravacaoFalhou = false;
}

void ProgramaTeste::PreparaJanela0914(const InstalacaoTeste& instalacao) {
  instalacao.CriaPasta("saida");
  ctx.opcoes.config.PathArqDestino = instalacao.Caminho("saida");
  ctx.opcoes.config.IncluirSeparadores = true;
  ctx.exec.DataAbertura = "14/09/2026";
  painel.data_abertura = Data{2026, 9, 14};
  painel.data_dia = Data{2026, 9, 14};
}

}  // namespace quiramo::teste
