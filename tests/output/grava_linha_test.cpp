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
// caminho de falha apaga o atalho, nunca o dispositivo.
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
    EXPECT_FALSE(std::filesystem::is_symlink(saida.caminho));
    EXPECT_FALSE(ctx.exec.HandleArqConvertido.has_value());
  }

  SaidaConvertida saida;
};

TEST_F(DiscoCheio, GravacaoQueFalhaApagaOArquivo) {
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
  EXPECT_FALSE(std::filesystem::exists(saida.caminho));
  EXPECT_TRUE(FechaArquivoConvertido(saida.ctx.exec, saida.ctx.servicos));
}

TEST_F(DiscoCheio, FalhaQueSoApareceNoFechamento) {
  saida.ctx.atual.reg = RegistroExemplo();
  EXPECT_TRUE(MontaLinha(saida.ctx.ref, saida.ctx.opcoes, saida.ctx.exec, saida.ctx.atual,
                         saida.ctx.servicos));
  EXPECT_FALSE(FechaArquivoConvertido(saida.ctx.exec, saida.ctx.servicos));
  ConfereFalha();
}

TEST(GravaLinha, ArquivoJaFechadoNaoPerdeALinhaCalado) {
  SaidaConvertida saida;
  Programa& ctx = saida.ctx;
  ctx.exec.HandleArqConvertido->Fecha();
  ctx.exec.HandleArqConvertido.reset();
  ctx.atual.reg = RegistroExemplo();
  EXPECT_FALSE(MontaLinha(ctx.ref, ctx.opcoes, ctx.exec, ctx.atual, ctx.servicos));
  ASSERT_EQ(saida.teste.mensagens.mensagens.size(), 1u);
  EXPECT_EQ(saida.teste.mensagens.mensagens[0].second, kMensagemFalha + saida.caminho + "].");
  EXPECT_FALSE(ArquivoExiste(saida.caminho));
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
