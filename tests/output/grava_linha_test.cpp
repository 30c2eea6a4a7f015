#include "output/grava_linha.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "output/linha_padrao.h"
#include "output/saida_convertida.h"
#include "platform/arquivos.h"

namespace quiramo::teste {
namespace {

// Um gravador que recusa tudo, como um disco cheio.
class GravadorCheio : public GravadorSaida {
 public:
  bool Escreve(std::string_view) override { return false; }
  bool Conclui() override { return false; }
};

class EscolhaCheio : public EscolhaGravador {
 public:
  std::unique_ptr<GravadorSaida> Para(std::unique_ptr<GravadorSaida>) override {
    return std::make_unique<GravadorCheio>();
  }
};

// Uma gravação que falha diz false a quem lê o log, que para, e a todo registro seguinte do mesmo
// pedido, sem recriar o arquivo; quem avisa o usuário é o condutor: a linha não abre caixa.
TEST(GravaLinha, FalhaParaOPedidoSemAvisoDaLinha) {
  SaidaConvertida saida;
  Programa& ctx = saida.ctx;
  EscolhaCheio cheio;
  ctx.servicos.gravadores = &cheio;
  saida.teste.AbreConvertido();

  EXPECT_FALSE(GravaLinhaConvertida(saida.teste.Contexto(), "um\r\n"));
  EXPECT_FALSE(saida.teste.convertido->Aberto());
  ctx.atual.reg = RegistroExemplo();
  EXPECT_FALSE(MontaLinha(saida.teste.Contexto(), ctx.atual));
  EXPECT_EQ(ctx.andamento.LinhasGravadas, 0);
  EXPECT_TRUE(saida.teste.mensagens.mensagens.empty());
  EXPECT_TRUE(std::filesystem::is_empty(saida.inst.Caminho("lst")));
}

TEST(GravaLinha, LinhasGravadasEmOrdemEContadas) {
  SaidaConvertida saida;
  Programa& ctx = saida.ctx;
  EXPECT_TRUE(GravaLinhaConvertida(saida.teste.Contexto(), "um\r\n"));
  EXPECT_TRUE(GravaLinhaConvertida(saida.teste.Contexto(), "dois\r\n"));
  EXPECT_EQ(ctx.andamento.LinhasGravadas, 2);
  EXPECT_EQ(saida.Conteudo(), "um\r\ndois\r\n");
  EXPECT_TRUE(saida.teste.mensagens.mensagens.empty());
}

// Quem passa um rastro só lê: a linha vai para ele e nada chega ao arquivo.
TEST(GravaLinha, ComRastroALinhaSoVaiAoRastro) {
  class GuardaLinhas : public RastroConversao {
   public:
    void Linha(std::string_view linha) override { linhas += linha; }
    std::string linhas;
  } rastro;
  SaidaConvertida saida;
  Programa& ctx = saida.ctx;
  ContextoPedido com_rastro = saida.teste.Contexto();
  com_rastro.rastro = &rastro;
  EXPECT_TRUE(GravaLinhaConvertida(com_rastro, "um\r\n"));
  EXPECT_EQ(rastro.linhas, "um\r\n");
  EXPECT_EQ(ctx.andamento.LinhasGravadas, 0);
  EXPECT_EQ(saida.Conteudo(), "");
}

}  // namespace
}  // namespace quiramo::teste
