// O arquivo convertido como um objeto dono da reserva, do temporário, do gravador e da contagem:
// só Conclui com linhas muda o nome final, e todo outro fim (a gravação que falha, a entrega que
// falha no fim, o abandono de um erro ou de uma parada, um erro que sobe pelo escopo, o log que
// diminuiu, o pedido sem linhas) deixa a pasta como estava, sem temporário e sem reserva, já no
// momento em que o fim acontece.

#include "output/arquivo_convertido.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/gravador_que_enche.h"
#include "support/instalacao.h"

namespace quiramo::teste {
namespace {

namespace fs = std::filesystem;

const std::string kAnterior = "do pedido anterior\r\n";

class Escolha : public EscolhaGravador {
 public:
  std::unique_ptr<GravadorSaida> Para(std::unique_ptr<GravadorSaida> do_arquivo) override {
    return std::make_unique<GravadorQueEnche>(std::move(do_arquivo), limite, falha_no_fim);
  }
  std::size_t limite = static_cast<std::size_t>(-1);
  bool falha_no_fim = false;
};

class ArquivoConvertidoTeste : public ::testing::Test {
 protected:
  ArquivoConvertidoTeste() : final_(inst_.Caminho("saida/log_0914.txt")) {
    inst_.CriaPasta("saida");
  }

  std::vector<std::string> NomesNaPasta() const {
    std::vector<std::string> nomes;
    for (const auto& entrada : fs::directory_iterator(inst_.Caminho("saida"))) {
      nomes.push_back(entrada.path().filename().string());
    }
    std::sort(nomes.begin(), nomes.end());
    return nomes;
  }

  // O arquivo anterior inteiro no nome final, nada ao lado dele, e o nome livre para a reserva
  // de outro pedido.
  void ConfereComoEstava() {
    EXPECT_EQ(LeArquivoInteiro(final_), kAnterior);
    EXPECT_EQ(NomesNaPasta(), std::vector<std::string>{"log_0914.txt"});
    ArquivoConvertido outro(final_);
    EXPECT_EQ(outro.Reserva(), ArquivoConvertido::ResultadoReserva::Reservado);
  }

  void Abre(ArquivoConvertido& convertido) {
    ASSERT_EQ(convertido.Reserva(), ArquivoConvertido::ResultadoReserva::Reservado);
    ASSERT_EQ(convertido.Cria(), ArquivoConvertido::ResultadoCriacao::Criado);
  }

