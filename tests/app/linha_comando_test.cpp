// A leitura dos parâmetros da linha de comando e os pedidos que ela faz ao condutor.

#include "app/linha_comando.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apoio_app.h"
#include "apoio_seguranca.h"
#include "app/codigos_saida.h"
#include "app/inicio.h"
#include "app/programa.h"
#include "platform/caminhos.h"
#include "support/servicos_falsos.h"
#include "support/so_posix.h"

namespace quiramo::teste {
namespace {

class LinhaComandoTeste : public ::testing::Test {
 protected:
  // The output folder is created here because the program does not create it: a missing folder
  // ends the request with an exit code of its own.
  LinhaComandoTeste() : t(inst) { inst.CriaPasta("saida"); }

  // Only parses and stores the options, with the program name at position 0. Nothing is validated
  // or applied until LeLinhaComando or ExecutaLinhaComando is called.
  void Parametros(std::vector<std::string> args) {
    args.insert(args.begin(), "quiramo");
    t->opcoes.linha = LeParametros(std::move(args));
  }
  // The output folder as a parameter: the reader drops the first two characters, whatever they
  // are, and keeps the rest.
  std::string Saida() const { return "-d" + inst.Caminho("saida"); }

  InstalacaoTeste inst;
  ProgramaTeste t;
};

// O que cada posição quer dizer, lido sem instalação nenhuma: as contagens de parâmetros que
// mudam uma regra (nenhum, dois, mais de dois), o modo configuração e o que dele depende.
TEST(LeParametros, CadaPosicaoViraAOpcaoQueEla) {
  using F = FormaNsuPedida;
  // One command line and the options expected from it. The optional periodo has three states: no
  // value when position 9 is absent or empty, true when it asks for a period and false when it
  // holds other text.
  struct Caso {
    const char* nome;
    std::vector<std::string> args;  // depois do programa
    bool sem_parametros, converte, alem_do_destino, configuracao;
    const char* dias;
    const char* pasta;
    std::optional<bool> periodo;
    const char* nome_arquivo;
    const char* empresa;
    F nsu;
  };
  // Nine parameters, so that -ps falls exactly on position 9; the -x entries only fill the places
  // between.
  const std::vector<std::string> ate9 = {"-d0914", "-dC:\\out", "-x", "-x", "-x",
                                         "-x",     "-x",        "-x", "-ps"};
  // Takes the base by value and appends to the copy, so ate9 can be reused by other rows.
  auto com = [](std::vector<std::string> base, std::vector<std::string> mais) {
    base.insert(base.end(), mais.begin(), mais.end());
    return base;
  };
  // The first two characters are free and dropped: -d0914 gives 0914, and a text with fewer than
  // two gives an empty value. The comparison with -config ignores case and outer blanks, but the
  // folder is still cut from the raw text, so " -Config " leaves "Config " and -CONFIG leaves
  // ONFIG. Empty positions count as parameters: a third one, even empty, already sets
  // alem_do_destino.
  const Caso casos[] = {
      {"nenhum", {}, true, false, false, false, "", "", {}, "", "", F::DaConfiguracao},
      {"um só: a janela, e o NSU como veio",
       {"-d0914"},
       false,
       false,
       false,
       false,
       "0914",
       "",
       {},
       "",
       "",
       F::Inalterada},
      {"dia e pasta",
       {"-d0914", "-dC:\\out"},
       false,
       true,
       false,
       false,
       "0914",
       "C:\\out",
       {},
       "",
       "",
       F::Inalterada},
      {"três já passam do destino",
       {"-d0914", "-dC:\\out", "-xs"},
       false,
       true,
       true,
       false,
       "0914",
       "C:\\out",
       {},
       "",
       "",
       F::Inalterada},
      {"modo configuração em qualquer caixa e com brancos",
       {"-p09140920", " -Config "},
       false,
       true,
       false,
       true,
       "09140920",
       "Config ",
       {},
       "",
       "",
       F::DaConfiguracao},
      {"posição 9 pede o período", ate9, false, true, true, false, "0914", "C:\\out", true, "", "",
       F::Inalterada},
      {"posição 9 com outro texto pede um dia",
       com({"-d0914", "-dC:\\out"}, {"", "", "", "", "", "", "-pdia"}), false, true, true, false,
       "0914", "C:\\out", false, "", "", F::Inalterada},
      {"nome da posição 11 e NSU de 12 da 13", com(ate9, {"", "-nsaida.txt", "", "-xs"}), false,
       true, true, false, "0914", "C:\\out", true, "saida.txt", "", F::Doze},
      {"NSU da 13 no modo configuração é o da configuração",
       {"-d0914", "-CONFIG", "", "", "", "", "", "", "", "", "", "", "-xn"},
       false,
       true,
       true,
       true,
       "0914",
       "ONFIG",
       {},
       "",
       "",
       F::DaConfiguracao},
      {"empresa de 8 caracteres em qualquer posição",
       {"-d0914", "-dC:\\out", "-e00000123"},
       false,
       true,
       true,
       false,
       "0914",
       "C:\\out",
       {},
       "",
       "00000123",
       F::Inalterada},
      {"empresa de 7 caracteres vale por todas",
       {"-d0914", "-dC:\\out", "-e0000123"},
       false,
       true,
       true,
       false,
       "0914",
       "C:\\out",
       {},
       "",
       "",
       F::Inalterada},
      {"a busca da empresa para no primeiro vazio",
       {"-d0914", "-dC:\\out", "", "-e00000123"},
       false,
       true,
       true,
       false,
       "0914",
       "C:\\out",
       {},
       "",
       "",
       F::Inalterada},
      {"posições curtas não têm os dois livres",
       {"d", "-"},
       false,
       true,
       false,
       false,
       "",
       "",
       {},
       "",
       "",
       F::Inalterada},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::vector<std::string> args = caso.args;
    args.insert(args.begin(), "quiramo");
    const OpcoesLinhaComando linha = LeParametros(args);
    // The parameters are kept as they came, program name included, because later searches and
    // messages work on the raw text.
    EXPECT_EQ(linha.parametros, args);
    EXPECT_EQ(linha.sem_parametros, caso.sem_parametros);
    EXPECT_EQ(linha.converte_sem_janela, caso.converte);
    EXPECT_EQ(linha.alem_do_destino, caso.alem_do_destino);
    EXPECT_EQ(linha.modo_configuracao, caso.configuracao);
    EXPECT_EQ(linha.dias, caso.dias);
    EXPECT_EQ(linha.pasta_destino, caso.pasta);
    EXPECT_EQ(linha.periodo, caso.periodo);
    EXPECT_EQ(linha.nome_arquivo, caso.nome_arquivo);
    EXPECT_EQ(linha.empresa, caso.empresa);
    EXPECT_EQ(linha.forma_nsu, caso.nsu);
  }
}

// Um programa aberto sem parâmetros e as opções que ninguém leu são a mesma coisa: quem monta o
// estado sem passar pela leitura (a janela, os testes) tem as regras de uma abertura comum.
TEST(LeParametros, SemParametrosIgualAoPadrao) {
  // Covers a list without even the program name as well as the usual one with the name alone; both
  // count as no parameters.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, std::vector<std::string>{"quiramo"}}) {
    const OpcoesLinhaComando lida = LeParametros(args);
    const OpcoesLinhaComando padrao;
    EXPECT_EQ(lida.sem_parametros, padrao.sem_parametros);
    EXPECT_EQ(lida.converte_sem_janela, padrao.converte_sem_janela);
    EXPECT_EQ(lida.alem_do_destino, padrao.alem_do_destino);
    EXPECT_EQ(lida.coluna_cancelamento, padrao.coluna_cancelamento);
    EXPECT_EQ(lida.coluna_rede, padrao.coluna_rede);
    EXPECT_EQ(lida.coluna_cnpj, padrao.coluna_cnpj);
    EXPECT_EQ(lida.forma_nsu, padrao.forma_nsu);
    // For the optional periodo this asks whether there is a value at all, so even a stored false
    // would fail here.
    EXPECT_FALSE(lida.periodo || lida.IncluirSeparadores || lida.ModoStone || lida.DataRedeLocal);
  }
}

// As colunas que as linhas leem das posições 4, 8 e 12: a 8 e a 12 só calam a coluna com uma
// chave de três caracteres que não termina em "s"; a 4 só a pede com uma que termina.
TEST(LeParametros, ColunasDasPosicoes4_8E12) {
  struct Caso {
    const char* valor;
    bool cancelamento, rede_ou_cnpj;
  };
  // What decides is the text after the first two characters. A single s, in either case, turns all
  // three columns on. Nothing there, as in "" or -x, leaves the network and CNPJ columns on and
  // the cancellation column off. Other text, such as n, q or ss, turns all three off.
  const Caso casos[] = {
      {"", false, true},     {"-x", false, true},   {"-xs", true, true},    {"-xS", true, true},
      {"-xn", false, false}, {"-xq", false, false}, {"-xss", false, false}, {"4xs", true, true},
  };
  for (const Caso& caso : casos) {
    // Thirteen entries reach position 12. The same value goes into 4, 8 and 12, so a single call
    // shows how each position treats it.
    std::vector<std::string> args(13, "");
    args[0] = "quiramo";
    args[1] = "-d0914";
    args[2] = "-dC:\\out";
    args[4] = args[8] = args[12] = caso.valor;
    const OpcoesLinhaComando linha = LeParametros(args);
    EXPECT_EQ(linha.coluna_cancelamento, caso.cancelamento) << caso.valor;
    EXPECT_EQ(linha.coluna_rede, caso.rede_ou_cnpj) << caso.valor;
    EXPECT_EQ(linha.coluna_cnpj, caso.rede_ou_cnpj) << caso.valor;
  }
}

TEST(ParametroComPrefixo, PrimeiroComPrefixoExatoAteOPrimeiroVazio) {
  // A bare -e has no value and is passed over, and -E does not match because case counts here. The
  // first full match wins, so 00000003 is not returned, and 00000004 lies beyond the empty entry
  // where the search stops.
  const std::vector<std::string> parametros = {"quiramo",    "-d0914",     "-e", "-E00000009",
                                               "-e00000002", "-e00000003", "",   "-e00000004"};
  EXPECT_EQ(ParametroComPrefixo(parametros, "-e"), "00000002");
  EXPECT_EQ(ParametroComPrefixo(parametros, "-x"), "");
  // The only match sits after an empty parameter, so the answer is empty, the same as when there
  // is none.
  EXPECT_EQ(ParametroComPrefixo({"quiramo", "-d0914", "", "-e00000002"}, "-e"), "");
}

TEST_F(LinhaComandoTeste, UmDiaExplicitoSemChavesDeixaTudoDesligado) {
  Parametros({"-d0914", Saida()});
  // No value means the request may go on; a value is the exit code with which the program should
  // end.
  EXPECT_EQ(LeLinhaComando(t->ref, t->opcoes, t->exec, t->servicos), std::nullopt);
  EXPECT_FALSE(t.painel.por_periodo);
  EXPECT_EQ(t->exec.BaseLogCmd, "log_0914.*");
  EXPECT_EQ(t->exec.PastaDestinoCmd, inst.Caminho("saida"));
  const Configuracao& c = t->opcoes.config;
  EXPECT_FALSE(c.IncluirSeparadores || c.IncluirAnoLancamento || c.DesprezaRegInvalido ||
               c.IncluirRedeAutoriz || c.IncluirCNPJ || c.ModoStone || c.Nsu_host_tam12);
  EXPECT_EQ(c.DataRedeLocal, 0);
  EXPECT_EQ(c.Rede_Especifica, "");
}

TEST_F(LinhaComandoTeste, ChavesDeTresCaracteresDecidemPeloTerceiro) {
  // Five of the ten positions are checked: 3 for the separators, 6 for DataRedeLocal, 8 for the
  // network, 10 for Stone and 12 for the CNPJ.
  struct Caso {
    std::vector<std::string> chaves;  // posições 3 a 12
    bool separadores, rede_autoriz, cnpj, stone;
    int data_rede;
  };
  // In the second row position 6 is -XL and DataRedeLocal goes to 0, while -xr in the first row
  // gives 1. In the fourth row no key has exactly three characters, so the starting values
  // survive. The last row has only position 3, and only the separators change.
  const Caso casos[] = {
      {{"-xs", "-x4", "-xn", "-xr", "-xn", "-xs", "-xn", "-xs", "-nx", "-xs"},
       true,
       true,
       true,
       true,
       1},
      {{"-XS", "", "", "-XL", "", "-XS", "", "-XN", "", "-XS"}, true, true, true, false, 0},
      // Outro caractere: 3, 5, 6 e 7 ficam como estavam; 8, 10 e 12 desligam.
      {{"-xq", "", "", "-xq", "", "-xq", "", "-xq", "", "-xq"}, true, false, false, false, 1},
      // Outro tamanho: nenhuma chave muda.
      {{"-xss", "", "", "r", "", "s", "", "-xnn", "", "-x"}, true, true, true, true, 1},
      {{"-xn"}, false, true, true, true, 1},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.chaves.front());
    // Everything starts switched on, so that a key which leaves its option alone can be told from
    // one that turns it off.
    t->opcoes.config.IncluirSeparadores = t->opcoes.config.IncluirRedeAutoriz =
        t->opcoes.config.IncluirCNPJ = true;
    t->opcoes.config.ModoStone = true;
    t->opcoes.config.Rede_Especifica = "265";
    t->opcoes.config.DataRedeLocal = 1;
    std::vector<std::string> args = {"-d0914", Saida()};
    args.insert(args.end(), caso.chaves.begin(), caso.chaves.end());
    Parametros(args);

    ASSERT_EQ(LeLinhaComando(t->ref, t->opcoes, t->exec, t->servicos), std::nullopt);

    EXPECT_EQ(t->opcoes.config.IncluirSeparadores, caso.separadores);
    EXPECT_EQ(t->opcoes.config.IncluirRedeAutoriz, caso.rede_autoriz);
    EXPECT_EQ(t->opcoes.config.IncluirCNPJ, caso.cnpj);
    EXPECT_EQ(t->opcoes.config.ModoStone, caso.stone);
    // Leaving Stone mode also clears the specific network; a 265 left behind would contradict the
    // mode.
    EXPECT_EQ(t->opcoes.config.Rede_Especifica, caso.stone ? "265" : "");
    EXPECT_EQ(t->opcoes.config.DataRedeLocal, caso.data_rede);
  }
}

