// A procura de um registro pelo NSU ou pelo documento, pelo executável: cada achado diz o log e o
// número do registro, e o `quiramo --explica` que ele mostra explica exatamente esse registro.

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "apoio_app.h"
#include "apoio_leitura.h"
#include "app/codigos_saida.h"
#include "platform/texto_cp1252.h"
#include "support/registros.h"

namespace quiramo::teste {
namespace {

std::string SemCaixa(std::string texto) {
#ifdef _WIN32
  for (char& c : texto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
#endif
  return texto;
}

class ProcuraTeste : public ::testing::Test {
 protected:
  ProcuraTeste() {
    inst.GravaIni(
        "config/Configuracao.ini",
        "[Configuracao]\nPathArqDestino=" + inst.Caminho("saida") + "\nIncluirSeparadores=1\n");
    inst.GravaLogPadrao("log/log_0914.dat",
                        Junta({RegistrosComNsu(100001, 3),
                               {RegistroPadrao().nsu_tef("000077").cod_terminal("")},
                               {RegistroPadrao().nsu_tef("100010").nsu_host("000000077")}}));
    inst.GravaLogPadrao("log/empresas/00000002/log_0914.dat",
                        RegistrosComNsu(100002, 2, "00000002"));
  }
  ExecucaoQuiramo Procura(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--procura", "0914"};
    args.insert(args.end(), extra.begin(), extra.end());
    return ExecutaQuiramo(inst.PastaPrograma(), args);
  }
  // As linhas de comando do inspetor que a procura sugere, na ordem.
  static std::vector<std::vector<std::string>> Comandos(const std::string& saida) {
    std::vector<std::vector<std::string>> comandos;
    const std::string prefixo = "      quiramo ";
    for (std::size_t p = saida.find(prefixo); p != std::string::npos;
         p = saida.find(prefixo, p + 1)) {
      const std::size_t fim = saida.find('\n', p);
      std::vector<std::string> args;
      std::string resto = saida.substr(p + prefixo.size(), fim - p - prefixo.size());
      for (std::size_t espaco; (espaco = resto.find(' ')) != std::string::npos;
           resto.erase(0, espaco + 1)) {
        args.push_back(resto.substr(0, espaco));
      }
      args.push_back(resto);
      comandos.push_back(args);
    }
    return comandos;
  }

  InstalacaoTeste inst;
};

// O mesmo NSU em dois logs, com zeros à esquerda ou sem: os dois achados levam ao registro certo.
TEST_F(ProcuraTeste, CadaAchadoLevaAoRegistroPeloInspetor) {
  const auto antes = FotografaPasta(inst.Raiz());
  for (const char* nsu : {"100002", "0100002", "00000000100002"}) {
    SCOPED_TRACE(nsu);
    const ExecucaoQuiramo r = Procura({"--nsu", nsu});
    ASSERT_EQ(r.codigo, kSaidaSucesso) << r.erro;
    // No Windows a pasta das empresas sai como a instalação a nomeia ("Log\empresas"): os nomes
    // não distinguem maiúsculas, e nenhuma pasta é percorrida atrás da grafia do disco.
    EXPECT_EQ(SemCaixa(Utf8ParaCp1252(r.saida)),
              SemCaixa("Registros do dia 14/09 com o NSU " + std::string(nsu) + ":\n  [" +
                       inst.Caminho("log/log_0914.dat") +
                       "], registro 2: NSU TEF \"100002\"; vira linha\n      quiramo --explica " +
                       inst.Caminho("log/log_0914.dat") + " 2\n  [" +
                       inst.Caminho("log/empresas/00000002/log_0914.dat") +
                       "], registro 1: NSU TEF \"100002\"; vira linha\n      quiramo --explica " +
                       inst.Caminho("log/empresas/00000002/log_0914.dat") + " 1\n"));
  }
  const auto comandos = Comandos(Utf8ParaCp1252(Procura({"--nsu", "100002"}).saida));
  ASSERT_EQ(comandos.size(), 2u);
  for (const auto& comando : comandos) {
    const ExecucaoQuiramo explicado = ExecutaQuiramo(inst.PastaPrograma(), comando);
    ASSERT_EQ(explicado.codigo, kSaidaSucesso) << explicado.erro;
    EXPECT_NE(LinhaDoInspetor(explicado, true).find("; \"100002\"; "), std::string::npos)
        << explicado.saida;
  }
  EXPECT_EQ(FotografaPasta(inst.Raiz()), antes);
}

// O NSU do autorizador da linha também acha o registro; um registro que não vira linha diz por
// quê, e o documento é procurado como está no registro.
TEST_F(ProcuraTeste, NsuDoAutorizadorDescartadoEDocumento) {
  const ExecucaoQuiramo r = Procura({"--nsu", "77", "-n"});
  ASSERT_EQ(r.codigo, kSaidaSucesso) << r.erro;
  const std::string log = inst.Caminho("log/log_0914.dat");
  EXPECT_EQ(Utf8ParaCp1252(r.saida),
            "Registros do dia 14/09 com o NSU 77:\n  [" + log +
                "], registro 4: NSU TEF \"000077\"; n\xe3o vira linha: terminal vazio\n      "
                "quiramo --explica " +
                log + " 4 -n\n  [" + log +
                "], registro 5: NSU do autorizador \"000000077\"; vira linha\n      quiramo "
                "--explica " +
                log + " 5 -n\n");

  const ExecucaoQuiramo documento = Procura({"--documento", "100003", "-e00000001"});
  ASSERT_EQ(documento.codigo, kSaidaSucesso) << documento.erro;
  EXPECT_NE(Utf8ParaCp1252(documento.saida)
                .find("], registro 3: documento \"100003\"; vira linha\n      quiramo --explica " +
                      log + " 3 -e00000001\n"),
            std::string::npos)
      << documento.saida;
}

TEST_F(ProcuraTeste, NadaAchadoOuParametrosRuins) {
  const ExecucaoQuiramo nada = Procura({"--nsu", "555"});
  EXPECT_EQ(nada.codigo, kSaidaNadaConvertido);
  EXPECT_EQ(Utf8ParaCp1252(nada.erro),
            "Quiramo: Nenhum registro do dia 14/09 tem o NSU 555 (2 logs lidos).\n");
  EXPECT_EQ(nada.saida, "");
  const std::vector<std::string> ruins[] = {
      {"--nsu"}, {"--nsu", "12a"}, {"--documento", "1", "--nsu", "2"}, {}, {"--nsu", "1", "0915"}};
  for (const auto& args : ruins) {
    const ExecucaoQuiramo r = Procura(args);
    EXPECT_EQ(r.codigo, kSaidaLinhaComandoInvalida) << r.erro;
    EXPECT_TRUE(r.erro.starts_with("Quiramo: ")) << r.erro;
    EXPECT_EQ(r.saida, "");
  }
  EXPECT_EQ(ExecutaQuiramo(inst.PastaPrograma(), {"--procura", "1340", "--nsu", "1"}).codigo,
            kSaidaLinhaComandoInvalida);
}

}  // namespace
}  // namespace quiramo::teste
