// Falhas no meio de um pedido: disco cheio, pasta de saída que some, log que não abre. Em
// todas o usuário lê qual arquivo falhou, nenhum arquivo convertido pela metade fica para trás e
// nada termina como sucesso (pela janela, nenhum "gerado com sucesso"; pela linha de comando, um
// código diferente de zero).

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apoio_app.h"
#include "apoio_seguranca.h"
#include "app/codigos_saida.h"
#include "app/driver.h"
#include "app/inicio.h"
#include "app/linha_comando.h"
#include "app/programa.h"
#include "logs/caminhos_instalacao.h"
#include "platform/arquivos.h"
#include "support/servicos_falsos.h"
#include "support/so_posix.h"

namespace quiramo::teste {
namespace {

namespace fs = std::filesystem;
using Mensagem = std::pair<IconeMensagem, std::string>;

enum class Modo { LinhaComando, Janela };

// As posições 3 a 10 de um pedido Stone com separadores.
const std::vector<std::string> kStone = {"-xs", "-xx", "-xx", "-xx", "-xx", "-xx", "-xx", "-ss"};

const char* NomeModo(Modo modo) {
  return modo == Modo::LinhaComando ? "linha de comando" : "janela";
}

class FalhasSaidaTeste : public ::testing::Test, protected PedidoNaInstalacao {
 protected:
  // Converte o dia 14/09 como o usuário pediria no modo dado; na linha de comando, com as
  // posições 3 em diante de `posicoes`, devolve o código de saída.
  std::optional<int> Converte(Modo modo, std::vector<std::string> posicoes = {"-xs"}) {
    mensagens.mensagens.clear();
    if (modo == Modo::Janela) {
      ctx.opcoes.linha = LeParametros({});
      okClick(ctx);
      return std::nullopt;
    }
    std::vector<std::string> parametros = {"quiramo", "-d0914", "-d" + inst.Caminho("saida")};
    parametros.insert(parametros.end(), posicoes.begin(), posicoes.end());
    ctx.opcoes.linha = LeParametros(std::move(parametros));
    return ExecutaLinhaComando(ctx);
  }

  bool AlgumSucesso() const {
    for (const Mensagem& m : mensagens.mensagens) {
      if (m.second.find("gerado com sucesso") != std::string::npos) return true;
    }
    return false;
  }
  bool AlgumErroCom(const std::string& trecho) const {
    for (const Mensagem& m : mensagens.mensagens) {
      if (m.first == IconeMensagem::Erro && m.second.find(trecho) != std::string::npos) return true;
    }
    return false;
  }
  std::string Mensagens() const {
    std::string todas;
    for (const Mensagem& m : mensagens.mensagens) todas += m.second + "\n";
    return todas;
  }
};

// O arquivo convertido é, ele mesmo, um dispositivo cheio (uma saída apontada para um
// dispositivo por engano): a falha é avisada e o dispositivo continua lá. Duas linhas ficam no
// buffer e falham só no fechamento; duas mil falham no meio do log.
TEST_F(FalhasSaidaTeste, DispositivoCheioNoLugarDoArquivoNuncaEApagado) {
  const std::string dispositivo = inst.Caminho("saida/log_0914.txt");
  if (!CriaDispositivoCheio(dispositivo)) GTEST_SKIP() << "sem permissão para criar dispositivo";
  for (const int registros : {2, 2000}) {
    inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, registros));
    for (const Modo modo : {Modo::LinhaComando, Modo::Janela}) {
      SCOPED_TRACE(std::string(NomeModo(modo)) + ", " + std::to_string(registros) + " registros");
      const std::optional<int> codigo = Converte(modo);
      if (codigo) {
        EXPECT_EQ(*codigo, kSaidaArquivoNaoCriado);
      }
      EXPECT_TRUE(AlgumErroCom("Problemas ao gravar no arquivo [" + dispositivo + "]."))
          << Mensagens();
      EXPECT_FALSE(AlgumSucesso());
#ifndef _WIN32
      struct stat info {};
      ASSERT_EQ(::lstat(dispositivo.c_str(), &info), 0) << "o dispositivo foi apagado";
      EXPECT_TRUE(S_ISCHR(info.st_mode));
#endif
    }
  }
}