TEST_F(LinhaComandoTeste, PeriodoExplicitoGuardaOsDoisDias) {
  Parametros({"-p09140920", Saida(), "-x", "-x", "-x", "-x", "-x", "-x", "-pS"});
  EXPECT_EQ(LeLinhaComando(t->ref, t->opcoes, t->exec, t->servicos), std::nullopt);
  EXPECT_TRUE(t.painel.por_periodo);
  // The eight digits are split into two masks, 0914 for the first day and 0920 for the last, while
  // BaseLogCmd keeps both days together. The capital S in position 9 asks for a period just as the
  // small one does.
  EXPECT_EQ(t->exec.DataInicial, "log_0914.*");
  EXPECT_EQ(t->exec.DataFinal, "log_0920.*");
  EXPECT_EQ(t->exec.BaseLogCmd, "09140920");
}

TEST_F(LinhaComandoTeste, LinhaDeComandoMalFormadaNaoConverte) {
  // Without this file the rows in configuration mode would fail for lack of a configuration and
  // never reach the check of the days.
  inst.GravaIni("config/Configuracao.ini",
                "[Configuracao]\nPathArqDestino=" + inst.Caminho("saida") + "\n");
  // Fills positions 3 to 8 with entries too short to be keys, so that -ps lands on position 9 and
  // the request is read as a period.
  const std::vector<std::string> periodo_pos9 = {"-x", "-x", "-x", "-x", "-x", "-x", "-ps"};
  struct Caso {
    std::vector<std::string> args;
    std::vector<std::string> resto;
  };
  const Caso casos[] = {
      {{"-p0914", Saida()}, periodo_pos9},       // período sem os dois dias
      {{"-p091409201", Saida()}, periodo_pos9},  // período longo demais
      {{"-p13400920", Saida()}, periodo_pos9},   // mês 13
      {{"-p02300301", Saida()}, periodo_pos9},   // 30 de fevereiro
      {{"-d091", Saida()}, {}},                  // dia curto
      {{"-d09a4", Saida()}, {}},                 // dia que não é número
      {{"-d2012", Saida()}, {}},                 // dia antes do mês (20/12)
      {{"-d0230", Saida()}, {}},                 // 30 de fevereiro
      {{"-d0000", Saida()}, {}},                 // nem mês nem dia
      {{"-d1332", "-CONFIG"}, {}},               // modo configuração: dia que não existe
      {{"-d0914", "-d"}, {}},                    // sem pasta de saída
      {{"-d09140", "-CONFIG"}, {}},              // modo configuração: nem 6 nem 10
      {{"-d09a40920", "-config"}, {}},           // modo configuração: dias que não são número
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.args.front() + " " + caso.args.back());
    t.mensagens.mensagens.clear();
    std::vector<std::string> args = caso.args;
    args.insert(args.end(), caso.resto.begin(), caso.resto.end());
    Parametros(args);
    // The panel keeps its state between cases, and an earlier one may have left it on a period.
    t.painel.SelecionaPorDia();

    EXPECT_EQ(LeLinhaComando(t->ref, t->opcoes, t->exec, t->servicos), kSaidaLinhaComandoInvalida);
    // Exactly one message per request: a bad parameter must not be reported once by each check
    // that it fails.
    ASSERT_EQ(t.mensagens.mensagens.size(), 1u);
    EXPECT_NE(t.mensagens.mensagens.front().second.find("Nada foi convertido."), std::string::npos);
  }
}

