// O executável quiramo chamado como os agendadores o chamam: da pasta conv da instalação, com
// os parâmetros na linha de comando, sem ninguém diante da tela.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "../app/apoio_app.h"
#include "app/codigos_saida.h"
#include "platform/texto_cp1252.h"
#include "support/registro_referencia.h"
#include "support/so_posix.h"

namespace quiramo::teste {
namespace {

class ExecutavelTeste : public ::testing::Test {
 protected:
  ExecutavelTeste() { inst.CriaPasta("saida"); }

  ExecucaoQuiramo Roda(const std::vector<std::string>& args) {
    return ExecutaQuiramo(inst.PastaPrograma(), args);
  }
  std::string Saida() const { return "-d" + inst.Caminho("saida"); }
  bool SaidaVazia() const { return std::filesystem::is_empty(inst.Caminho("saida")); }

  InstalacaoTeste inst;
};

TEST_F(ExecutavelTeste, UmDiaExplicitoGravaOArquivoESaiComZero) {
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  inst.GravaLogPadrao("log/empresas/00000002/log_0914.dat", RegistrosComNsu(200001, 3));

  const ExecucaoQuiramo r = Roda({"-d0914", Saida(), "-xs"});

  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(r.codigo, kSaidaSucesso) << r.erro;
  // Uma linha só, também no sucesso, e sem a linha de andamento: a saída de erro aqui é um
  // arquivo, como a de um agendador.
  EXPECT_EQ(r.erro, Cp1252ParaUtf8("Quiramo: Arquivo [" + inst.Caminho("saida/log_0914.txt") +
                                   "] gravado: 5 linhas; 2 logs lidos, 5 registros, 0 "
                                   "descartados.\n"));
  EXPECT_EQ(NsusDoConvertido(inst.Caminho("saida/log_0914.txt")),
            Junta({Nsus(100001, 2), Nsus(200001, 3)}));
}

// "Ω" não existe em Windows-1252: trocá-lo por uma letra parecida levaria a conversão para outra
// pasta, que pode existir ("O" existe aqui).
TEST_F(ExecutavelTeste, ParametroComCaractereForaDeWindows1252EhRecusado) {
  QUIRAMO_SO_POSIX(teste::kUtf8);
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  inst.CriaPasta("saida/O");
  inst.CriaPasta("saida/?");

  const ExecucaoQuiramo r = Roda({"-d0914", Saida() + "/\xce\xa9", "-xs"});

  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(r.codigo, kSaidaLinhaComandoInvalida) << r.erro;
  EXPECT_TRUE(Contem(r.erro, "Par\xe2metro 2 inv\xe1lido")) << r.erro;
  EXPECT_TRUE(std::filesystem::is_empty(inst.Caminho("saida/O")));
  EXPECT_TRUE(std::filesystem::is_empty(inst.Caminho("saida/?")));
}

// O exemplo de referência da linha padrão, do log ao arquivo convertido, nas duas formas: ano na
// data (o ano vem da data do log), rede autorizadora, CNPJ, NSU do autorizador com 9 posições.
TEST_F(ExecutavelTeste, LinhaDeReferenciaNasDuasFormas) {
  // O exemplo de referência com o cartão como o servidor o grava (embaralhado e inteiro).
  const RegistroLog registro = RegistroExemplo().cartao("1234565555557890");
  inst.GravaLogPadrao("log/log_0315.dat", {registro});
  std::filesystem::last_write_time(
      inst.Caminho("log/log_0315.dat"),
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 5));
  inst.GravaComunic({{5, "0123"}});
  inst.GravaEmpresa("00000001", "11111111000100");

  struct Forma {
    const char* separadores;
    std::string linha;
  } formas[] = {
      {"-xs",
       "\"00000001\"; \"123456\"; \"004321\"; \"PDV00001\"; \"000987654\"; \"EFETUADA \"; "
       "\"CMPCTDEB\"; \"000\"; \"15/03/YYYY\"; \"14:30:05\"; \"   123456******7890\"; 123,45; 01; "
       "\"A1B2C3\"; \"Bradesco\"; \"Bradesco\"; \"0123\"; \"11111111000100\"; \r\n"},
      {"-xn",
       "00000001123456          004321PDV00001000987654EFETUADACMPCTDEB00015/03/YYYY14:30:05"
       "   123456******78900000000123,4501A1B2C3Bradesco   Bradesco   012311111111000100\r\n"},
  };
  // O ano é o da última modificação do log, como a verificação do ano de lançamento o acha.
  const auto modificado = std::filesystem::last_write_time(inst.Caminho("log/log_0315.dat"));
  const auto segundos = std::chrono::time_point_cast<std::chrono::seconds>(
      std::chrono::file_clock::to_sys(modificado));
  const std::time_t instante = std::chrono::system_clock::to_time_t(segundos);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &instante);
#else
  localtime_r(&instante, &local);
#endif
  const std::string ano = std::to_string(local.tm_year + 1900);

