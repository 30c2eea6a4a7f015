// O inspetor de registros pelo executável: a linha que ele mostra é a linha que a conversão
// grava para o mesmo registro, e ele só lê a instalação.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio_app.h"
#include "apoio_leitura.h"
#include "app/codigos_saida.h"
#include "platform/le_campo.h"
#include "platform/texto_cp1252.h"
#include "support/gerador.h"
#include "support/registros.h"
#include "tables/transacao_base.h"

namespace quiramo::teste {
namespace {

constexpr int kRegistrosPorLog = 25;

class ExplicaTeste : public ::testing::Test {
 protected:
  ExecucaoQuiramo Roda(const std::vector<std::string>& args) {
    return ExecutaQuiramo(inst.PastaPrograma(), args);
  }
  ExecucaoQuiramo Explica(const std::string& log, int numero,
                          const std::vector<std::string>& opcoes = {}) {
    std::vector<std::string> args = {"--explica", inst.Caminho(log), std::to_string(numero)};
    args.insert(args.end(), opcoes.begin(), opcoes.end());
    return Roda(args);
  }
  // As linhas que o inspetor diz gravadas, registro a registro, numa chamada só pela faixa
  // inteira, na forma `separadores`.
  std::vector<std::string> LinhasDoLog(const std::string& log, int registros, bool separadores,
                                       const std::vector<std::string>& opcoes = {}) {
    std::vector<std::string> args = {"--explica", inst.Caminho(log),
                                     "1-" + std::to_string(registros)};
    args.insert(args.end(), opcoes.begin(), opcoes.end());
    const ExecucaoQuiramo r = Roda(args);
    EXPECT_EQ(r.codigo, kSaidaSucesso) << log << r.erro;
    const std::vector<std::string> blocos = BlocosDoInspetor(r.saida);
    EXPECT_EQ(blocos.size(), static_cast<std::size_t>(registros));
    std::vector<std::string> linhas;
    for (const std::string& bloco : blocos) {
      if (std::string linha = LinhaDoBloco(bloco, separadores); !linha.empty()) {
        linhas.push_back(linha);
      }
    }
    return linhas;
  }