// A mensagem cita o parâmetro como veio, com os dois caracteres livres: é o que o usuário digitou.
TEST_F(LinhaComandoTeste, MensagemCitaOParametroComoVeio) {
  struct Caso {
    std::vector<std::string> args;
    std::string mensagem;
  };
  // The wording tells a malformed text from a well-formed one that names no real date: -p0914
  // lacks the second day, while -p13400920 has all eight digits but month 13. Accented letters are
  // written as single bytes. The last literal is split after \xed because the letters d and a are
  // hexadecimal digits and would be taken as part of the escape.
  const Caso casos[] = {
      {{"-d091", Saida()},
       "Par\xe2metro 1 inv\xe1lido: [-d091]; num dia, dois caracteres e o dia MMDD (por exemplo "
       "-d0914). Nada foi convertido."},
      {{"-p0914", Saida(), "-x", "-x", "-x", "-x", "-x", "-x", "-ps"},
       "Par\xe2metro 1 inv\xe1lido: [-p0914]; num per\xedodo, dois caracteres e os dias MMDDMMDD "
       "(por exemplo -p09140920). Nada foi convertido."},
      {{"-p13400920", Saida(), "-x", "-x", "-x", "-x", "-x", "-x", "-ps"},
       "Per\xedodo inv\xe1lido na linha de comando: [-p13400920]. Nada foi convertido."},
      {{"-d0914", "-d"},
       "Par\xe2metro 2 sem a pasta de sa\xed"
       "da: [-d]. Nada foi convertido."},
  };
  for (const Caso& caso : casos) {
    t.mensagens.mensagens.clear();
    Parametros(caso.args);
    t.painel.SelecionaPorDia();
    EXPECT_EQ(LeLinhaComando(t->ref, t->opcoes, t->exec, t->servicos), kSaidaLinhaComandoInvalida);
    ASSERT_EQ(t.mensagens.mensagens.size(), 1u);
    EXPECT_EQ(t.mensagens.mensagens.front().second, caso.mensagem);
    EXPECT_EQ(t.mensagens.mensagens.front().first, IconeMensagem::Erro);
  }
}