  for (Forma& forma : formas) {
    forma.linha.replace(forma.linha.find("YYYY"), 4, ano);
    const ExecucaoQuiramo r = Roda({"-d0315", Saida(), forma.separadores, "-xx", "-xs", "-xl",
                                    "-xn", "-xs", "-xx", "-xn", "-nreferencia.txt", "-xs", "-xn"});
    ASSERT_EQ(r.codigo, kSaidaSucesso) << r.erro;
    EXPECT_EQ(LeArquivoInteiro(inst.Caminho("saida/referencia.txt")), forma.linha);
  }
  EXPECT_EQ(formas[1].linha.size(), 164u + 2u);
}

TEST_F(ExecutavelTeste, PeriodoPelasPastasEStone) {
  inst.GravaLogPadrao("log/log_0930.dat", RegistrosComNsu(100001, 2));
  inst.GravaLogPadrao("log/empresas/00000002/log_1001.dat", RegistrosComNsu(200001, 2));
  inst.GravaLogPadrao("log/log_1002.dat", RegistrosComNsu(300001, 2));
  inst.GravaLogStone("log/log_1002.265", RegistrosStoneComNsu(400001, 2));

  const ExecucaoQuiramo periodo =
      Roda({"-p09301002", Saida(), "-xs", "-x", "-x", "-x", "-x", "-x", "-ps"});
  EXPECT_EQ(periodo.codigo, kSaidaSucesso) << periodo.erro;
  EXPECT_EQ(NsusDoConvertido(inst.Caminho("saida/09301002.txt")),
            Junta({Nsus(100001, 2), Nsus(200001, 2), Nsus(300001, 2)}));

  const ExecucaoQuiramo stone =
      Roda({"-d1002", Saida(), "-xs", "-x", "-x", "-x", "-x", "-x", "-x", "-ss"});
  EXPECT_EQ(stone.codigo, kSaidaSucesso) << stone.erro;
  EXPECT_EQ(NsusDoConvertido(inst.Caminho("saida/Log_Stone_1002.txt")).size(), 2u);
}

TEST_F(ExecutavelTeste, NadaAchadoSaiComUmSemDeixarArquivo) {
  const ExecucaoQuiramo r = Roda({"-d0914", Saida()});
  EXPECT_EQ(r.codigo, kSaidaNadaConvertido) << r.erro;
  EXPECT_TRUE(Contem(r.erro, "Quiramo: Nenhum log [log_0914.*] foi achado em [")) << r.erro;
  EXPECT_TRUE(SaidaVazia());

  // Chamado da pasta da instalação em vez da pasta conv: a instalação achada é a pasta-mãe, que
  // não tem logs, e o aviso diz de onde rodar.
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  const ExecucaoQuiramo fora = ExecutaQuiramo(inst.Raiz(), {"-d0914", Saida()});
  EXPECT_EQ(fora.codigo, kSaidaNadaConvertido) << fora.erro;
  EXPECT_TRUE(
      Contem(fora.erro, "n\xe3o existe; rode o programa da pasta conv da instala\xe7\xe3o."))
      << fora.erro;
  EXPECT_TRUE(SaidaVazia());
}

TEST_F(ExecutavelTeste, PastaDeSaidaQueNaoPodeSerEscritaSaiComDois) {
  QUIRAMO_SO_POSIX(teste::kPermissoes);
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  inst.GravaArquivo("saida/arquivo", "x");  // uma "pasta" que é arquivo
  for (const std::string pasta : {"nao/existe", "saida/arquivo"}) {
    const ExecucaoQuiramo r = Roda({"-d0914", "-d" + inst.Caminho(pasta)});
    EXPECT_EQ(r.codigo, kSaidaArquivoNaoCriado) << r.erro;
    EXPECT_TRUE(
        Contem(r.erro, "N\xe3o foi poss\xedvel gerar [" + inst.Caminho(pasta) + "/log_0914.txt]."))
        << r.erro;
  }
  EXPECT_FALSE(inst.Existe("nao"));
}

