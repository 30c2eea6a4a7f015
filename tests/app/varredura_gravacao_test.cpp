// O arquivo convertido pela porta do gravador: uma gravação que falha em qualquer byte do
// arquivo, do primeiro ao último, termina cada pedido com o código 2 e a mensagem que nomeia o
// arquivo, com o arquivo anterior intacto no nome final e sem temporário na pasta; e o que passa
// pela porta é, byte a byte, o que fica no arquivo.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "apoio_app.h"
#include "app/codigos_saida.h"
#include "app/inicio.h"
#include "app/linha_comando.h"
#include "app/programa.h"
#include "estado/gravador_saida.h"
#include "support/gravador_que_enche.h"
#include "support/servicos_falsos.h"

namespace quiramo::teste {
namespace {

namespace fs = std::filesystem;

// Guarda na memória uma cópia de tudo o que passa.
class GravadorCopia : public GravadorSaida {
 public:
  GravadorCopia(std::unique_ptr<GravadorSaida> seguinte, std::string& copia)
      : seguinte_(std::move(seguinte)), copia_(copia) {}
  bool Escreve(std::string_view dados) override {
    copia_.append(dados);
    return seguinte_->Escreve(dados);
  }
  bool Conclui() override { return seguinte_->Conclui(); }

 private:
  std::unique_ptr<GravadorSaida> seguinte_;
  std::string& copia_;
};

class Escolha : public EscolhaGravador {
 public:
  std::unique_ptr<GravadorSaida> Para(std::unique_ptr<GravadorSaida> do_arquivo) override {
    return monta(std::move(do_arquivo));
  }
  std::function<std::unique_ptr<GravadorSaida>(std::unique_ptr<GravadorSaida>)> monta;
};

class VarreduraGravacao : public ::testing::Test {
 protected:
  VarreduraGravacao() : t(inst) {
    inst.CriaPasta("saida");
    inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
    inst.GravaLogPadrao("log/empresas/00000002/log_0914.dat",
                        RegistrosComNsu(200001, 2, "00000002"));
    t->servicos.gravadores = &escolha;
  }

  int Converte() {
    t.mensagens.mensagens.clear();
    t->opcoes.linha = LeParametros({"quiramo", "-d0914", "-d" + inst.Caminho("saida"), "-xs"});
    return ExecutaLinhaComando(*t);
  }

  // Converte com o gravador do arquivo envolto num que guarda a cópia: o arquivo inteiro.
  std::string ConverteInteiro() {
    std::string copia;
    escolha.monta = [&](std::unique_ptr<GravadorSaida> do_arquivo) {
      return std::make_unique<GravadorCopia>(std::move(do_arquivo), copia);
    };
    EXPECT_EQ(Converte(), kSaidaSucesso);
    EXPECT_EQ(inst.Le("saida/log_0914.txt"), copia);
    return copia;
  }

  InstalacaoTeste inst;
  ProgramaTeste t;
  Escolha escolha;
};

TEST_F(VarreduraGravacao, FalhaEmCadaByteDoArquivoEAvisadaEGuardaOAnterior) {
  const std::string completo = ConverteInteiro();
  ASSERT_FALSE(completo.empty());
  const std::string final = inst.Caminho("saida/log_0914.txt");
  const std::string falha = "Problemas ao gravar no arquivo [" + final + "]. O arquivo anterior [" +
                            final + "] ficou como estava.";

  // De 0 ao tamanho exato (que só falha na entrega final).
  for (std::size_t limite = 0; limite <= completo.size(); ++limite) {
    SCOPED_TRACE(limite);
    inst.GravaArquivo("saida/log_0914.txt", "do pedido anterior\r\n");
    const bool falha_no_fim = limite == completo.size();
    escolha.monta = [&](std::unique_ptr<GravadorSaida> do_arquivo) {
      return std::make_unique<GravadorQueEnche>(std::move(do_arquivo), limite, falha_no_fim);
    };
    EXPECT_EQ(Converte(), kSaidaArquivoNaoCriado);
    EXPECT_TRUE(TiraSumario(t.mensagens.mensagens, "Nada gravado em [" +
                                                       inst.Caminho("saida/log_0914.txt") +
                                                       "] (c\xf3"
                                                       "digo 2)"));
    ASSERT_EQ(t.mensagens.mensagens.size(), 1u);
    EXPECT_EQ(t.mensagens.mensagens[0].second, falha);
    EXPECT_EQ(inst.Le("saida/log_0914.txt"), "do pedido anterior\r\n");
    EXPECT_EQ(
        std::distance(fs::directory_iterator(inst.Caminho("saida")), fs::directory_iterator{}), 1);
    if (HasFailure()) break;
  }

  // Com lugar para o arquivo inteiro nada muda: a varredura mediu o que devia.
  escolha.monta = [&](std::unique_ptr<GravadorSaida> do_arquivo) {
    return std::make_unique<GravadorQueEnche>(std::move(do_arquivo), completo.size(), false);
  };
  EXPECT_EQ(Converte(), kSaidaSucesso);
  EXPECT_EQ(inst.Le("saida/log_0914.txt"), completo);
}

// Mais linhas do que cabem num bloco do gravador do arquivo: o que a porta recebeu chega inteiro
// e na ordem, também quando o último bloco fica pela metade.
TEST_F(VarreduraGravacao, BlocosGrandesNaoPerdemNemTrocamLinhas) {
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 5000));
  const std::string completo = ConverteInteiro();
  EXPECT_GT(completo.size(), 2u * 256 * 1024);
  std::vector<std::string> esperado = Nsus(100001, 5000);
  const std::vector<std::string> empresa = Nsus(200001, 2);
  esperado.insert(esperado.end(), empresa.begin(), empresa.end());
  EXPECT_EQ(NsusDoConvertido(inst.Caminho("saida/log_0914.txt")), esperado);
}

}  // namespace
}  // namespace quiramo::teste
