// O quiramo.exe como o Windows o chama: parâmetros em UTF-16 e mensagens redirecionadas.

#include <gtest/gtest.h>

#include <direct.h>

#include <filesystem>
#include <string>

#include "../app/apoio_app.h"
#include "app/codigos_saida.h"
#include "platform/arquivos.h"

namespace quiramo::teste {
namespace {

std::wstring Largo(const std::string& ascii) {
  return std::wstring(ascii.begin(), ascii.end());
}

class WindowsExecutavelTeste : public ::testing::Test {
 protected:
  WindowsExecutavelTeste() {
    inst.CriaPasta("saida");
    inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  }
  InstalacaoTeste inst;
};

// "Ω" não existe em Windows-1252: o argv do C o traria como "O", que é outra pasta, e existe.
TEST_F(WindowsExecutavelTeste, ParametroSemFormaEmWindows1252EhRecusado) {
  inst.CriaPasta("saida/O");
  const ExecucaoQuiramo r =
      ExecutaQuiramoW(inst.PastaPrograma(),
                      {L"-d0914", L"-d" + Largo(inst.Caminho("saida")) + L"\\\u03a9", L"-xs"});
  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(r.codigo, kSaidaLinhaComandoInvalida) << r.erro;
  EXPECT_NE(r.erro_bruto.find("Par\xe2metro 2 inv\xe1lido: [-d"), std::string::npos) << r.erro;
  EXPECT_TRUE(std::filesystem::is_empty(inst.Caminho("saida\\O")));
}

// Os acentos dos caminhos chegam ao motor exatos pela linha de comando em UTF-16, e as
// mensagens, redirecionadas, saem em Windows-1252 com CRLF.
TEST_F(WindowsExecutavelTeste, PastaAcentuadaEMensagemRedirecionada) {
  ASSERT_EQ(_wmkdir((Largo(inst.Caminho("")) + L"sa\u00edda").c_str()), 0);
  const ExecucaoQuiramo r = ExecutaQuiramoW(
      inst.PastaPrograma(), {L"-d0914", L"-d" + Largo(inst.Caminho("")) + L"sa\u00edda", L"-xs"});
  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(r.codigo, kSaidaSucesso) << r.erro;
  EXPECT_GT(TamanhoDoArquivo(inst.Caminho("sa\xed"
                                          "da\\log_0914.txt"))
                .value_or(0),
            0u);

  const ExecucaoQuiramo falha = ExecutaQuiramoW(
      inst.PastaPrograma(), {L"-d0914", L"-d" + Largo(inst.Caminho("")) + L"n\u00e3o_existe"});
  EXPECT_NE(falha.erro_bruto.find("Quiramo: "), std::string::npos);
  EXPECT_NE(falha.erro_bruto.find("n\xe3o_existe"), std::string::npos) << falha.erro;
  EXPECT_NE(falha.erro_bruto.find("\r\n"), std::string::npos);
  EXPECT_EQ(falha.erro_bruto.find("\xc3"), std::string::npos) << "UTF-8 no lugar de Windows-1252";
}

}  // namespace
}  // namespace quiramo::teste
