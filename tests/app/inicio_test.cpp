// A preparação do início do programa, rodando da pasta conv de uma instalação.

#include "app/inicio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "apoio_app.h"
#include "app/linha_comando.h"
#include "app/programa.h"
#include "support/servicos_falsos.h"
#include "support/so_posix.h"

namespace quiramo::teste {
namespace {

class InicioTeste : public ::testing::Test {
 protected:
  // The files have to be in place before FormCreate runs, as that is when they are read. Each
  // holds a value that the tests look for later in the program state.
  InicioTeste() {
    inst.GravaIni(
        "config/Configuracao.ini",
        "[Configuracao]\nPathArqDestino=" + inst.Caminho("saida") + "\nIncluirSeparadores=1\n");
    inst.GravaIni("config/Converte.ini", "[DadosAdicionais]\nDoc Cancel=1\n");
    inst.GravaComunic({{5, "AB12"}});
  }

  // Position 0 is the program name, so the arguments given by a test start at 1. The options are
  // set before FormCreate, which depends on them to decide whether to read the configuration.
  void Inicia(std::vector<std::string> args = {}) {
    args.insert(args.begin(), "quiramo");
    t->opcoes.linha = LeParametros(std::move(args));
    NaPasta pasta(inst.PastaPrograma());
    FormCreate(*t);
  }

  InstalacaoTeste inst;
  ProgramaTeste t;
};

TEST_F(InicioTeste, SemParametrosPreparaAJanelaComAConfiguracaoDoArquivo) {
  // Restos que o início tem de desligar.
  t->sessao.ExecucaoAutomatica = true;
  t->opcoes.config.GerarAutomaticamente = true;
  t->opcoes.config.ModoStone = true;
  t.painel.por_periodo = true;
  t.progresso.posicao = 50;
  t.progresso.habilitado = true;

  Inicia();

  EXPECT_EQ(t->ref.caminhos.DirRaiz, inst.Raiz());
  EXPECT_EQ(t->ref.caminhos.PastaLog, inst.Caminho("log"));
  EXPECT_EQ(t->opcoes.config.PathArqDestino, inst.Caminho("saida"));
  EXPECT_TRUE(t->opcoes.config.IncluirSeparadores);
  EXPECT_FALSE(t->opcoes.config.GerarAutomaticamente || t->opcoes.config.ModoStone);
  EXPECT_FALSE(t->sessao.ExecucaoAutomatica);
  EXPECT_EQ(t->ref.dados_adicionais, (DadosAdicionais{"Doc Cancel"}));
  EXPECT_EQ(t->ref.id_comunic.str(), "AB12");
  EXPECT_EQ(t->ref.NomeCartaoClubCard, "Club Card");
  EXPECT_EQ(t->sessao.DataAbertura, (Data{2026, 9, 14}));
  EXPECT_EQ(t.painel.data_dia, t.relogio.hoje);
  EXPECT_FALSE(t.painel.por_periodo);
  EXPECT_EQ(t.progresso.posicao, 0);
  EXPECT_FALSE(t.progresso.habilitado);
}

TEST_F(InicioTeste, ConfiguracaoSoSemParametrosOuNoModoConfiguracao) {
  struct Caso {
    std::vector<std::string> args;
    bool le_configuracao;
  };
  // A second parameter alone does not bring the configuration in; it has to be -config, in any
  // case and with blanks around it.
  const Caso casos[] = {
      {{}, true},
      {{"-d0914"}, false},
      {{"-d0914", "-d/tmp/saida"}, false},
      {{"-d0914", "-config"}, true},
      {{"-d0914", " -CONFIG "}, true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.args.size());
    // Clears the folder read by an earlier case, which would otherwise pass for one read now.
    t->opcoes.config = Configuracao{};
    Inicia(caso.args);
    EXPECT_EQ(t->opcoes.config.PathArqDestino, caso.le_configuracao ? inst.Caminho("saida") : "");
  }
}

TEST_F(InicioTeste, SemPastaDeLogFicaNaPastaAtual) {
  QUIRAMO_SO_POSIX(teste::kCaixa);
  // With no log folder to find, the program falls back to the folder it runs from.
  std::filesystem::remove_all(inst.Caminho("log"));
  Inicia();
  EXPECT_EQ(t->ref.caminhos.PastaLog, inst.PastaPrograma());

  // A pasta escrita com outra caixa é achada e fica com o nome que tem.
  inst.CriaPasta("LOG");
  Inicia();
  EXPECT_EQ(t->ref.caminhos.PastaLog, inst.Caminho("LOG"));
}

}  // namespace
}  // namespace quiramo::teste
