// Um log que diminui enquanto é lido: o servidor TEF nunca corta o log do dia, e quem o cortou
// deixou registros de fora. O pedido diz qual log e os tamanhos, na saída de erro e na janela; o
// que ele leu não toma o lugar do arquivo anterior, e a linha de comando sai com um código
// próprio. O corte acontece no primeiro avanço do medidor, quando o log já está aberto e sendo
// lido: sem relógio nenhum.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apoio_app.h"
#include "app/codigos_saida.h"
#include "app/driver.h"
#include "app/inicio.h"
#include "app/linha_comando.h"
#include "app/programa.h"
#include "app/resumo.h"
#include "support/servicos_falsos.h"

namespace quiramo::teste {
namespace {

namespace fs = std::filesystem;

constexpr int kRegistros = 1500;
constexpr std::uintmax_t kTamRegistro = 214;
constexpr std::uintmax_t kTamLog = (kRegistros + 1) * kTamRegistro;  // com o cabeçalho

class LogEncolhidoTeste : public ::testing::Test, protected PedidoNaInstalacao {
 protected:
  LogEncolhidoTeste() {
    inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, kRegistros));
  }

  std::string Log() const { return inst.Caminho("log/log_0914.dat"); }
  int LinhaComando(const std::vector<std::string>& posicoes = {"-xs"}) {
    mensagens.mensagens.clear();
    std::vector<std::string> parametros = {"quiramo", "-d0914", "-d" + inst.Caminho("saida")};
    parametros.insert(parametros.end(), posicoes.begin(), posicoes.end());
    ctx.opcoes.linha = LeParametros(std::move(parametros));
    return ExecutaLinhaComando(ctx);
  }
  // O aviso do log encolhido, se veio.
  std::optional<std::string> Aviso(const std::string& log) const {
    for (const auto& [icone, texto] : mensagens.mensagens) {
      if (texto.starts_with("O log [" + log + "] diminuiu durante a convers\xe3o: ")) return texto;
    }
    return std::nullopt;
  }
  std::string Final() const { return inst.Caminho("saida/log_0914.txt"); }
  // O nome final é o que era antes do pedido, e nenhum temporário nem trava ficou ao lado.
  void ConfereNadaTrocado(const std::optional<std::string>& anterior) const {
    if (anterior) {
      EXPECT_EQ(inst.Le("saida/log_0914.txt"), *anterior);
    } else {
      EXPECT_FALSE(fs::exists(Final()));
    }
    for (const auto& entrada : fs::directory_iterator(inst.Caminho("saida"))) {
      EXPECT_EQ(entrada.path(), fs::path(Final())) << "sobrou " << entrada.path();
    }
  }
  bool Mostrou(const std::string& texto) const {
    for (const auto& [icone, mostrado] : mensagens.mensagens) {
      if (mostrado == texto) return true;
    }
    return false;
  }
};

TEST_F(LogEncolhidoTeste, CortadoNoMeioDaLeituraAvisaESaiComOito) {
  struct Caso {
    const char* nome;
    std::uintmax_t cortado_em;
  } casos[] = {
      {"pela metade", (kRegistros / 2 + 1) * kTamRegistro},
      {"no meio de um registro", (kRegistros / 2 + 1) * kTamRegistro + 100},
      {"até o cabeçalho", kTamRegistro},
      {"esvaziado", 0},
  };
  const std::string anterior = "linha do pedido anterior\r\n";
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, kRegistros));
    inst.GravaArquivo("saida/log_0914.txt", anterior);
    progresso.acao = [&] { fs::resize_file(Log(), caso.cortado_em); };

    EXPECT_EQ(LinhaComando(), kSaidaLogEncolhido);
    const std::optional<std::string> aviso = Aviso(Log());
    ASSERT_TRUE(aviso.has_value());
    EXPECT_NE(
        aviso->find("tinha " + std::to_string(kTamLog) + " bytes quando a leitura come\xe7ou"),
        std::string::npos)
        << *aviso;
    // Como em todo desfecho que não é 0, o arquivo anterior fica inteiro.
    EXPECT_TRUE(
        Mostrou("O que p\xf4"
                "de ser lido foi descartado. O arquivo anterior [" +
                Final() + "] ficou como estava."));
    ConfereNadaTrocado(anterior);
  }
}

