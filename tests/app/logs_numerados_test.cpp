// Logs numerados que não entram no arquivo convertido nunca somem calados: o que não abre
// interrompe o pedido como qualquer log achado, e o de tamanho quebrado (o servidor ainda no
// meio de um registro) fica de fora com um aviso que diz o log e o tamanho.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apoio_app.h"
#include "app/codigos_saida.h"
#include "app/driver.h"
#include "app/inicio.h"
#include "app/linha_comando.h"
#include "app/programa.h"
#include "platform/arquivos.h"
#include "support/servicos_falsos.h"

namespace quiramo::teste {
namespace {

namespace fs = std::filesystem;

class LogsNumeradosTeste : public ::testing::Test {
 protected:
  LogsNumeradosTeste() : t(inst) {
    inst.CriaPasta("saida");
    t->opcoes.config.PathArqDestino = inst.Caminho("saida");
    t->opcoes.config.IncluirSeparadores = true;
    t->sessao.DataAbertura = Data{2026, 9, 14};
    t.painel.data_abertura = t.painel.data_dia = Data{2026, 9, 14};
    inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
    inst.GravaLogPadrao("log/log_0914.001", RegistrosComNsu(200001, 2));
  }

  int LinhaComando() {
    t.mensagens.mensagens.clear();
    t->opcoes.linha = LeParametros({"quiramo", "-d0914", "-d" + inst.Caminho("saida"), "-xs"});
    return ExecutaLinhaComando(*t);
  }

  std::vector<std::string> MensagensCom(const std::string& trecho) const {
    std::vector<std::string> achadas;
    for (const auto& [icone, texto] : t.mensagens.mensagens) {
      if (texto.find(trecho) != std::string::npos) achadas.push_back(texto);
    }
    return achadas;
  }