// O dia não traz ano: 29/02 é um dia que existe, e o texto além dos seis caracteres não conta.
TEST_F(LinhaComandoTeste, DiaQueExisteEmAlgumAnoVale) {
  // In -d09141332 only the 0914 is used as the day; 1332 would be month 13, but it is never looked
  // at. A period with one digit too many is refused instead.
  for (const char* dia : {"-d0229", "-d1231", "-d0101", "-d09141332"}) {
    Parametros({dia, Saida()});
    t.painel.SelecionaPorDia();
    EXPECT_EQ(LeLinhaComando(t->ref, t->opcoes, t->exec, t->servicos), std::nullopt) << dia;
  }
}

TEST_F(LinhaComandoTeste, ModoConfiguracaoUsaOArquivoEIgnoraAsChaves) {
  // The file and the keys disagree on purpose: it turns separators on and CNPJ off, while position
  // 3 asks for -xn and position 12 for -xs. The values that remain must be the file's.
  inst.GravaIni("config/Configuracao.ini",
                "[Configuracao]\nPathArqDestino=" + inst.Caminho("saida") +
                    "\nIncluirSeparadores=1\nIncluirCNPJ=0\n");
  Parametros({"-d0914", " -Config ", "-xn", "", "", "", "", "", "", "", "", "-xs"});
  EXPECT_EQ(LeLinhaComando(t->ref, t->opcoes, t->exec, t->servicos), std::nullopt);
  // The folder comes from the file, since position 2 is taken up by -Config.
  EXPECT_EQ(t->exec.PastaDestinoCmd, inst.Caminho("saida"));
  EXPECT_EQ(t->exec.BaseLogCmd, "log_0914.*");
  EXPECT_TRUE(t->opcoes.config.IncluirSeparadores);
  EXPECT_FALSE(t->opcoes.config.IncluirCNPJ);
}

