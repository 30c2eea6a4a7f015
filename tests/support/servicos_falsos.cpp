#include "support/servicos_falsos.h"

namespace quiramo::teste {

ContextoTeste::ContextoTeste() : ctx(Servicos{mensagens, progresso, relogio, painel}) {}

ContextoTeste::ContextoTeste(const InstalacaoTeste& instalacao) : ContextoTeste() {
  DefineCaminhos(ctx, instalacao.PastaPrograma());
}

}  // namespace quiramo::teste
