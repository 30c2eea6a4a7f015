// As tabelas de controles das janelas: cada controle tem a sua linha, uma vez só e na ordem
// da enumeração. Um controle sem linha nunca seria mostrado de novo depois de mudar.
#include <gtest/gtest.h>

#include <vector>

#include "apresentacao/controles.h"
#include "apresentacao/dialogo_campos_adicionais.h"
#include "apresentacao/dialogo_configuracao.h"
#include "apresentacao/janela_historico.h"
#include "apresentacao/janela_principal.h"
#include "apresentacao/seletor_pastas.h"

namespace quiramo::apresentacao {
namespace {

template <typename Controle>
std::vector<Controle> DoPrimeiroAo(Controle ultimo) {
  std::vector<Controle> todos;
  for (int i = 0; i <= static_cast<int>(ultimo); ++i) todos.push_back(static_cast<Controle>(i));
  return todos;
}

TEST(Controles, CadaJanelaTemUmaLinhaPorControle) {
  EXPECT_EQ(ControlesPrincipais(), DoPrimeiroAo(ControlePrincipal::Historico1));
  EXPECT_EQ(ControlesConfiguracao(), DoPrimeiroAo(ControleConfiguracao::BitBtn2));
  EXPECT_EQ(ControlesCampos(), DoPrimeiroAo(ControleCampos::BitBtn2));
  EXPECT_EQ(ControlesPastas(), DoPrimeiroAo(ControlePastas::bt_cancelar));
  EXPECT_EQ(ControlesHistorico(), DoPrimeiroAo(ControleHistorico::bt_encerra));
}

TEST(Controles, TextoDoMedidorComESemLegenda) {
  EXPECT_EQ(TextoDoMedidor(Medidor{}), "0%");
  EXPECT_EQ(TextoDoMedidor(Medidor{40, true, "14/09  log_0914.dat", ""}),
            "14/09  log_0914.dat  40%");
}

}  // namespace
}  // namespace quiramo::apresentacao
