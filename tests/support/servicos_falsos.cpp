#include "support/servicos_falsos.h"

#include "logs/caminhos_instalacao.h"

namespace quiramo::teste {

ProgramaTeste::ProgramaTeste() : ctx(Servicos{mensagens, progresso, relogio, painel}) {}

ProgramaTeste::ProgramaTeste(const InstalacaoTeste& instalacao) : ProgramaTeste() {
  DefineCaminhos(ctx.ref, instalacao.PastaPrograma());
}

}  // namespace quiramo::teste