  InstalacaoTeste inst_;
  std::string final_;
  Escolha escolha_;
};

TEST_F(ArquivoConvertidoTeste, TodoFimSemSucessoDeixaAPastaComoEstava) {
  using R = ArquivoConvertido::ResultadoConclusao;
  struct Caso {
    const char* nome;
    std::size_t limite;  // bytes que o gravador aceita
    bool falha_no_fim;
    // Termina o pedido com o arquivo aberto e duas linhas dadas.
    std::function<void(ArquivoConvertido&)> termina;
  };
  const auto conclui = [](bool descarta, R esperado) {
    return [=](ArquivoConvertido& c) { EXPECT_EQ(c.Conclui(descarta), esperado); };
  };
  const Caso casos[] = {
      {"gravação que falha na segunda linha", 10, false,
       [](ArquivoConvertido& c) {
         EXPECT_FALSE(c.Grava("terceira\r\n"));
         EXPECT_FALSE(c.Aberto());
         EXPECT_FALSE(c.Grava("quarta\r\n"));
       }},
      {"entrega que falha no fim", static_cast<std::size_t>(-1), true, conclui(false, R::Falhou)},
      {"abandono (um erro do pedido, a parada)", static_cast<std::size_t>(-1), false,
       [](ArquivoConvertido& c) { c.Abandona(); }},
      {"log que diminuiu", static_cast<std::size_t>(-1), false, conclui(true, R::Descartado)},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    inst_.GravaArquivo("saida/log_0914.txt", kAnterior);
    escolha_.limite = caso.limite;
    escolha_.falha_no_fim = caso.falha_no_fim;
    ArquivoConvertido convertido(final_, &escolha_);
    Abre(convertido);
    EXPECT_TRUE(convertido.Grava("primeira\r\n"));
    convertido.Grava("segunda\r\n");
    caso.termina(convertido);
    // Já ali, antes do destrutor: a caixa que diz o que houve pode esperar o usuário por horas.
    ConfereComoEstava();
  }
}

TEST_F(ArquivoConvertidoTeste, ErroQueSobePeloEscopoLimpaTudo) {
  inst_.GravaArquivo("saida/log_0914.txt", kAnterior);
  try {
    ArquivoConvertido convertido(final_);
    Abre(convertido);
    ASSERT_TRUE(convertido.Grava("primeira\r\n"));
    throw std::runtime_error("um erro no meio do pedido");
  } catch (const std::runtime_error&) {
  }
  ConfereComoEstava();
}

TEST_F(ArquivoConvertidoTeste, PedidoSemLinhasNaoTrocaNada) {
  inst_.GravaArquivo("saida/log_0914.txt", kAnterior);
  ArquivoConvertido convertido(final_);
  Abre(convertido);
  EXPECT_EQ(convertido.Conclui(false), ArquivoConvertido::ResultadoConclusao::Vazio);
  ConfereComoEstava();

  // Sem arquivo anterior, nada aparece no nome final.
  fs::remove(final_);
  ArquivoConvertido outro(final_);
  Abre(outro);
  EXPECT_EQ(outro.Conclui(false), ArquivoConvertido::ResultadoConclusao::Vazio);
  EXPECT_TRUE(NomesNaPasta().empty());
}

TEST_F(ArquivoConvertidoTeste, LinhasSoAparecemNoNomeFinalNaConclusao) {
  inst_.GravaArquivo("saida/log_0914.txt", kAnterior);
  ArquivoConvertido convertido(final_);
  Abre(convertido);
  EXPECT_TRUE(convertido.Grava("um\r\n"));
  EXPECT_TRUE(convertido.Grava("dois\r\n"));
  EXPECT_EQ(convertido.Linhas(), 2);
  // Até a conclusão, quem abre o nome final acha o anterior inteiro.
  EXPECT_EQ(LeArquivoInteiro(final_), kAnterior);
  EXPECT_EQ(convertido.Conclui(false), ArquivoConvertido::ResultadoConclusao::NoLugar);
  EXPECT_EQ(LeArquivoInteiro(final_), "um\r\ndois\r\n");
  EXPECT_EQ(NomesNaPasta(), std::vector<std::string>{"log_0914.txt"});
  // Concluído, o arquivo não recebe mais linhas nem conclui de novo.
  EXPECT_FALSE(convertido.Grava("tres\r\n"));
  EXPECT_EQ(convertido.Conclui(false), ArquivoConvertido::ResultadoConclusao::Falhou);
  EXPECT_EQ(LeArquivoInteiro(final_), "um\r\ndois\r\n");
}

// Um pedido por nome final entre todos os pedidos; o temporário que uma conversão morta deixou
// (o nome exato que o objeto dá) some com a reserva seguinte, e o arquivo do usuário que só se
// parece com ele fica.
TEST_F(ArquivoConvertidoTeste, ReservaUmPorNomeEApagaSoOsTemporariosMortos) {
  inst_.GravaArquivo("saida/.log_0914.txt.4242-3.tmp", "morto\r\n");
  inst_.GravaArquivo("saida/.log_0914.txt.copia.tmp", "do usuario\r\n");
  ArquivoConvertido primeiro(final_);
  ASSERT_EQ(primeiro.Reserva(), ArquivoConvertido::ResultadoReserva::Reservado);
  EXPECT_EQ(NomesNaPasta(),
            (std::vector<std::string>{".log_0914.txt.copia.tmp", ".log_0914.txt.trava"}));
  ArquivoConvertido segundo(final_);
  EXPECT_EQ(segundo.Reserva(), ArquivoConvertido::ResultadoReserva::Ocupado);
  primeiro.Abandona();
  EXPECT_EQ(segundo.Reserva(), ArquivoConvertido::ResultadoReserva::Reservado);
}

TEST_F(ArquivoConvertidoTeste, PastaNoNomeFinalOuPastaQueNaoExiste) {
  fs::create_directory(final_);
  ArquivoConvertido sobre_pasta(final_);
  ASSERT_EQ(sobre_pasta.Reserva(), ArquivoConvertido::ResultadoReserva::Reservado);
  EXPECT_EQ(sobre_pasta.Cria(), ArquivoConvertido::ResultadoCriacao::NaoCriado);
  EXPECT_FALSE(sobre_pasta.Grava("um\r\n"));
  sobre_pasta.Abandona();
  EXPECT_EQ(NomesNaPasta(), std::vector<std::string>{"log_0914.txt"});

  ArquivoConvertido sem_pasta(inst_.Caminho("nao_existe/log_0914.txt"));
  EXPECT_EQ(sem_pasta.Reserva(), ArquivoConvertido::ResultadoReserva::Falhou);
}

}  // namespace
}  // namespace quiramo::teste