// No modo configuração o tamanho da posição 1 escolhe o pedido, qualquer que seja a posição 9.
TEST_F(LinhaComandoTeste, ModoConfiguracaoEscolheDiaOuPeriodoPeloTamanho) {
  inst.GravaIni("config/Configuracao.ini",
                "[Configuracao]\nPathArqDestino=" + inst.Caminho("saida") + "\n");
  const std::vector<std::string> periodo_pos9 = {"-x", "-x", "-x", "-x", "-x", "-x", "-ps"};
  struct Caso {
    std::vector<std::string> args;
    bool periodo;
    const char* base;
  } casos[] = {
      {{"-p09140920", "-CONFIG"}, true, "09140920"},
      {{"-d0914", "-CONFIG"}, false, "log_0914.*"},
  };
  for (Caso& caso : casos) {
    // Each case also runs with -ps in position 9, which outside configuration mode would ask for a
    // period. Here -d0914 must remain a single day.
    for (bool com_posicao9 : {false, true}) {
      std::vector<std::string> args = caso.args;
      if (com_posicao9) args.insert(args.end(), periodo_pos9.begin(), periodo_pos9.end());
      Parametros(args);
      t.painel.SelecionaPorDia();
      EXPECT_EQ(LeLinhaComando(t->ref, t->opcoes, t->exec, t->servicos), std::nullopt)
          << caso.args.front();
      EXPECT_EQ(t.painel.PorPeriodo(), caso.periodo) << caso.args.front();
      EXPECT_EQ(t->exec.BaseLogCmd, caso.base);
    }
  }
}

TEST_F(LinhaComandoTeste, ModoConfiguracaoSemArquivoTerminaSemConverter) {
  Parametros({"-d0914", "-CONFIG"});
  // The missing file ends the request as nothing converted, not as an invalid command line,
  // because the parameters themselves are well formed.
  EXPECT_EQ(LeLinhaComando(t->ref, t->opcoes, t->exec, t->servicos), kSaidaNadaConvertido);
  ASSERT_EQ(t.mensagens.mensagens.size(), 1u);
  EXPECT_NE(t.mensagens.mensagens.front().second.find("Configuracao.ini]"), std::string::npos);
}

TEST_F(LinhaComandoTeste, PeriodoQueAtravessaOAnoNovoComecaNoAnoAnterior) {
  // The clock supplies the year, since the masks carry only month and day.
  t.relogio.hoje = Data{2027, 1, 3};
  struct Caso {
    const char* inicial;
    const char* final_;
    Data primeiro, ultimo;
  };
  // When the first day is later in the year than the last, 1220 against 0105, the first goes back
  // to 2026. When it is not, both stay in the clock's year, even for September dates still ahead
  // of 3 January. Equal days do not count as crossing the year.
  const Caso casos[] = {
      {"log_1220.*", "log_0105.*", {2026, 12, 20}, {2027, 1, 5}},
      {"log_0914.*", "log_0920.*", {2027, 9, 14}, {2027, 9, 20}},
      {"log_0101.*", "log_0101.*", {2027, 1, 1}, {2027, 1, 1}},
  };
  for (const Caso& caso : casos) {
    t->exec.DataInicial = caso.inicial;
    t->exec.DataFinal = caso.final_;
    const auto periodo = PeriodoLinhaComando(t->exec, t->servicos);
    // The period is optional, and the test has to stop here before it is dereferenced below.
    ASSERT_TRUE(periodo) << caso.inicial;
    EXPECT_EQ(periodo->primeiro, caso.primeiro);
    EXPECT_EQ(periodo->ultimo, caso.ultimo);
  }
}

// Sets a file's modification time to noon UTC of the given day. Noon keeps the same calendar day
// in local time for zones less than twelve hours from UTC.
void MudaModificacao(const std::string& caminho, int ano, unsigned mes, unsigned dia) {
  using namespace std::chrono;
  const sys_days data = year{ano} / month{mes} / day{dia};
  std::filesystem::last_write_time(caminho, file_clock::from_sys(sys_seconds{data + hours{12}}));
}

