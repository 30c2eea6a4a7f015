/*
 * Checks how ExtraiCnpj fills the CNPJ of the current record from the company's file, and how the
 * map CnpjPorEmpresa keeps the first answer for the rest of a request. CnpjDe sets the company
 * code, runs the extraction and returns the field as text, so the tests differ only in what the
 * files hold and when they are written.
 */
#include "logs/arquivo_empresa.h"

#include <gtest/gtest.h>

#include <string>

#include "support/instalacao.h"
#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

using teste::InstalacaoTeste;
using teste::ProgramaTeste;

class ExtraiCnpjTeste : public ::testing::Test {
 protected:
  std::string CnpjDe(const std::string& empresa) {
    t->atual.campos.empresa = empresa;
    ExtraiCnpj(t->ref, t->andamento.CnpjPorEmpresa, t->atual);
    return std::string(t->atual.campos.cnpj.str());
  }
  // Must stay declared before t, whose initializer takes it.
  InstalacaoTeste inst;
  ProgramaTeste t{inst};
};

TEST_F(ExtraiCnpjTeste, AparaEPreencheComZerosAte14) {
  inst.GravaEmpresa("00000001", "123");
  inst.GravaEmpresa("00000002", "123456789012345");
  // The leading NUL is trimmed before the cut to 14; otherwise the last 0 would be lost.
  inst.GravaEmpresa("00000003", std::string(1, '\0') + "11111111000100");
  inst.GravaEmpresa("00000004", "   ");
  EXPECT_EQ(CnpjDe("00000001"), "00000000000123");
  EXPECT_EQ(CnpjDe("00000002"), "12345678901234");
  EXPECT_EQ(CnpjDe("00000003"), "11111111000100");
  EXPECT_EQ(CnpjDe("00000004"), "");
}

TEST_F(ExtraiCnpjTeste, ArquivoCurtoOuVazioOuAusente) {
  // A file that ends inside the field still gives its digits, while 300 bytes end before the field
  // starts.
  inst.GravaArquivo("config/00000001.cnf", std::string(610, ' ') + "98765");
  inst.GravaArquivo("config/00000002.cnf", std::string(300, '9'));
  inst.GravaArquivo("config/00000003.cnf", "");
  EXPECT_EQ(CnpjDe("00000001"), "00000000098765");
  EXPECT_EQ(CnpjDe("00000002"), "");
  EXPECT_EQ(CnpjDe("00000003"), "");
  EXPECT_EQ(CnpjDe("00000009"), "");
}

TEST_F(ExtraiCnpjTeste, LeOArquivoDaEmpresaUmaVezPorPedido) {
  EXPECT_EQ(CnpjDe("00000001"), "");  // ainda não existe: guardado vazio
  inst.GravaEmpresa("00000001", "11111111000100");
  inst.GravaEmpresa("00000002", "22222222000100");
  EXPECT_EQ(CnpjDe("00000001"), "");
  EXPECT_EQ(CnpjDe("00000002"), "22222222000100");
  inst.GravaEmpresa("00000002", "33333333000100");
  EXPECT_EQ(CnpjDe("00000002"), "22222222000100");

  t->andamento.CnpjPorEmpresa.clear();  // um pedido novo
  EXPECT_EQ(CnpjDe("00000001"), "11111111000100");
  EXPECT_EQ(CnpjDe("00000002"), "33333333000100");
}

}  // namespace
}  // namespace quiramo