// O terminal fala UTF-8: a pasta acentuada digitada é a que recebe o arquivo, e a mensagem a
// mostra como foi digitada.
TEST_F(ExecutavelTeste, PastaDeSaidaAcentuadaEmUtf8) {
  QUIRAMO_SO_POSIX(teste::kUtf8);
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  const std::string relatorios = "relat\xc3\xb3rios/a\xc3\xa7\xc3\xa3o";
  inst.CriaPasta(relatorios);

  const ExecucaoQuiramo r = Roda({"-d0914", "-d" + inst.Caminho(relatorios), "-xs"});
  EXPECT_EQ(r.codigo, kSaidaSucesso) << r.erro;
  EXPECT_EQ(NsusDoConvertido(inst.Caminho(relatorios + "/log_0914.txt")), Nsus(100001, 2));

  const std::string ausente = "relat\xc3\xb3rios/n\xc3\xa3o existe";
  const ExecucaoQuiramo falha = Roda({"-d0914", "-d" + inst.Caminho(ausente)});
  EXPECT_EQ(falha.codigo, kSaidaArquivoNaoCriado) << falha.erro;
  EXPECT_NE(falha.erro.find("[" + inst.Caminho(ausente) + "/log_0914.txt]"), std::string::npos)
      << falha.erro;
  // Nada nasceu ao lado com o nome em Windows-1252.
  std::vector<std::string> nomes;
  for (const auto& entrada :
       std::filesystem::directory_iterator(inst.Caminho("relat\xc3\xb3rios"))) {
    nomes.push_back(entrada.path().filename().string());
  }
  EXPECT_EQ(nomes, std::vector<std::string>{"a\xc3\xa7\xc3\xa3o"});
  EXPECT_FALSE(inst.Existe("relat\xf3rios"));
}

TEST_F(ExecutavelTeste, ErroNaConversaoSaiComTresEGuardaOAnterior) {
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  inst.GravaIni("config/KavorLiberacao.ini", "[MascaraCartao]\nBlocoFinal=abc\n");
  inst.GravaArquivo("saida/log_0914.txt", "do pedido anterior\r\n");

  const ExecucaoQuiramo r = Roda({"-d0914", Saida()});

  ASSERT_TRUE(r.terminou) << "a mensagem esperou uma tecla";
  EXPECT_EQ(r.codigo, kSaidaPedidoAbandonado) << r.erro;
  EXPECT_TRUE(Contem(r.erro, "Quiramo: Convers\xe3o interrompida: ")) << r.erro;
  EXPECT_TRUE(Contem(
      r.erro, "O arquivo anterior [" + inst.Caminho("saida/log_0914.txt") + "] ficou como estava."))
      << r.erro;
  EXPECT_EQ(inst.Le("saida/log_0914.txt"), "do pedido anterior\r\n");
}

// Um [DadosAdicionais] só com chaves vazias ("=1", "   =1") é uma lista que não está vazia: a
// coluna de cancelamento do parâmetro 4 não entra, e as chaves vazias não gravam coluna nenhuma.
// A linha sai como sem Converte.ini e sem o parâmetro 4, nas duas formas.
TEST_F(ExecutavelTeste, ChavesVaziasEmDadosAdicionaisNaoGravamNadaMasTiramOParametro4) {
  inst.GravaLogPadrao("log/log_0315.dat", {RegistroExemplo().cod_trn(35).doc_cancel("123")});
  const auto linha = [&](const char* separadores, const char* p4) {
    const ExecucaoQuiramo r = Roda({"-d0315", Saida(), separadores, p4});
    EXPECT_EQ(r.codigo, kSaidaSucesso) << r.erro;
    return inst.Le("saida/log_0315.txt");
  };
  for (const char* separadores : {"-xs", "-xn"}) {
    SCOPED_TRACE(separadores);
    std::filesystem::remove(inst.Caminho("config/Converte.ini"));
    const std::string base = linha(separadores, "-xn");
    if (std::string(separadores) == "-xn") {
      // Sem Converte.ini o parâmetro 4 acrescenta a coluna: o caso abaixo não passa à toa.
      EXPECT_EQ(linha(separadores, "-xs"), base.substr(0, base.size() - 2) + "000000123\r\n");
    }
    inst.GravaIni("config/Converte.ini", "[DadosAdicionais]\n=1\n   =1\n");
    EXPECT_EQ(linha(separadores, "-xs"), base);
  }
  // A linha Stone também não ganha coluna por elas.
  inst.GravaLogStone("log/log_0315.265", RegistrosStoneComNsu(100001, 1));
  const std::vector<std::string> stone = {"-d0315", Saida(), "-xs", "-x", "-x",
                                          "-x",     "-x",    "-x",  "-x", "-ss"};
  const auto linha_stone = [&] {
    const ExecucaoQuiramo r = Roda(stone);
    EXPECT_EQ(r.codigo, kSaidaSucesso) << r.erro;
    return inst.Le("saida/Log_Stone_0315.txt");
  };
  const std::string com_chaves_vazias = linha_stone();
  std::filesystem::remove(inst.Caminho("config/Converte.ini"));
  EXPECT_EQ(com_chaves_vazias, linha_stone());
}

