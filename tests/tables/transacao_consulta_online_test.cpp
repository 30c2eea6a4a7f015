#include <gtest/gtest.h>

#include <cstdint>

#include "app/programa.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"
#include "tables/transacao.h"

namespace quiramo {
namespace {

using teste::ProgramaTeste;
using teste::RegistroPadrao;

// O código 21 só vira consulta on-line com status 4 e uma resposta que não seja de recusa da
// rede. A resposta é a de 3 caracteres da coluna do arquivo ("00" no registro vira "000").
TEST(EhConsultaOnline, PorStatusRespostaERede) {
  struct Caso {
    std::uint8_t status;
    const char* resposta;
    std::uint8_t rede;
    bool consulta;
  };
  const Caso casos[] = {
      {4, "00", 7, false},    {4, "05", 7, true},   {4, "11", 4, false}, {4, "11", 7, true},
      {4, "99", 169, false},  {4, "99", 4, true},   {2, "05", 7, false}, {4, "05", 169, true},
      {4, "000", 125, false}, {4, "00", 125, true},
  };
  ProgramaTeste t;
  for (const Caso& caso : casos) {
    t->atual.reg = RegistroPadrao()
                       .cod_trn(21)
                       .cod_status(caso.status)
                       .cod_resposta(caso.resposta)
                       .cod_rede(caso.rede);
    EXPECT_EQ(EhConsultaOnline(t->atual), caso.consulta)
        << int{caso.status} << " " << caso.resposta << " " << int{caso.rede};
    TrataTransacao(t.Registro(), t->atual);
    EXPECT_EQ(t->atual.campos.nome_trn, caso.consulta ? "CNSONLINE" : "TRN NOVA");
  }
}

}  // namespace
}  // namespace quiramo