  InstalacaoTeste inst;
};

// A instalação de exemplo inteira: a conversão do modo configuração e a do modo explícito Stone,
// nas duas formas, contra o inspetor registro a registro.
TEST_F(ExplicaTeste, LinhaIgualADoConvertidoNaInstalacaoGerada) {
  OpcoesInstalacaoExemplo opcoes;
  opcoes.registros_por_log = kRegistrosPorLog;
  CriaInstalacaoExemplo(inst.Raiz(), opcoes);
  GeradorRegistrosStone stone(opcoes.semente + 265);
  GravaLogGerado(inst.Caminho("log/log_0914.265"), stone, kRegistrosPorLog, opcoes.empresas,
                 opcoes.mmdd);
  inst.CriaPasta("saida");

  ASSERT_EQ(Roda({"-d0914", "-CONFIG"}).codigo, kSaidaSucesso);
  const std::string stone_fixa = "-d" + inst.Caminho("saida");
  ASSERT_EQ(
      Roda({"-d0914", stone_fixa, "-x", "-x", "-x", "-x", "-x", "-x", "-x", "-ss", "-nfixa.txt"})
          .codigo,
      kSaidaSucesso);
  ASSERT_EQ(Roda({"-d0914", stone_fixa, "-xs", "-x", "-x", "-x", "-x", "-x", "-x", "-ss",
                  "-nseparada.txt"})
                .codigo,
            kSaidaSucesso);
  const auto antes = FotografaPasta(inst.Raiz());

  // O arquivo do modo configuração tem as linhas da pasta principal e depois as das empresas.
  std::vector<std::string> esperadas = LinhasConvertidas(inst.Caminho("lst/log_0914.txt"));
  std::vector<std::string> vistas = LinhasDoLog("log/log_0914.dat", kRegistrosPorLog, true);
  const std::vector<std::string> da_empresa =
      LinhasDoLog("log/empresas/00000002/log_0914.dat", kRegistrosPorLog, true);
  vistas.insert(vistas.end(), da_empresa.begin(), da_empresa.end());
  ASSERT_GT(vistas.size(), static_cast<std::size_t>(kRegistrosPorLog));
  ASSERT_GE(esperadas.size(), vistas.size());
  esperadas.resize(vistas.size());
  EXPECT_EQ(vistas, esperadas);

  EXPECT_EQ(LinhasDoLog("log/log_0914.265", kRegistrosPorLog, false, {"-n", "-x"}),
            LinhasConvertidas(inst.Caminho("saida/fixa.txt")));
  EXPECT_EQ(LinhasDoLog("log/log_0914.265", kRegistrosPorLog, true, {"-n", "-x"}),
            LinhasConvertidas(inst.Caminho("saida/separada.txt")));

  EXPECT_EQ(FotografaPasta(inst.Raiz()), antes);
}

// Um código de transação que nenhuma tabela conhece, fora o 1 e o 2.
std::uint8_t CodigoSemNome() {
  for (int codigo = 3; codigo < 256; ++codigo) {
    if (ProcuraBaseTransacao(static_cast<std::uint8_t>(codigo)) == nullptr) {
      return static_cast<std::uint8_t>(codigo);
    }
  }
  ADD_FAILURE() << "todos os c\xc3\xb3"
                   "digos t\xc3\xaam nome";
  return 0;
}

// Cada motivo de um registro não virar linha, e a conversão com a mesma configuração confirma
// que só os registros que o inspetor diz gravados estão no arquivo.
TEST_F(ExplicaTeste, CadaMotivoDeDescarte) {
  inst.GravaIni("config/Configuracao.ini",
                "[Configuracao]\nPathArqDestino=" + inst.Caminho("saida") +
                    "\nIncluirSeparadores=1\nDesprezaRegInvalido=1\n");
  inst.CriaPasta("saida");
  struct Caso {
    RegistroPadrao registro;
    const char* resultado;  // em UTF-8, como o terminal o mostra
  } casos[] = {
      {RegistroPadrao().nsu_tef("000001"), "A linha \xc3\xa9 gravada."},
      {RegistroPadrao().nsu_tef("000002").cod_trn(1),
       "n\xc3\xa3o \xc3\xa9 gravada: c\xc3\xb3"
       "digo de transa\xc3\xa7\xc3\xa3o 1 ou 2"},
      {RegistroPadrao().nsu_tef("000003").cod_trn(2),
       "n\xc3\xa3o \xc3\xa9 gravada: c\xc3\xb3"
       "digo de transa\xc3\xa7\xc3\xa3o 1 ou 2"},
      {RegistroPadrao().nsu_tef("000004").cod_terminal(""),
       "n\xc3\xa3o \xc3\xa9 gravada: terminal vazio"},
      {RegistroPadrao().nsu_tef("000005").cod_trn(CodigoSemNome()),
       "n\xc3\xa3o \xc3\xa9 gravada: transa\xc3\xa7\xc3\xa3o desconhecida (TRN NOVA)"},
      {RegistroPadrao().nsu_tef("00000X"),
       "n\xc3\xa3o \xc3\xa9 gravada: registro inv\xc3\xa1lido com DesprezaRegInvalido ligado"},
      {RegistroPadrao().nsu_tef("000007").cod_empresa("00000009"),
       "n\xc3\xa3o \xc3\xa9 gravada: registro de outra empresa"},
      {RegistroPadrao().nsu_tef("000008"), "A linha \xc3\xa9 gravada."},
  };
  std::vector<RegistroLog> registros;
  for (const Caso& caso : casos) registros.push_back(caso.registro);
  inst.GravaLogPadrao("log/log_0914.dat", registros);

  std::vector<std::string> gravadas;
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    const ExecucaoQuiramo r = Explica("log/log_0914.dat", static_cast<int>(i + 1), {"-e00000001"});
    ASSERT_EQ(r.codigo, kSaidaSucesso) << r.erro;
    EXPECT_NE(r.saida.find(casos[i].resultado), std::string::npos) << i + 1 << "\n" << r.saida;
    if (r.saida.find("A linha \xc3\xa9 gravada.") != std::string::npos) {
      gravadas.push_back(LinhaDoInspetor(r, true));
    }
  }
  ASSERT_EQ(Roda({"-d0914", "-CONFIG", "-e00000001"}).codigo, kSaidaSucesso);
  EXPECT_EQ(gravadas, LinhasConvertidas(inst.Caminho("saida/log_0914.txt")));
}

// O cartão aparece como no arquivo convertido, nunca inteiro nem embaralhado, nos campos crus
// e nos passos.
TEST_F(ExplicaTeste, CartaoSempreMascarado) {
  const RegistroPadrao registro = RegistroPadrao().cartao("4111112222223333");
  inst.GravaLogPadrao("log/log_0914.dat", {registro});
  const std::string embaralhado(
      LeCampo(registro.registro().Bytes(), padrao::num_cartao, padrao::kTamNumCartao));

  const ExecucaoQuiramo r = Explica("log/log_0914.dat", 1, {"-n", "-x"});
  ASSERT_EQ(r.codigo, kSaidaSucesso) << r.erro;
  EXPECT_NE(r.saida.find("411111******3333"), std::string::npos) << r.saida;
  EXPECT_EQ(r.saida.find("4111112222223333"), std::string::npos);
  EXPECT_EQ(r.saida.find(Cp1252ParaUtf8(embaralhado)), std::string::npos);
}

// Entradas ruins: a mensagem diz o arquivo e o número, o código é o da linha de comando
// inválida, nada sai na saída padrão e nada muda na instalação.
TEST_F(ExplicaTeste, EntradasRuinsRecusadas) {
  inst.GravaLogPadrao("log/log_0914.dat", {RegistroPadrao(), RegistroPadrao()});
  inst.GravaLogStone("log/log_0914.265", {RegistroStone()});
  // Um log Stone com o nome de um log padrão, e um log padrão com um pedaço a mais.
  inst.GravaArquivo("log/log_0915.dat", inst.Le("log/log_0914.265"));
  inst.GravaArquivo("log/log_0916.dat", inst.Le("log/log_0914.dat") + "xyz");
  inst.GravaArquivo("log/notas.txt", "nada");
  inst.GravaArquivo("log/log_0914.194", inst.Le("log/log_0914.dat"));
  const auto antes = FotografaPasta(inst.Raiz());

  const std::string log = inst.Caminho("log/log_0914.dat");
  struct Caso {
    std::vector<std::string> args;
    std::string mensagem;  // em Windows-1252
  } casos[] = {
      {{"--explica", log, "0"}, "N\xfamero de registro inv\xe1lido: [0] no log [" + log + "]"},
      {{"--explica", log, "dois"},
       "N\xfamero de registro inv\xe1lido: [dois] no log [" + log + "]"},
      {{"--explica", log, "-1"}, "N\xfamero de registro inv\xe1lido: [-1]"},
      {{"--explica", log, "3"},
       "O log [" + log +
           "] tem 2 registros depois do cabe\xe7"
           "alho; n\xe3o h\xe1 o registro 3."},
      {{"--explica", log, "99999999999999999999"}, "N\xfamero de registro inv\xe1lido"},
      {{"--explica", log, "2-1"}, "N\xfamero de registro inv\xe1lido: [2-1]"},
      {{"--explica", log, "1-"}, "N\xfamero de registro inv\xe1lido: [1-]"},
      {{"--explica", log, "1-3"}, "n\xe3o h\xe1 o registro 3."},
      {{"--explica", inst.Caminho("log/log_0915.dat"), "1"},
       "n\xe3o \xe9 um log padr\xe3o: 1130 bytes n\xe3o s\xe3o registros inteiros de 214 bytes"},
      {{"--explica", inst.Caminho("log/log_0916.dat"), "1"},
       "n\xe3o \xe9 um log padr\xe3o: 645 bytes"},
      {{"--explica", inst.Caminho("log/notas.txt"), "1"}, "n\xe3o \xe9 um log"},
      // Um log numerado de layout próprio, que a conversão pula.
      {{"--explica", inst.Caminho("log/log_0914.194"), "1"},
       "n\xe3o \xe9 um log que a convers\xe3o l\xea"},
      {{"--explica", inst.Caminho("log/log_0917.dat"), "1"}, "n\xe3o existe ou n\xe3o abre"},
      {{"--explica", log}, "O inspetor precisa do log e do n\xfamero do registro."},
#ifndef _WIN32
      // "ł" não existe em Windows-1252: o caminho viraria outro. Os parâmetros dos testes vão em
      // UTF-8 só no Linux; no Windows o caso está em tests/windows/.
      {{"--explica", inst.Caminho("log/\xc5\x82og_0914.dat"), "1"},
       "Par\xe2metro 2 inv\xe1lido: ["},
#endif
      {{"--explica"}, "O inspetor precisa do log e do n\xfamero do registro."},
  };
  for (const Caso& caso : casos) {
    const ExecucaoQuiramo r = Roda(caso.args);
    const std::string contexto = caso.args.size() > 2 ? caso.args[2] : caso.args.back();
    EXPECT_EQ(r.codigo, kSaidaLinhaComandoInvalida) << contexto << r.erro;
    EXPECT_TRUE(r.erro.starts_with("Quiramo: ")) << r.erro;
    EXPECT_NE(r.erro.find(Cp1252ParaUtf8(caso.mensagem)), std::string::npos)
        << contexto << ": " << r.erro;
    EXPECT_EQ(r.saida, "") << contexto;
  }
  EXPECT_EQ(FotografaPasta(inst.Raiz()), antes);
}

}  // namespace
}  // namespace quiramo::teste
