// O executável como os agendadores o rodam, visto pelo histórico: cada conversão deixa a sua linha
// fora da instalação, `quiramo --historico` as mostra de qualquer pasta, e um histórico que não
// pode ser gravado nunca muda o código de saída.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../app/apoio_app.h"
#include "app/codigos_saida.h"
#include "platform/historico_arquivo.h"
#include "platform/texto_cp1252.h"
#include "support/ambiente.h"
#include "support/pasta_temporaria.h"

namespace quiramo::teste {
namespace {

std::size_t Ocorrencias(const std::string& texto, const std::string& trecho) {
  std::size_t vezes = 0;
  for (std::size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) {
    ++vezes;
  }
  return vezes;
}

class HistoricoExecutavelTeste : public ::testing::Test {
 protected:
  HistoricoExecutavelTeste() {
    inst.CriaPasta("saida");
    inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 4));
  }
  ExecucaoQuiramo Converte(const std::string& dia) {
    return ExecutaQuiramo(inst.PastaPrograma(), {"-d" + dia, "-d" + inst.Caminho("saida"), "-xs"});
  }
  // O que o terminal mostra, em Windows-1252 como o motor escreve.
  static std::string Visto(const ExecucaoQuiramo& r) { return Utf8ParaCp1252(r.saida + r.erro); }

  InstalacaoTeste inst;
  PastaTemporaria estado;
};

TEST_F(HistoricoExecutavelTeste, CadaConversaoFicaNoHistoricoQueSeMostraDeQualquerPasta) {
  const VariavelNoTeste variavel(kVariavelHistorico, estado.Caminho() + "/quiramo");
  ASSERT_EQ(Converte("0914").codigo, kSaidaSucesso);
  ASSERT_EQ(Converte("0915").codigo, kSaidaNadaConvertido);

  PastaTemporaria outra;
  const ExecucaoQuiramo todas = ExecutaQuiramo(outra.Caminho(), {"--historico"});
  EXPECT_EQ(todas.codigo, kSaidaSucesso) << todas.erro;
  const std::string texto = Utf8ParaCp1252(todas.saida);
  EXPECT_NE(texto.find("linha de comando: 14/09, padr\xe3o, todas as empresas\n  c\xf3"
                       "digo 0 "),
            std::string::npos)
      << texto;
  EXPECT_NE(texto.find("[" + inst.Caminho("saida/log_0914.txt") + "], 4 linhas\n"),
            std::string::npos);
  EXPECT_NE(texto.find("  log [" + inst.Caminho("log/log_0914.dat") +
                       "]: 4 lidos, 4 gravados, 0 descartados\n"),
            std::string::npos);
  EXPECT_NE(texto.find("linha de comando: 15/09, padr\xe3o, todas as empresas\n  c\xf3"
                       "digo 1 "),
            std::string::npos);
  EXPECT_LT(texto.find("14/09,"), texto.find("15/09,"));

  const ExecucaoQuiramo ultima = ExecutaQuiramo(outra.Caminho(), {"--historico", "1"});
  EXPECT_EQ(ultima.codigo, kSaidaSucesso);
  EXPECT_EQ(Utf8ParaCp1252(ultima.saida).find("14/09,"), std::string::npos);
  EXPECT_NE(Utf8ParaCp1252(ultima.saida).find("15/09,"), std::string::npos);

  for (const std::vector<std::string>& ruim : std::vector<std::vector<std::string>>{
           {"--historico", "0"}, {"--historico", "x"}, {"--historico", "1", "2"}}) {
    EXPECT_EQ(ExecutaQuiramo(outra.Caminho(), ruim).codigo, kSaidaLinhaComandoInvalida);
  }
}

// A instalação só é lida: um QUIRAMO_HISTORICO apontado para dentro dela não cria nada lá, e a
// conversão sai com o código dela, dizendo uma vez por que não há histórico.
TEST_F(HistoricoExecutavelTeste, HistoricoDentroDaInstalacaoNaoEGravado) {
  const VariavelNoTeste variavel(kVariavelHistorico, inst.Caminho("log/historico"));
  const ExecucaoQuiramo r = Converte("0914");
  EXPECT_EQ(r.codigo, kSaidaSucesso) << r.erro;
  EXPECT_FALSE(inst.Existe("log/historico"));
  EXPECT_EQ(Ocorrencias(Visto(r), "fica dentro da instala\xe7\xe3o"), 1u) << r.erro;
  EXPECT_EQ(Ocorrencias(Visto(r), "] gravado: 4 linhas"), 1u) << r.erro;
}

TEST_F(HistoricoExecutavelTeste, HistoricoQueNaoPodeSerGravadoNaoMudaOCodigo) {
  inst.GravaArquivo("../ocupado", "um arquivo");
  const VariavelNoTeste variavel(kVariavelHistorico, inst.Caminho("../ocupado"));
  for (const auto& [dia, codigo] :
       {std::pair{"0914", kSaidaSucesso}, std::pair{"0915", kSaidaNadaConvertido}}) {
    const ExecucaoQuiramo r = Converte(dia);
    EXPECT_EQ(r.codigo, codigo) << r.erro;
    EXPECT_EQ(Ocorrencias(Visto(r),
                          "n\xe3o p\xf4"
                          "de ser gravado"),
              1u)
        << r.erro;
  }
  EXPECT_EQ(inst.Le("../ocupado"), "um arquivo");
}

}  // namespace
}  // namespace quiramo::teste
