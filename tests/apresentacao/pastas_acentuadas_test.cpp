// O que só o Linux tem: nomes em UTF-8 no disco. A pasta acentuada escolhida no seletor vai à
// configuração e ao motor em Windows-1252, e o motor grava na pasta que o disco tem.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "apoio_apresentacao.h"
#include "apresentacao/dialogo_configuracao.h"
#include "apresentacao/seletor_pastas.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"

namespace quiramo::teste {
namespace {

using apresentacao::Dialogo;
using apresentacao::Resultado;

TEST(SeletorPastas, PastaAcentuadaChegaAoMotorEmWindows1252) {
  InstalacaoTeste inst;
  PastaAtualTrocada atual(inst.PastaPrograma());
  inst.GravaIni("config/Configuracao.ini", "[Configuracao]\nPathArqDestino=/saida\n");
  inst.CriaPasta("relat\xc3\xb3rios");
  ProgramaTeste ctx(inst);
  apresentacao::Temporizador timer;
  apresentacao::SeletorPastas pastas;
  apresentacao::DialogoConfiguracao dialogo(*ctx, timer, pastas);
  dialogo.FormActivate();

  pastas.AbrePasta(inst.Caminho("relat\xf3rios"));
  dialogo.DialogoFechou(Dialogo::Diretorios, Resultado::Aceito);
  ASSERT_EQ(dialogo.bt_confirmaClick().fecha, Resultado::Aceito);

  const std::string no_motor =
      ValorIni(inst.Caminho("config/Configuracao.ini"), "Configuracao", "PathArqDestino");
  EXPECT_EQ(NomeDe(no_motor), "relat\xf3rios");
  std::optional<Arquivo> convertido = Arquivo::Cria(JuntaCaminho(no_motor, "log_0914.txt"));
  ASSERT_TRUE(convertido && convertido->Escreve("x\r\n") && convertido->Fecha());
  EXPECT_TRUE(std::filesystem::exists(inst.Caminho("relat\xc3\xb3rios/log_0914.txt")));
}

}  // namespace
}  // namespace quiramo::teste