TEST_F(LinhaComandoTeste, AnoDeLancamentoVemDaDataDoLogDoDiaPedido) {
  t->ref.caminhos.PastaEmpresasAno = inst.Caminho("log/empresas");
  inst.GravaLogPadrao("log/log_0913.dat", {});
  inst.GravaLogPadrao("log/log_0914.dat", {});
  // The neighbouring log carries another year, so taking the date from the wrong file would give
  // 2026.
  MudaModificacao(inst.Caminho("log/log_0913.dat"), 2026, 9, 13);
  MudaModificacao(inst.Caminho("log/log_0914.dat"), 2025, 9, 15);
  Parametros({"-d0914", Saida(), "-xn", "-xn", "-xs"});

  ASSERT_EQ(LeLinhaComando(t->ref, t->opcoes, t->exec, t->servicos), std::nullopt);

  EXPECT_EQ(t->exec.DataMovimento, "14/09");
  // Day and month are those requested, 14/09, although the file was modified on the 15th; only the
  // year is taken from its date.
  EXPECT_EQ(t->exec.DataLancamento, "14/09/2025");
}

// A linha de comando inteira até o código de saída, sem sair do processo.
class PedidoLinhaComandoTeste : public LinhaComandoTeste {
 protected:
  // Separators are switched on again in every call because several tests reset the configuration
  // between cases. Position 3 or the configuration file can still change the option during the
  // run.
  int Executa(std::vector<std::string> args) {
    Parametros(std::move(args));
    t->opcoes.config.IncluirSeparadores = true;
    return ExecutaLinhaComando(*t);
  }
  // Reduces a converted file to the NSUs of its lines. Each test gives every log its own range of
  // NSUs, so the list tells which logs were converted and in what order.
  std::vector<std::string> Conteudo(const std::string& nome) const {
    return NsusDoConvertido(inst.Caminho("saida/" + nome));
  }
};

