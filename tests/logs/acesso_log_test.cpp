#include "logs/acesso_log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/arquivos.h"
#include "support/instalacao.h"
#include "support/layout_registros.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"

namespace quiramo {
namespace {

using teste::CampoPadrao;
using teste::InstalacaoTeste;
using teste::kTamRegistroPadrao;
using teste::kTamRegistroStone;
using teste::ProgramaTeste;
using teste::RegistroPadrao;
using teste::RegistroStone;

class AcessoLogTeste : public ::testing::Test {
 protected:
  void UsaLog(const std::string& relativo) { t->log.ArqLogAtual = inst.Caminho(relativo); }
  // Os bytes do cabeçalho de um log que abriu; vazio quando não abriu.
  static std::optional<std::size_t> Cabecalho(const AberturaLog& abertura) {
    if (abertura.situacao != AberturaLog::Situacao::Aberto) return std::nullopt;
    return abertura.cabecalho;
  }

  // Declared before t because t is built from it; members are destroyed in reverse order, so the
  // folder object also outlives the program.
  InstalacaoTeste inst;
  ProgramaTeste t{inst};
};

// Quem abriu o log é que avisa: a abertura só diz que não abriu.
TEST_F(AcessoLogTeste, LogAusenteTentaTresVezesEDizQueNaoAbriu) {
  UsaLog("log/log_0914.dat");
  EXPECT_EQ(AbreArqDeLog(t->log, t->atual, t->servicos).situacao, AberturaLog::Situacao::NaoAbriu);
  EXPECT_EQ(t.relogio.esperas, (std::vector<int>{2000, 2000, 2000}));
  EXPECT_TRUE(t.mensagens.mensagens.empty());
  EXPECT_FALSE(t->log.HandleArqLog.has_value());
}

TEST_F(AcessoLogTeste, LogPresoPorUmInstanteAbreNaTerceiraTentativaSemAviso) {
  inst.GravaLogPadrao("log/log_0914.dat", {RegistroPadrao()});
  UsaLog("log/log_0914.dat");
  std::optional<Arquivo> trava =
      Arquivo::AbreLeitura(t->log.ArqLogAtual, Compartilhamento::Exclusivo);
  ASSERT_TRUE(trava.has_value());
  t.relogio.ao_esperar = [&](int espera) {
    if (espera == 2) trava.reset();
  };
  EXPECT_EQ(Cabecalho(AbreArqDeLog(t->log, t->atual, t->servicos)), kTamRegistroPadrao);
  EXPECT_EQ(t.relogio.esperas, (std::vector<int>{2000, 2000}));
  EXPECT_TRUE(t.mensagens.mensagens.empty());
  FechaArqDeLog(t->log);
}

TEST_F(AcessoLogTeste, CabecalhoDeOutraVersaoAbreIgual) {
  inst.GravaLogPadrao("log/log_0914.dat", {RegistroPadrao()}, "019");
  UsaLog("log/log_0914.dat");
  EXPECT_EQ(Cabecalho(AbreArqDeLog(t->log, t->atual, t->servicos)), kTamRegistroPadrao);
  EXPECT_TRUE(t.relogio.esperas.empty());
  EXPECT_EQ(t->log.TamRegistro, kTamRegistroPadrao);
  EXPECT_EQ(t->atual.reg.Byte(CampoPadrao("versao_log").deslocamento + 2),
            '9');  // o cabeçalho ficou no registro
  ASSERT_TRUE(t->log.HandleArqLog.has_value());
  FechaArqDeLog(t->log);
  EXPECT_FALSE(t->log.HandleArqLog.has_value());
}

TEST_F(AcessoLogTeste, LogMaisCurtoQueUmRegistroAbreComOQueLeu) {
  for (std::size_t tamanho : {std::size_t{0}, std::size_t{100}}) {
    inst.GravaArquivo("log/log_0914.dat", std::string(tamanho, 'x'));
    UsaLog("log/log_0914.dat");
    EXPECT_EQ(Cabecalho(AbreArqDeLog(t->log, t->atual, t->servicos)), tamanho);
    FechaArqDeLog(t->log);
  }
}

TEST_F(AcessoLogTeste, LogPadraoFicaAbertoCompartilhado) {
  // O servidor TEF continua podendo abrir o log enquanto ele é lido.
  inst.GravaLogPadrao("log/log_0914.dat", {RegistroPadrao()});
  UsaLog("log/log_0914.dat");
  ASSERT_TRUE(Cabecalho(AbreArqDeLog(t->log, t->atual, t->servicos)).has_value());
  EXPECT_TRUE(Arquivo::AbreLeitura(t->log.ArqLogAtual, Compartilhamento::Compartilhado));
  EXPECT_FALSE(Arquivo::AbreLeitura(t->log.ArqLogAtual, Compartilhamento::Exclusivo));
  FechaArqDeLog(t->log);
  EXPECT_TRUE(Arquivo::AbreLeitura(t->log.ArqLogAtual, Compartilhamento::Exclusivo));
}

TEST_F(AcessoLogTeste, LogStoneAusenteFalhaSemAvisoNemEspera) {
  UsaLog("log/log_0914.265");
  EXPECT_EQ(AbreArqDeLogStone(t->log, t->atual).situacao, AberturaLog::Situacao::NaoAbriu);
  EXPECT_TRUE(t.mensagens.mensagens.empty());
  EXPECT_TRUE(t.relogio.esperas.empty());
}

TEST_F(AcessoLogTeste, LogStoneGuardaOTamanhoELeOCabecalho) {
  inst.GravaLogStone("log/log_0914.265", {RegistroStone(), RegistroStone()});
  UsaLog("log/log_0914.265");
  EXPECT_EQ(Cabecalho(AbreArqDeLogStone(t->log, t->atual)), kTamRegistroStone);
  EXPECT_EQ(t->log.TamRegistro, kTamRegistroStone);
  EXPECT_EQ(t->log.TamArqLog, 3 * kTamRegistroStone);
  FechaArqDeLog(t->log);
}

// O teste de tamanho de um log numerado: registros inteiros de 214 bytes (o vazio conta), e o
// caminho e o tamanho para o aviso de um que ficou de fora.
TEST_F(AcessoLogTeste, TamanhoDoLogNumeradoEmRegistrosInteiros) {
  UsaLog("log/log_0914.dat");
  const auto registros_inteiros = [&](int numero) {
    return ExaminaLogNumerado(t->log.ArqLogAtual, t->servicos, numero).RegistrosInteiros();
  };
  struct Caso {
    std::size_t tamanho;
    bool aceito;
  } casos[] = {{428, true}, {429, false}, {0, true}, {214, true}, {213, false}};
  for (const auto& c : casos) {
    inst.GravaArquivo("log/log_0914.045", std::string(c.tamanho, '\0'));
    const ExameLogNumerado exame = ExaminaLogNumerado(t->log.ArqLogAtual, t->servicos, 45);
    EXPECT_EQ(exame.caminho, inst.Caminho("log/log_0914.045"));
    EXPECT_EQ(exame.tamanho, c.tamanho);
    EXPECT_EQ(exame.RegistrosInteiros(), c.aceito) << c.tamanho;
  }
  // O número vira a extensão de três dígitos do mesmo dia e da mesma pasta.
  inst.GravaArquivo("log/log_0914.045", std::string(428, '\0'));
  inst.GravaArquivo("log/log_0914.001", std::string(429, '\0'));
  inst.GravaArquivo("log/log_0915.045", std::string(429, '\0'));
  EXPECT_FALSE(registros_inteiros(1));
  EXPECT_TRUE(registros_inteiros(45));
  // Um que não existe não abre em nenhuma das três tentativas: sem tamanho.
  t.relogio.esperas.clear();
  EXPECT_FALSE(ExaminaLogNumerado(t->log.ArqLogAtual, t->servicos, 46).tamanho.has_value());
  EXPECT_EQ(t.relogio.esperas, (std::vector<int>{2000, 2000, 2000}));
}

}  // namespace
}  // namespace quiramo