TEST_F(ExecutavelTeste, LinhaDeComandoInvalidaSaiComQuatroSemConverter) {
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  const std::vector<std::vector<std::string>> casos = {
      {"-p0914", Saida(), "-x", "-x", "-x", "-x", "-x", "-x", "-ps"},
      {"-d0914", "-d"},
      {"-d09", Saida()},
  };
  for (const auto& args : casos) {
    const ExecucaoQuiramo r = Roda(args);
    EXPECT_EQ(r.codigo, kSaidaLinhaComandoInvalida) << args.front() << ": " << r.erro;
    EXPECT_TRUE(Contem(r.erro, "Nada foi convertido.")) << r.erro;
  }
  EXPECT_TRUE(SaidaVazia());
}

TEST_F(ExecutavelTeste, ModoConfiguracao) {
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));

  const ExecucaoQuiramo sem_arquivo = Roda({"-d0914", "-CONFIG"});
  EXPECT_EQ(sem_arquivo.codigo, kSaidaNadaConvertido);
  EXPECT_TRUE(Contem(sem_arquivo.erro, "Configuracao.ini]")) << sem_arquivo.erro;

  inst.GravaIni("config/Configuracao.ini", "[Configuracao]\nPathArqDestino=" +
                                               inst.Caminho("saida") + "\nIncluirSeparadores=1\n");
  const ExecucaoQuiramo curto = Roda({"-d09140", "-config"});
  EXPECT_EQ(curto.codigo, kSaidaLinhaComandoInvalida);
  EXPECT_TRUE(SaidaVazia());

  const ExecucaoQuiramo certo = Roda({"-d0914", "-config"});
  EXPECT_EQ(certo.codigo, kSaidaSucesso) << certo.erro;
  EXPECT_EQ(NsusDoConvertido(inst.Caminho("saida/log_0914.txt")), Nsus(100001, 2));
}

// Configuracao.ini salvo por um editor: com a marca de UTF-8 ele é lido como se não a tivesse;
// em UTF-16 ele é recusado com uma mensagem que diz como salvá-lo, e nada é convertido (em vez de
// "a chave PathArqDestino está vazia", que ela não está); um NUL depois do "=" não liga o modo
// Stone, nem vai parar na saída de erro.
TEST_F(ExecutavelTeste, ConfiguracaoSalvaPorUmEditor) {
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  const std::string ansi =
      "[Configuracao]\r\nPathArqDestino=" + inst.Caminho("saida") + "\r\nIncluirSeparadores=1\r\n";
  std::string utf16 = "\xff\xfe";
  for (const char c : ansi) utf16 += std::string{c, '\0'};
  const std::string configuracao = inst.Caminho("config/Configuracao.ini");
  struct Caso {
    const char* nome;
    std::string bytes;
    int codigo;
    std::string mensagem;
  } casos[] = {
      {"marca de UTF-8", "\xef\xbb\xbf" + ansi, kSaidaSucesso, ""},
      {"NUL no modo Stone",
       ansi + std::string("Rede_Especifica=\0"
                          "265\r\n",
                          22),
       kSaidaSucesso, ""},
      {"UTF-16", utf16, kSaidaConfiguracaoInvalida,
       "O arquivo [" + configuracao +
           "] est\xe1 gravado em UTF-16 (Unicode) e n\xe3o foi lido: abra-o no Bloco de Notas e "
           "salve-o de novo com a codifica\xe7\xe3o ANSI."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    std::filesystem::remove(inst.Caminho("saida/log_0914.txt"));
    inst.GravaArquivo("config/Configuracao.ini", caso.bytes);
    const ExecucaoQuiramo r = Roda({"-d0914", "-CONFIG"});
    EXPECT_EQ(r.codigo, caso.codigo) << r.erro;
    EXPECT_EQ(r.erro.find('\0'), std::string::npos);
    if (caso.mensagem.empty()) {
      EXPECT_EQ(r.erro, "Quiramo: Arquivo [" + inst.Caminho("saida/log_0914.txt") +
                            "] gravado: 2 linhas; 1 log lido, 2 registros, 0 descartados.\n");
      EXPECT_EQ(NsusDoConvertido(inst.Caminho("saida/log_0914.txt")), Nsus(100001, 2));
    } else {
      EXPECT_TRUE(Contem(r.erro, caso.mensagem)) << r.erro;
      EXPECT_TRUE(Contem(r.erro, "A configura\xe7\xe3o de [" + configuracao +
                                     "] n\xe3o p\xf4"
                                     "de ser lida. Nada foi convertido."))
          << r.erro;
      EXPECT_FALSE(Contem(r.erro, "PathArqDestino")) << r.erro;
      EXPECT_TRUE(SaidaVazia());
      EXPECT_EQ(inst.Le("config/Configuracao.ini"), caso.bytes);
    }
  }
}

}  // namespace
}  // namespace quiramo::teste