  InstalacaoTeste inst;
  ProgramaTeste t;
};

// 600 linhas de um dia de 800 passavam por completas. Pela janela e pela linha de comando o
// log pulado é dito uma vez, com o caminho e o tamanho; os outros logs são convertidos.
TEST_F(LogsNumeradosTeste, TamanhoQuebradoFicaDeForaEODizNoFim) {
  const std::string quebrado = inst.Caminho("log/log_0914.002");
  inst.GravaLogPadrao("log/log_0914.002", RegistrosComNsu(300001, 2));
  inst.GravaArquivo("log/log_0914.002", inst.Le("log/log_0914.002") + "x");  // 214 × 3 + 1
  const std::string aviso = "[" + quebrado + "] tem 643 bytes";

  okClick(*t);
  EXPECT_EQ(NsusDoConvertido(inst.Caminho("saida/log_0914.txt")),
            Junta({Nsus(200001, 2), Nsus(100001, 2)}));
  ASSERT_EQ(MensagensCom(aviso).size(), 1u);
  EXPECT_EQ(t.mensagens.mensagens.back().second, MensagensCom(aviso)[0]) << "o aviso vem no fim";

  EXPECT_EQ(LinhaComando(), kSaidaSucesso);
  EXPECT_EQ(MensagensCom(aviso).size(), 1u);

  // O pedido seguinte, com o log já inteiro, não repete o aviso.
  inst.GravaLogPadrao("log/log_0914.002", RegistrosComNsu(300001, 2));
  EXPECT_EQ(LinhaComando(), kSaidaSucesso);
  EXPECT_TRUE(MensagensCom(aviso).empty());
  EXPECT_EQ(NsusDoConvertido(inst.Caminho("saida/log_0914.txt")),
            Junta({Nsus(200001, 2), Nsus(300001, 2), Nsus(100001, 2)}));
}

// Preso pelo servidor durante as três tentativas: o pedido para com o código 3 e o caminho do
// log, e nenhum arquivo fica com as linhas dos outros logs. Solto antes da terceira tentativa,
// ele é convertido como os outros.
TEST_F(LogsNumeradosTeste, PresoInterrompeOPedidoESoltoATempoEConvertido) {
  const std::string numerado = inst.Caminho("log/log_0914.001");
  std::optional<Arquivo> trava = Arquivo::AbreLeitura(numerado, Compartilhamento::Exclusivo);
  ASSERT_TRUE(trava.has_value());

  EXPECT_EQ(LinhaComando(), kSaidaPedidoAbandonado);
  EXPECT_EQ(t.relogio.esperas, (std::vector<int>{2000, 2000, 2000}));
  EXPECT_FALSE(MensagensCom("[" + numerado +
                            "] n\xe3o p\xf4"
                            "de ser aberto")
                   .empty());
  EXPECT_FALSE(fs::exists(inst.Caminho("saida/log_0914.txt")));

  t.relogio.esperas.clear();
  t.relogio.ao_esperar = [&](int espera) {
    if (espera == 2) trava.reset();
  };
  EXPECT_EQ(LinhaComando(), kSaidaSucesso);
  EXPECT_EQ(NsusDoConvertido(inst.Caminho("saida/log_0914.txt")),
            Junta({Nsus(200001, 2), Nsus(100001, 2)}));
}

// Um "log_0914.1", ".01", ".0" ou ".0001" (um número, mas não de três dígitos) é um arquivo
// solto, não um log numerado: fica de fora com um aviso, sem as três tentativas de abrir o
// ".001", e o pedido segue com os outros logs e pastas, esteja ou não o ".001" ao lado.
TEST_F(LogsNumeradosTeste, NomeNumeradoSemTresDigitosFicaDeForaEOPedidoSegue) {
  struct Caso {
    const char* solto;
    bool com_001;
  };
  const Caso casos[] = {
      {"log/log_0914.1", true},
      {"log/log_0914.1", false},
      {"log/log_0914.01", false},
      {"log/log_0914.0", false},
      {"log/log_0914.0001", true},
      {"log/log_0914.0001", false},
      {"log/empresas/00000002/log_0914.1", false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.solto) + (caso.com_001 ? " com .001" : " sem .001"));
    fs::remove_all(inst.Caminho("log"));
    inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
    if (caso.com_001) inst.GravaLogPadrao("log/log_0914.001", RegistrosComNsu(200001, 2));
    inst.GravaLogPadrao("log/empresas/00000003/log_0914.dat", RegistrosComNsu(400001, 2));
    inst.GravaLogPadrao(caso.solto, RegistrosComNsu(300001, 2));
    t.relogio.esperas.clear();

    EXPECT_EQ(LinhaComando(), kSaidaSucesso);
    EXPECT_EQ(NsusDoConvertido(inst.Caminho("saida/log_0914.txt")),
              caso.com_001 ? Junta({Nsus(200001, 2), Nsus(100001, 2), Nsus(400001, 2)})
                           : Junta({Nsus(100001, 2), Nsus(400001, 2)}));
    EXPECT_TRUE(t.relogio.esperas.empty()) << "tentou abrir um numerado que não existe";
    // No Windows a pasta das empresas vem como a instalação a escreve ("Log\empresas").
    const std::string nome = fs::path(caso.solto).filename().string();
    const std::vector<std::string> avisos = MensagensCom(nome + "] parece um log numerado");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].rfind("O arquivo [" + inst.Raiz(), 0), 0u) << avisos[0];
  }
}

// Pelo executável, como um agendador o vê: código 0, porque o resto do dia foi convertido, e a
// saída de erro diz qual log ficou de fora e com quantos bytes.
TEST(LogsNumeradosExecutavel, TamanhoQuebradoApareceNaSaidaDeErro) {
  InstalacaoTeste inst;
  inst.CriaPasta("saida");
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  inst.GravaArquivo("log/log_0914.003", std::string(3 * 214 - 5, '\0'));

  const ExecucaoQuiramo r =
      ExecutaQuiramo(inst.PastaPrograma(), {"-d0914", "-d" + inst.Caminho("saida"), "-xs"});
  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(r.codigo, kSaidaSucesso);
  EXPECT_NE(r.erro.find("Quiramo: O log [" + inst.Caminho("log/log_0914.003") + "] tem 637 bytes"),
            std::string::npos)
      << r.erro;
}

}  // namespace
}  // namespace quiramo::teste