TEST_F(PedidoLinhaComandoTeste, NomesDoArquivoConvertido) {
  for (const char* dia : {"0914", "0915", "0920"}) {
    inst.GravaLogPadrao(std::string("log/log_") + dia + ".dat", RegistrosComNsu(100001, 2));
    inst.GravaLogStone(std::string("log/log_") + dia + ".265", RegistrosStoneComNsu(200001, 2));
  }
  struct Caso {
    std::vector<std::string> args;
    const char* nome;
  };
  const Caso casos[] = {
      {{"-d0914", Saida()}, "log_0914.txt"},
      {{"-p09140920", Saida(), "-x", "-x", "-x", "-x", "-x", "-x", "-ps"}, "09140920.txt"},
      {{"-d0914", Saida(), "-x", "-x", "-x", "-x", "-x", "-x", "-x", "-ss"}, "Log_Stone_0914.txt"},
      {{"-p09140920", Saida(), "-x", "-x", "-x", "-x", "-x", "-x", "-ps", "-ss"},
       "Log_Stone_0920.txt"},
      {{"-d0915", Saida(), "-x", "-x", "-x", "-x", "-x", "-x", "-x", "-x", "-nmeu.txt"}, "meu.txt"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    t.painel.SelecionaPorDia();
    t->opcoes.config = Configuracao{};
    t.mensagens.mensagens.clear();
    EXPECT_EQ(Executa(caso.args), kSaidaSucesso);
    EXPECT_FALSE(Conteudo(caso.nome).empty());
    // O sucesso só diz a linha do fim, com o arquivo gravado.
    EXPECT_TRUE(
        TiraSumario(t.mensagens.mensagens,
                    "Arquivo [" + inst.Caminho(std::string("saida/") + caso.nome) + "] gravado: "));
    EXPECT_TRUE(t.mensagens.mensagens.empty());
  }
}

TEST_F(PedidoLinhaComandoTeste, PeriodoDoAnoNovoConverteDezembroEJaneiro) {
  t.relogio.hoje = Data{2027, 1, 3};
  inst.GravaLogPadrao("log/log_1220.dat", RegistrosComNsu(100001, 2));
  inst.GravaLogPadrao("log/log_1231.dat", RegistrosComNsu(200001, 2));
  inst.GravaLogPadrao("log/log_0105.dat", RegistrosComNsu(300001, 2));
  // One day after the end of the period; its NSUs must not appear.
  inst.GravaLogPadrao("log/log_0106.dat", RegistrosComNsu(900001, 2));

  EXPECT_EQ(Executa({"-p12200105", Saida(), "-x", "-x", "-x", "-x", "-x", "-x", "-ps"}),
            kSaidaSucesso);
  // December comes first: the logs follow the calendar, not the order of their names, in which
  // 0105 would precede 1220.
  EXPECT_EQ(Conteudo("12200105.txt"), Junta({Nsus(100001, 2), Nsus(200001, 2), Nsus(300001, 2)}));
}

TEST_F(PedidoLinhaComandoTeste, CodigoDeEmpresaSoNomeiaUmaPastaSimples) {
  // The folder really exists and 0000/002 has eight characters, slash included, so neither its
  // length nor a missing log explains the refusal below.
  inst.GravaLogPadrao("log/empresas/0000/002/log_0914.dat", RegistrosComNsu(100001, 2, "0000/002"));
  inst.GravaLogPadrao("log/empresas/00000002/log_0914.dat", RegistrosComNsu(200001, 2, "00000002"));
  // The folder is that of company 3, but the records belong to company 2. Asking for company 2
  // must not bring them in, because only its own folder is read.
  inst.GravaLogPadrao("log/empresas/00000003/log_0914.dat", RegistrosComNsu(300001, 2, "00000002"));

  EXPECT_EQ(Executa({"-d0914", Saida(), "-e0000/002"}), kSaidaNadaConvertido);
  // A refused request must not leave even an empty converted file behind.
  EXPECT_TRUE(std::filesystem::is_empty(inst.Caminho("saida")));

  EXPECT_EQ(Executa({"-d0914", Saida(), "-e00000002"}), kSaidaSucesso);
  EXPECT_EQ(Conteudo("log_0914.txt"), Nsus(200001, 2));
  EXPECT_EQ(t->opcoes.config.Empresa, "00000002");

  // Um código que não tem 8 caracteres vale por todas as empresas.
  EXPECT_EQ(Executa({"-d0914", Saida(), "-e1234567"}), kSaidaSucesso);
  EXPECT_EQ(t->opcoes.config.Empresa, "");
  // Two records from each of the two plainly named folders make 4. The log under 0000/002 is left
  // out here too; with it there would be 6.
  EXPECT_EQ(Conteudo("log_0914.txt").size(), 4u);
}

TEST_F(PedidoLinhaComandoTeste, ModoConfiguracaoTrocaAEmpresaDoArquivoPelaDoParametro) {
  inst.GravaIni("config/Configuracao.ini",
                "[Configuracao]\nPathArqDestino=" + inst.Caminho("saida") +
                    "\nIncluirSeparadores=1\nEmpresa=00000003\n");
  inst.GravaLogPadrao("log/empresas/00000002/log_0914.dat", RegistrosComNsu(200001, 2, "00000002"));
  inst.GravaLogPadrao("log/empresas/00000003/log_0914.dat", RegistrosComNsu(300001, 2, "00000003"));

  // Sem o -e a empresa do arquivo não vale: todas as empresas.
  EXPECT_EQ(Executa({"-d0914", "-CONFIG"}), kSaidaSucesso);
  // Both companies come out, although the file names only 00000003.
  EXPECT_EQ(Conteudo("log_0914.txt"), Junta({Nsus(200001, 2), Nsus(300001, 2)}));

  EXPECT_EQ(Executa({"-d0914", "-CONFIG", "-e00000002"}), kSaidaSucesso);
  EXPECT_EQ(Conteudo("log_0914.txt"), Nsus(200001, 2));
}

TEST_F(PedidoLinhaComandoTeste, CodigosDeSaidaDeCadaDesfecho) {
  EXPECT_EQ(Executa({"-d0914", Saida()}), kSaidaNadaConvertido);
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  EXPECT_EQ(Executa({"-d0914", "-d" + inst.Caminho("nao/existe")}), kSaidaArquivoNaoCriado);
  EXPECT_EQ(Executa({"-d0914", Saida()}), kSaidaSucesso);
  const std::string convertido = inst.Le("saida/log_0914.txt");
  inst.GravaIni("config/KavorLiberacao.ini", "[MascaraCartao]\nBlocoFinal=x\n");
  EXPECT_EQ(Executa({"-d0914", Saida()}), kSaidaPedidoAbandonado);
  EXPECT_EQ(inst.Le("saida/log_0914.txt"), convertido);
}

// Sem linha gravada o terminal diz por quê: quem agenda a conversão não vê outra coisa.
TEST_F(PedidoLinhaComandoTeste, NadaConvertidoDizOMotivo) {
  inst.GravaLogPadrao("log/empresas/00000002/log_0914.dat", RegistrosComNsu(200001, 2, "00000002"));
  const std::string em_log = " foi achado em [" + t->ref.caminhos.PastaLog + "] nem ";
  const std::string& empresas = t->ref.caminhos.PastaEmpresas;
  const std::string em_empresas = "nas pastas das empresas em [" + PastaDe(empresas) + "].";
  struct Caso {
    std::vector<std::string> args;
    std::string motivo;
  };
  const Caso casos[] = {
      {{"-d0915", Saida()}, "Nenhum log [log_0915.*]" + em_log + em_empresas},
      {{"-d0915", Saida(), "-e00000002"},
       "Nenhum log [log_0915.*]" + em_log + "na pasta da empresa [" + empresas + "00000002]."},
      {{"-p09150916", Saida(), "-x", "-x", "-x", "-x", "-x", "-x", "-ps"},
       "Nenhum log do per\xedodo" + em_log + em_empresas},
      // O log existe, mas o filtro do -e não deixa passar nenhum dos seus registros.
      {{"-d0914", Saida(), "-e00000003"},
       "Nenhum registro dos logs achados foi convertido para a empresa [00000003]."},
  };
  inst.GravaLogPadrao("log/empresas/00000003/log_0914.dat", RegistrosComNsu(300001, 2, "00000002"));
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.args.front());
    t.painel.SelecionaPorDia();
    t->opcoes.config = Configuracao{};
    t.mensagens.mensagens.clear();
    EXPECT_EQ(Executa(caso.args), kSaidaNadaConvertido);
    EXPECT_TRUE(TiraSumario(t.mensagens.mensagens, "Nada gravado em ["));
    EXPECT_EQ(t.mensagens.mensagens,
              (std::vector<std::pair<IconeMensagem, std::string>>{
                  {IconeMensagem::Erro, caso.motivo + " Nada foi convertido."}}));
  }
  EXPECT_TRUE(std::filesystem::is_empty(inst.Caminho("saida")));

  // Um arquivo de um pedido anterior fica, e o aviso diz que ele é o de antes.
  inst.GravaArquivo("saida/log_0914.txt", "do pedido anterior\r\n");
  t.mensagens.mensagens.clear();
  EXPECT_EQ(Executa(casos[3].args), kSaidaNadaConvertido);
  EXPECT_TRUE(TiraSumario(t.mensagens.mensagens, "Nada gravado em ["));
  EXPECT_EQ(
      t.mensagens.mensagens,
      (std::vector<std::pair<IconeMensagem, std::string>>{
          {IconeMensagem::Erro, casos[3].motivo + " Nada foi convertido. O arquivo anterior [" +
                                    inst.Caminho("saida/log_0914.txt") + "] ficou como estava."}}));
  EXPECT_EQ(inst.Le("saida/log_0914.txt"), "do pedido anterior\r\n");
}