// A pasta de saída é apagada enquanto o log é convertido. As linhas vão para um arquivo que já
// não tem nome em pasta nenhuma: o pedido não pode terminar como se nada tivesse sido gravado
// (nem, muito menos, como sucesso).
TEST_F(FalhasSaidaTeste, PastaDeSaidaQueSomeNoMeioEFalhaDeGravacao) {
  QUIRAMO_SO_POSIX(teste::kApagaAberto);
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 3));
  const std::string arquivo = inst.Caminho("saida/log_0914.txt");
  for (const Modo modo : {Modo::LinhaComando, Modo::Janela}) {
    SCOPED_TRACE(NomeModo(modo));
    inst.CriaPasta("saida");
    progresso.acao = [&] { fs::remove_all(inst.Caminho("saida")); };
    const std::optional<int> codigo = Converte(modo);
    if (codigo) {
      EXPECT_EQ(*codigo, kSaidaArquivoNaoCriado);
    }
    EXPECT_TRUE(AlgumErroCom("Problemas ao gravar no arquivo [" + arquivo + "].")) << Mensagens();
    EXPECT_FALSE(AlgumSucesso());
    EXPECT_FALSE(fs::exists(arquivo));
  }
}

// Um log listado pela busca que não abre (preso pelo servidor, apagado depois da listagem, uma
// pasta com nome de log): o arquivo convertido ficaria sem as transações dele. O pedido é
// abandonado: o aviso nomeia o log, o temporário com as linhas dos outros logs é apagado, e o
// arquivo que um pedido anterior deixou no nome final (o importador pode ainda não o ter lido)
// fica como estava.
TEST_F(FalhasSaidaTeste, LogListadoQueNaoAbreAbandonaOPedido) {
  QUIRAMO_SO_POSIX(teste::kApagaAberto);
  struct Caso {
    const char* nome;
    const char* log;  // o fim do caminho do log que não abre, como a mensagem o mostra
    bool stone;
    std::function<void()> prepara;
  };
  std::optional<Arquivo> trava;
  const std::string empresa = "log/empresas/00000002/";
  const Caso casos[] = {
      {"log diário preso", "/log/log_0914.dat]", false,
       [&] {
         inst.GravaLogPadrao(empresa + "log_0914.dat", RegistrosComNsu(200001, 2));
         inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
         trava =
             Arquivo::AbreLeitura(inst.Caminho("log/log_0914.dat"), Compartilhamento::Exclusivo);
       }},
      {"log diário apagado depois da listagem", "/log/log_0914.dat]", false,
       [&] {
         inst.GravaLogPadrao("log/log_0914.001", RegistrosComNsu(100001, 2));
         inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(200001, 2));
         // O .001 vem antes na listagem; enquanto ele é convertido, o .dat some.
         progresso.acao = [&] { fs::remove(inst.Caminho("log/log_0914.dat")); };
       }},
      {"pasta com nome de log", "/empresas/00000002/log_0914.dat]", false,
       [&] {
         inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
         inst.CriaPasta(empresa + "log_0914.dat");
       }},
      {"log Stone preso", "/log/log_0914.265]", true,
       [&] {
         inst.GravaLogStone(empresa + "log_0914.265", RegistrosStoneComNsu(200001, 2));
         inst.GravaLogStone("log/log_0914.265", RegistrosStoneComNsu(100001, 2));
         trava =
             Arquivo::AbreLeitura(inst.Caminho("log/log_0914.265"), Compartilhamento::Exclusivo);
       }},
  };
  for (const Caso& caso : casos) {
    for (const Modo modo : {Modo::LinhaComando, Modo::Janela}) {
      SCOPED_TRACE(std::string(caso.nome) + ", " + NomeModo(modo));
      fs::remove_all(inst.Caminho("log"));
      inst.CriaPasta("log");
      trava.reset();
      caso.prepara();
      ctx.opcoes.config.ModoStone = caso.stone;
      ctx.opcoes.config.Rede_Especifica = caso.stone ? "265" : "";
      const bool janela = modo == Modo::Janela;
      const std::string convertido = inst.Caminho(
          !caso.stone ? "saida/log_0914.txt"
                      : (janela ? "saida/log_Stone_0914.txt" : "saida/Log_Stone_0914.txt"));
      inst.GravaArquivo(convertido.substr(inst.Raiz().size()), "do pedido anterior\r\n");
      const std::optional<int> codigo =
          Converte(modo, caso.stone ? kStone : std::vector<std::string>{"-xs"});
      if (codigo) {
        EXPECT_EQ(*codigo, kSaidaPedidoAbandonado);
      }
      EXPECT_TRUE(AlgumErroCom("[" + inst.Raiz()) && AlgumErroCom(caso.log)) << Mensagens();
      EXPECT_TRUE(AlgumErroCom("O arquivo anterior [" + convertido + "] ficou como estava."))
          << Mensagens();
      EXPECT_FALSE(AlgumSucesso());
      EXPECT_EQ(LeArquivoInteiro(convertido), "do pedido anterior\r\n");
      for (const auto& entrada : fs::directory_iterator(inst.Caminho("saida"))) {
        EXPECT_NE(entrada.path().filename().string().front(), '.') << "sobrou " << entrada.path();
      }
      EXPECT_FALSE(ctx.sessao.ConversaoEmAndamento);
    }
  }
}

