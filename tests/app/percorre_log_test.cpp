// O fim da leitura de um log, visto pela execução: um erro do sistema no meio dele não passa por
// um log lido até o fim nem por um log que diminuiu.

#include "app/percorre_log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/arquivos.h"
#include "support/erro_de_leitura.h"
#include "support/instalacao.h"
#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

using Fim = ResultadoExecucao::Fim;

TEST(PercorreRegistrosTeste, ErroDeLeituraNoMeioDoLogDizQueParouNele) {
  const teste::LeituraQueFalha falha;
  if (!falha.FimLegivel()) GTEST_SKIP() << "sem um arquivo que falhe no meio (/proc/self/mem)";
  teste::InstalacaoTeste inst;
  teste::ProgramaTeste t(inst);
  t.PreparaDia0914(inst, "lst/log_0914.txt");
  inst.CriaPasta("lst");
  t.AbreConvertido();
  // Dois registros inteiros e depois o erro, como num disco que falha no meio do log.
  t->log.ArqLogAtual = falha.Caminho();
  t->log.HandleArqLog = Arquivo::AbreLeitura(falha.Caminho(), Compartilhamento::Compartilhado);
  ASSERT_TRUE(t->log.HandleArqLog);
  ASSERT_TRUE(t->log.HandleArqLog->Posiciona(*falha.FimLegivel() - 2 * RegistroLog::kTamanho));

  int convertidos = 0;
  const ResultadoExecucao resultado =
      PercorreRegistros(t.Contexto(), 0, RegistroLog::kTamanho, t->atual.reg, [&] {
        ++convertidos;
        return true;
      });
  EXPECT_EQ(resultado.fim, Fim::ErroDeLeitura);
  EXPECT_FALSE(resultado.LidoAteOFim());
  EXPECT_FALSE(resultado.encolhido.has_value());
  EXPECT_EQ(resultado.lidos, 2);
  EXPECT_EQ(convertidos, 2);
}

}  // namespace
}  // namespace quiramo
