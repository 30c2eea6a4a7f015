#include "output/grava_linha.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "output/linha_padrao.h"
#include "output/saida_convertida.h"
#include "platform/arquivos.h"

namespace quiramo::teste {
namespace {

const std::string kMensagemFalha = "Problemas ao gravar no arquivo [";

// O arquivo convertido é um atalho para /dev/full: toda gravação que chega ao disco falha. O
// caminho de falha avisa uma vez e não apaga nada que não seja do pedido: nem o atalho, nem o
// dispositivo.
class DiscoCheio : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "sem /dev/full";
    Programa& ctx = saida.ctx;
    ctx.exec.HandleArqConvertido.reset();
    std::filesystem::remove(saida.caminho);
    std::filesystem::create_symlink("/dev/full", saida.caminho);
    // /dev/full é um só arquivo para todos os testes que rodam em paralelo, e Cria o trava de
    // forma exclusiva: espera a vez em vez de falhar.
    for (int tentativa = 0; tentativa < 500 && !ctx.exec.HandleArqConvertido; ++tentativa) {
      ctx.exec.HandleArqConvertido = Arquivo::Cria(saida.caminho);
      if (!ctx.exec.HandleArqConvertido) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    }
    ASSERT_TRUE(ctx.exec.HandleArqConvertido.has_value());
  }

  void ConfereFalha() {
    Programa& ctx = saida.ctx;
    ASSERT_EQ(saida.teste.mensagens.mensagens.size(), 1u);
    EXPECT_EQ(saida.teste.mensagens.mensagens[0].first, IconeMensagem::Erro);
    EXPECT_EQ(saida.teste.mensagens.mensagens[0].second, kMensagemFalha + saida.caminho + "].");
    EXPECT_TRUE(std::filesystem::is_symlink(saida.caminho));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    EXPECT_FALSE(ctx.exec.HandleArqConvertido.has_value());
  }

  SaidaConvertida saida;
};

TEST_F(DiscoCheio, GravacaoQueFalhaAvisaEFechaOArquivo) {
  // Mais do que qualquer buffer guarda: a falha aparece já na gravação.
  EXPECT_FALSE(GravaLinhaConvertida(saida.ctx.exec, saida.ctx.servicos, std::string(1 << 22, 'x')));
  ConfereFalha();
}

// Os logs seguintes do mesmo pedido terminam logo, sem repetir a caixa e sem recriar o arquivo.
TEST_F(DiscoCheio, LogsSeguintesNaoRepetemOAviso) {
  EXPECT_FALSE(GravaLinhaConvertida(saida.ctx.exec, saida.ctx.servicos, std::string(1 << 22, 'x')));
  saida.ctx.atual.reg = RegistroExemplo();
  EXPECT_FALSE(MontaLinha(saida.ctx.ref, saida.ctx.opcoes, saida.ctx.exec, saida.ctx.atual,
                          saida.ctx.servicos));
  ConfereFalha();
  EXPECT_TRUE(FechaArquivoConvertido(saida.ctx.exec, saida.ctx.servicos));
}

TEST_F(DiscoCheio, FalhaQueSoApareceNoFechamento) {
  saida.ctx.atual.reg = RegistroExemplo();
  EXPECT_TRUE(MontaLinha(saida.ctx.ref, saida.ctx.opcoes, saida.ctx.exec, saida.ctx.atual,
                         saida.ctx.servicos));
  EXPECT_FALSE(FechaArquivoConvertido(saida.ctx.exec, saida.ctx.servicos));
  ConfereFalha();
}

// O arquivo que já estava no nome final não é do pedido: a falha não o apaga, e o aviso diz que
// ele ficou (ou que nada foi gravado, quando não havia nenhum).
TEST(GravaLinha, ArquivoJaFechadoNaoPerdeALinhaCalado) {
  for (const bool havia_anterior : {true, false}) {
    SCOPED_TRACE(havia_anterior);
    SaidaConvertida saida;
    Programa& ctx = saida.ctx;
    ctx.exec.HandleArqConvertido->Fecha();
    ctx.exec.HandleArqConvertido.reset();
    if (havia_anterior) {
      saida.inst.GravaArquivo("lst/log_0315.txt", "do pedido anterior\r\n");
    } else {
      std::filesystem::remove(saida.caminho);
    }
    ctx.atual.reg = RegistroExemplo();
    EXPECT_FALSE(MontaLinha(ctx.ref, ctx.opcoes, ctx.exec, ctx.atual, ctx.servicos));
    ASSERT_EQ(saida.teste.mensagens.mensagens.size(), 1u);
    EXPECT_EQ(saida.teste.mensagens.mensagens[0].second,
              kMensagemFalha + saida.caminho + "]." +
                  (havia_anterior ? " O arquivo anterior [" + saida.caminho + "] ficou como estava."
                                  : " O arquivo [" + saida.caminho + "] n\xe3o foi gravado."));
    if (havia_anterior) {
      EXPECT_EQ(LeArquivoInteiro(saida.caminho), "do pedido anterior\r\n");
    } else {
      EXPECT_FALSE(ArquivoExiste(saida.caminho));
    }
  }
}

TEST(GravaLinha, LinhasGravadasEmOrdemEFechamentoSemMensagem) {
  SaidaConvertida saida;
  Programa& ctx = saida.ctx;
  EXPECT_TRUE(GravaLinhaConvertida(ctx.exec, ctx.servicos, "um\r\n"));
  EXPECT_TRUE(GravaLinhaConvertida(ctx.exec, ctx.servicos, "dois\r\n"));
  EXPECT_TRUE(FechaArquivoConvertido(ctx.exec, ctx.servicos));
  EXPECT_FALSE(ctx.exec.HandleArqConvertido.has_value());
  EXPECT_TRUE(FechaArquivoConvertido(ctx.exec, ctx.servicos));  // nada aberto: nada a fazer
  EXPECT_TRUE(saida.teste.mensagens.mensagens.empty());
  EXPECT_EQ(LeArquivoInteiro(saida.caminho), "um\r\ndois\r\n");
}

}  // namespace
}  // namespace quiramo::teste