// O mesmo pelo executável, como um agendador o chama: o código de saída e a saída de erro são
// tudo o que ele vê.
TEST(FalhasSaidaExecutavel, DispositivoCheioELogPresoSaemComErroENomeiamOArquivo) {
  InstalacaoTeste inst;
  inst.CriaPasta("saida");
  const std::string dispositivo = inst.Caminho("saida/log_0914.txt");
  if (!CriaDispositivoCheio(dispositivo)) GTEST_SKIP() << "sem permissão para criar dispositivo";
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  const std::string saida = "-d" + inst.Caminho("saida");

  ExecucaoQuiramo r = ExecutaQuiramo(inst.PastaPrograma(), {"-d0914", saida, "-xs"});
  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(r.codigo, kSaidaArquivoNaoCriado);
  EXPECT_NE(r.erro.find("Problemas ao gravar no arquivo [" + dispositivo + "]."), std::string::npos)
      << r.erro;
  EXPECT_TRUE(fs::is_character_file(dispositivo));

  // O log Stone preso por outro processo: sem nova tentativa e sem sucesso.
  inst.GravaLogStone("log/log_0914.265", RegistrosStoneComNsu(100001, 2));
  inst.GravaLogStone("log/empresas/00000002/log_0914.265", RegistrosStoneComNsu(200001, 2));
  const std::optional<Arquivo> trava =
      Arquivo::AbreLeitura(inst.Caminho("log/log_0914.265"), Compartilhamento::Exclusivo);
  ASSERT_TRUE(trava.has_value());
  r = ExecutaQuiramo(inst.PastaPrograma(),
                     {"-d0914", saida, "-xs", "-x", "-x", "-x", "-x", "-x", "-x", "-ss"});
  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(r.codigo, kSaidaPedidoAbandonado);
  EXPECT_NE(r.erro.find(inst.Caminho("log/log_0914.265")), std::string::npos) << r.erro;
  EXPECT_FALSE(fs::exists(inst.Caminho("saida/Log_Stone_0914.txt")));
}

}  // namespace
}  // namespace quiramo::teste
