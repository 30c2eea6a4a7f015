#include "support/servicos_falsos.h"

#include "logs/caminhos_instalacao.h"
#include "platform/caminhos.h"

namespace quiramo::teste {

ProgramaTeste::ProgramaTeste() : ctx(Servicos{mensagens, progresso, relogio, painel}) {}

ProgramaTeste::ProgramaTeste(const InstalacaoTeste& instalacao) : ProgramaTeste() {
  DefineCaminhos(ctx.ref, instalacao.PastaPrograma());
}

void ProgramaTeste::PreparaDia0914(const InstalacaoTeste& instalacao,
                                   const std::string& convertido) {
  EstadoExecucao& exec = ctx.exec;
  exec.MascaraLog = ctx.ref.caminhos.PastaLog + kSeparador + "log_0914.*";
  exec.LogNaPastaPrincipal = true;
  exec.DiaLog = "0914";
  exec.DataMovimento = "14/09/2026";
  exec.ArqConvertido = instalacao.Caminho(convertido);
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
