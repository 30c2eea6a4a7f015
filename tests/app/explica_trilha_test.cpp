// A trilha do inspetor até o arquivo de extensão: o arquivo e se ele existe, o tamanho do registro
// e por quê, o número do registro, os bytes lidos (com os números de cartão mascarados) e o que o
// leitor tirou deles; e o porquê de um campo que virou "????????".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio_app.h"
#include "app/codigos_saida.h"
#include "platform/texto_cp1252.h"
#include "support/extensoes.h"
#include "support/registros.h"

namespace quiramo::teste {
namespace {

class ExplicaTrilhaTeste : public ::testing::Test {
 protected:
  // O texto do inspetor para o único registro do log do dia, em Windows-1252.
  std::string Explica(const RegistroPadrao& registro) {
    inst.GravaLogPadrao("log/log_0914.dat", {registro});
    const ExecucaoQuiramo r = ExecutaQuiramo(
        inst.PastaPrograma(), {"--explica", inst.Caminho("log/log_0914.dat"), "1", "-n"});
    EXPECT_EQ(r.codigo, kSaidaSucesso) << r.erro;
    return Utf8ParaCp1252(r.saida);
  }
  static RegistroPadrao Redecard(std::uint16_t numero) {
    return RegistroPadrao().cod_rede(5).cod_trn(50).ind_reg_ext(numero);
  }
  std::string Extensao(const char* final_) const {
    return "[" + inst.Caminho(std::string("log/ext_0914.") + final_) + "]";
  }

  InstalacaoTeste inst;
};

// Um "ELO DEBITO" no arquivo convertido: de onde veio, byte a byte.
TEST_F(ExplicaTrilhaTeste, RegistroDeExtensaoLidoEOsValoresTirados) {
  ExtensaoTeste extensao(400);
  extensao.Cabecalho("14/09/26", "0200", 400)
      .Texto(3, 0, "ELO DEBITO")
      .Texto(3, 100, "cart\xe3o 4111111111111111 e 4111 1111 1111 1111")
      .U16(3, 335, 7);
  GravaExtensao(inst, "ext_0914.005", extensao.Bytes());

  const std::string texto = Explica(Redecard(3));

  for (const std::string& esperado : {
           Extensao("005") + ": cabe\xe7"
                             "alho com data \"14/09/26\", vers\xe3o \"0200\" e "
                             "tamanho de registro 400, que vale para o dia 14/09: registros de 400 "
                             "bytes\n",
           std::string("registro 3 (o n\xfamero nos bytes 197-198 do registro do log), no byte "
                       "1200: 387 bytes lidos\n"),
           std::string("bytes 0-63: |ELO DEBITO......"),
           // Um número que atravessa a quebra de linha também sai mascarado.
           std::string("bytes 64-127: |....................................cart.o "
                       "411111******1111 e 41|\n"),
           std::string("bytes 128-191: |11 11** **** 1111......"),
           std::string("bytes 192-319: todos zero\n"),
           std::string("nome do produto = \"ELO DEBITO\" (desl. 0, at\xe9 21)\n"),
           std::string("tipo de opera\xe7\xe3o = 7 (bytes 335-336)\n"),
           std::string("-> nome_produto = \"ELO DEBITO\"\n"),
       }) {
    EXPECT_NE(texto.find(esperado), std::string::npos) << Cp1252ParaUtf8(esperado) << "\n"
                                                       << Cp1252ParaUtf8(texto);
  }
  EXPECT_EQ(texto.find("4111111111111111"), std::string::npos);
  EXPECT_EQ(texto.find("1111 1111 1111"), std::string::npos);
}

TEST_F(ExplicaTrilhaTeste, CabecalhoDeOutroDiaEArquivoQueAcabaAntes) {
  ExtensaoTeste extensao(400);
  extensao.Cabecalho("13/09/26", "0200", 400).Texto(1, 0, "MAESTRO");
  GravaExtensao(inst, "ext_0914.005", extensao.Bytes());

  const std::string texto = Explica(Redecard(9));

  EXPECT_NE(texto.find(Extensao("005") + ": cabe\xe7"
                                         "alho com data \"13/09/26\", vers\xe3o "
                                         "\"0200\" e tamanho de registro 400, que n\xe3o vale "
                                         "para o dia 14/09: registros de 387 bytes, o padr\xe3o "
                                         "do leitor\n"),
            std::string::npos)
      << Cp1252ParaUtf8(texto);
  EXPECT_NE(texto.find("registro 9 (o n\xfamero nos bytes 197-198 do registro do log), no byte "
                       "3483: o arquivo acaba antes dele, nenhum byte lido\n"),
            std::string::npos)
      << Cp1252ParaUtf8(texto);
}

TEST_F(ExplicaTrilhaTeste, ArquivoQueNaoExisteDizOndeFoiProcurado) {
  const std::string texto = Explica(RegistroPadrao().cod_rede(125).ind_reg_ext(2));
  EXPECT_NE(texto.find(Extensao("125") + " n\xe3o existe (n\xe3o estava na pasta do log quando "
                                         "ele come\xe7ou): valem os padr\xf5"
                                         "es do leitor\n"),
            std::string::npos)
      << Cp1252ParaUtf8(texto);
}

// Cada campo que virou "????????" (e o NSU curto, que invalida o registro sem marca) diz qual
// caractere ou qual tamanho falhou na conferência.
TEST_F(ExplicaTrilhaTeste, CampoInvalidoDizPorQue) {
  const std::string texto = Explica(RegistroPadrao()
                                        .cod_terminal("PDV-01")
                                        .nsu_tef("12345")
                                        .cod_empresa("0000001")
                                        .cod_documento("12/34")
                                        .hora_local("10h15"));
  for (const std::string& esperado : {
           std::string("-> terminal = \"????????\"\n          porque o caractere \"-\" na "
                       "posi\xe7\xe3o 4 de \"PDV-01\" n\xe3o \xe9 letra sem acento, d\xedgito "
                       "nem \"_\"\n"),
           std::string("empresa inv\xe1lida, NSU inv\xe1lido, documento inv\xe1lido; empresa: "
                       "\"0000001\" tem 7 caracteres, e o campo tem 8 caracteres; nsu: \"12345\" "
                       "tem 5 caracteres, menos que os 6 do m\xednimo; documento: o caractere "
                       "\"/\" na posi\xe7\xe3o 3 de \"12/34\" n\xe3o \xe9 letra sem acento, "
                       "d\xedgito nem branco\n"),
           std::string("-> hora = \"????????\"\n          porque o caractere \"h\" na "
                       "posi\xe7\xe3o 3 de \"10h15\" n\xe3o \xe9 d\xedgito\n"),
       }) {
    EXPECT_NE(texto.find(esperado), std::string::npos) << Cp1252ParaUtf8(esperado) << "\n"
                                                       << Cp1252ParaUtf8(texto);
  }
}

}  // namespace
}  // namespace quiramo::teste