TEST_F(PedidoLinhaComandoTeste, ParametrosEstranhosNuncaDerrubamOPrograma) {
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  // Mixes empty texts, lone dashes, bytes outside ASCII, a period one digit short and company
  // codes made of punctuation. The eight dots have the length of a real code, so the length rule
  // alone does not stop them.
  const std::vector<std::vector<std::string>> casos = {
      {"", ""},
      {"-", "-"},
      {"-d0914", "-"},
      {"\xff\xfe\x01", "-CONFIG"},
      {"-p0914092", Saida(), "", "", "", "", "", "", "-ps"},
      {"-d0914", Saida(), "s", "ss", "-", "--", "-x-", "\xe7\xe7\xe7", "p", "-", "-n", "-", "-"},
      {"-d0914", Saida(), "-e", "-e-", "-e..", "-e........"},
  };
  for (const auto& args : casos) {
    t.painel.SelecionaPorDia();
    t->opcoes.config = Configuracao{};
    const int codigo = Executa(args);
    // Which code comes out is left open. It only has to lie within the program's range, which runs
    // from success, the lowest, to invalid command line, the highest.
    EXPECT_GE(codigo, kSaidaSucesso);
    EXPECT_LE(codigo, kSaidaLinhaComandoInvalida);
  }
}

TEST_F(PedidoLinhaComandoTeste, SaidaNumDispositivoNuncaApagaODispositivo) {
  QUIRAMO_SO_POSIX(teste::kDispositivos);
  // Um atalho para /dev/null no lugar do arquivo convertido: nada convertido, e o que fica para
  // trás é o atalho intacto, não um buraco no sistema.
  const std::string atalho = inst.Caminho("saida/log_0914.txt");
  // There is no log, so the request ends empty, the situation in which an ordinary converted file
  // would be removed.
  std::filesystem::create_symlink("/dev/null", atalho);
  EXPECT_EQ(Executa({"-d0914", Saida()}), kSaidaNadaConvertido);
  // Looks at the link itself, without following it; the next check then confirms that its target
  // is still there.
  EXPECT_TRUE(std::filesystem::is_symlink(atalho));
  EXPECT_TRUE(std::filesystem::exists("/dev/null"));
}

TEST_F(PedidoLinhaComandoTeste, GravacaoQueFalhaEncerraOPedidoComUmAvisoSo) {
  // Um dispositivo cheio no lugar do arquivo convertido recebe as linhas direto (trocá-lo por um
  // arquivo o tiraria do sistema). Bem mais linhas do que o buffer de gravação guarda: a falha
  // aparece no meio do log, e os logs das empresas não devem ser lidos depois dela.
  const std::string dispositivo = inst.Caminho("saida/log_0914.txt");
  if (!CriaDispositivoCheio(dispositivo)) GTEST_SKIP() << "sem permiss\xe3o para criar dispositivo";
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2000));
  inst.GravaLogPadrao("log/empresas/00000002/log_0914.dat", RegistrosComNsu(200001, 2));
  const std::string falha = "Problemas ao gravar no arquivo [" + dispositivo + "].";
  EXPECT_EQ(Executa({"-d0914", Saida(), "-xs"}), kSaidaArquivoNaoCriado);
  EXPECT_TRUE(TiraSumario(t.mensagens.mensagens, "Nada gravado em [" + dispositivo +
                                                     "] (c\xf3"
                                                     "digo 2)"));
  EXPECT_EQ(t.mensagens.mensagens,
            (std::vector<std::pair<IconeMensagem, std::string>>{{IconeMensagem::Erro, falha}}));
  EXPECT_TRUE(std::filesystem::is_character_file(dispositivo));
  EXPECT_FALSE(t->exec.ConversaoEmAndamento);
}

}  // namespace
}  // namespace quiramo::teste