// Cortado além do que a leitura já pegou: o aviso diz os dois tamanhos exatos; sem arquivo
// anterior, nenhum fica.
TEST_F(LogEncolhidoTeste, AvisoDizOTamanhoDoComecoEOQueFoiLido) {
  const std::uintmax_t metade = (kRegistros / 2 + 1) * kTamRegistro;
  progresso.acao = [&] { fs::resize_file(Log(), metade); };
  EXPECT_EQ(LinhaComando(), kSaidaLogEncolhido);
  EXPECT_EQ(Aviso(Log()), "O log [" + Log() + "] diminuiu durante a convers\xe3o: tinha " +
                              std::to_string(kTamLog) +
                              " bytes quando a leitura come\xe7ou, e s\xf3 " +
                              std::to_string(metade) +
                              " puderam ser lidos. O servidor TEF nunca corta o log do dia: "
                              "algu\xe9m o cortou, e faltam registros dele.");
  EXPECT_TRUE(
      Mostrou("O que p\xf4"
              "de ser lido foi descartado. O arquivo [" +
              Final() + "] n\xe3o foi gravado."));
  ConfereNadaTrocado(std::nullopt);
}

// Pela janela o mesmo aviso aparece numa caixa, e nenhuma diz "gerado com sucesso".
TEST_F(LogEncolhidoTeste, NaJanelaOAvisoApareceNumaCaixa) {
  inst.GravaArquivo("saida/log_0914.txt", "anterior\r\n");
  progresso.acao = [&] { fs::resize_file(Log(), kTamRegistro); };
  ctx.opcoes.linha = LeParametros({});
  okClick(ctx);
  ASSERT_TRUE(Aviso(Log()).has_value());
  for (const auto& [icone, texto] : mensagens.mensagens) {
    EXPECT_EQ(texto.find("gerado com sucesso"), std::string::npos) << texto;
  }
  ConfereNadaTrocado("anterior\r\n");
}

// Um log que só cresce (o servidor gravando) não encolheu, nem o que termina num registro
// incompleto: o pedido segue como antes, com 0.
TEST_F(LogEncolhidoTeste, LogQueCresceNaoEAvisado) {
  const RegistroLog novo = RegistrosComNsu(900001, 1).front();
  const std::string bytes(reinterpret_cast<const char*>(novo.Bytes().data()), novo.Bytes().size());
  progresso.acao = [&] {
    inst.GravaArquivo("log/log_0914.dat",
                      inst.Le("log/log_0914.dat") + bytes + bytes.substr(0, 100));
  };
  EXPECT_EQ(LinhaComando(), kSaidaSucesso);
  EXPECT_FALSE(Aviso(Log()).has_value());
  EXPECT_EQ(NsusDoConvertido(inst.Caminho("saida/log_0914.txt")),
            Junta({Nsus(100001, kRegistros), Nsus(900001, 1)}));
}

// O log Stone passa pela mesma leitura.
TEST_F(LogEncolhidoTeste, LogStoneCortadoTambemEAvisado) {
  inst.GravaLogStone("log/log_0914.265", RegistrosStoneComNsu(400001, kRegistros));
  const std::string stone = inst.Caminho("log/log_0914.265");
  progresso.acao = [&] { fs::resize_file(stone, 565); };
  EXPECT_EQ(LinhaComando({"-xs", "-xx", "-xx", "-xx", "-xx", "-xx", "-xx", "-ss"}),
            kSaidaLogEncolhido);
  EXPECT_TRUE(Aviso(stone).has_value());
}

// O resumo do dia de um log cortado: os totais do que foi lido, o aviso e o código 8.
TEST_F(LogEncolhidoTeste, ResumoDeUmLogCortadoSaiComOito) {
  progresso.acao = [&] { fs::resize_file(Log(), kTamRegistro); };
  const NaPasta na_conv(inst.PastaPrograma());
  ctx.opcoes.linha = LeParametros({"quiramo", "--resumo", "0914", "-n"});
  std::FILE* saida = std::tmpfile();
  ASSERT_NE(saida, nullptr);
  EXPECT_EQ(ExecutaResumo(ctx, saida), kSaidaLogEncolhido);
  std::fclose(saida);
  EXPECT_TRUE(Aviso(Log()).has_value());
}

// Um pedido abandonado continua dizendo o que houve: o código do erro vale mais que o do corte,
// que ainda é avisado.
TEST_F(LogEncolhidoTeste, AbandonoContinuaComOSeuCodigo) {
  inst.GravaIni("config/KavorLiberacao.ini", "[MascaraCartao]\nBlocoFinal=4\n");
  progresso.acao = [&] {
    fs::resize_file(Log(), kTamRegistro);
    inst.GravaIni("config/KavorLiberacao.ini", "[MascaraCartao]\nBlocoFinal=x\n");
  };
  // O primeiro log foi cortado; o de empresa que vem depois abandona o pedido.
  inst.GravaLogPadrao("log/empresas/00000002/log_0914.dat", RegistrosComNsu(200001, 2));
  EXPECT_EQ(LinhaComando(), kSaidaPedidoAbandonado);
  EXPECT_TRUE(Aviso(Log()).has_value());
}

}  // namespace
}  // namespace quiramo::teste
