// O que vem de fora do programa: a linha de comando e os arquivos do servidor TEF (INIs,
// COMUNIC.cnf, arquivos de empresa, logs) estragados, enormes, vazios ou pastas no lugar de
// arquivos. Nada disso derruba o programa, faz ler além de um buffer (a suíte roda também com os
// sanitizadores) ou grava fora da pasta de saída escolhida.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "../app/apoio_app.h"
#include "../app/apoio_seguranca.h"
#include "app/codigos_saida.h"
#include "app/inicio.h"
#include "app/linha_comando.h"
#include "app/programa.h"
#include "platform/caminhos.h"
#include "settings/configuracao.h"
#include "support/layout_registros.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"
#include "support/so_posix.h"

namespace quiramo::teste {
namespace {

namespace fs = std::filesystem;

const std::string kCartao = "4111119753186420";

std::string Aleatorio(std::size_t tamanho, unsigned semente) {
  std::mt19937 gerador(semente);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string bytes(tamanho, '\0');
  for (char& c : bytes) c = static_cast<char>(byte(gerador));
  return bytes;
}

// Os arquivos mudados fora de `pasta_saida` entre as duas fotos.
std::vector<std::string> GravadosForaDe(const std::map<std::string, std::string>& antes,
                                        const std::map<std::string, std::string>& depois,
                                        const std::string& pasta_saida) {
  std::vector<std::string> fora;
  for (const auto& [caminho, conteudo] : depois) {
    if (caminho.rfind(pasta_saida + kSeparador, 0) == 0) continue;
    const auto anterior = antes.find(caminho);
    if (anterior == antes.end() || anterior->second != conteudo) fora.push_back(caminho);
  }
  for (const auto& [caminho, conteudo] : antes) {
    if (caminho.rfind(pasta_saida + kSeparador, 0) == 0) continue;
    if (!depois.count(caminho)) fora.push_back(caminho + " (apagado)");
  }
  return fora;
}

class EntradasExecutavelTeste : public ::testing::Test {
 protected:
  EntradasExecutavelTeste() {
    inst.CriaPasta("saida");
    inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
    inst.GravaLogPadrao("log/empresas/00000002/log_0914.dat", RegistrosComNsu(200001, 2));
  }
  std::string Saida() const { return "-d" + inst.Caminho("saida"); }

  InstalacaoTeste inst;
};

// O Windows não passa a um processo uma linha de comando de mais de 32.767 caracteres: lá o
// parâmetro longo fica abaixo disso, com folga para o caminho do executável e da instalação, que
// mudam com a pasta onde o projeto está.
#ifdef _WIN32
constexpr std::size_t kParametroLongo = 30000;
#else
constexpr std::size_t kParametroLongo = 100000;
#endif

TEST_F(EntradasExecutavelTeste, LinhaDeComandoEstranhaTerminaSemGravarForaDaSaida) {
  const std::string longo(kParametroLongo, '9');
  const std::vector<std::string> oito(8, "-xs");
  auto com_nome = [&](const std::string& nome) {
    std::vector<std::string> args = {"-d0914", Saida()};
    args.insert(args.end(), oito.begin(), oito.end());
    args.push_back(nome);
    return args;
  };
  std::vector<std::string> muitos = {"-d0914", Saida()};
  muitos.resize(150, "-xs");
  const std::vector<std::vector<std::string>> casos = {
      {"-d0914", Saida(), "-e" + longo},
      {"-d" + longo, Saida()},
      {"-p" + longo, Saida(), "-x", "-x", "-x", "-x", "-x", "-x", "-ps"},
      {"-d0914", "-d" + inst.Caminho("saida/") + std::string(5000, 'a')},
      {"-d0914", "-d" + longo},
      {"-d\xff\xfe\x01\n", Saida()},
      {"-d09\n4", Saida(), "-\n\n", "\r\r\r"},
      {"-d0914", "-d" + inst.Caminho("saida/n\xe3o existe/\xe7")},
      {"-p09149999", Saida(), "-x", "-x", "-x", "-x", "-x", "-x", "-ps"},
      {"-p13320000", Saida(), "-x", "-x", "-x", "-x", "-x", "-x", "-ps"},
      {"-d0914", Saida(), "-e", "-e-", "-e../../..", "-e\xff\xff\xff\xff\xff\xff\xff\xff"},
      com_nome("-n"),
      com_nome("-n."),
      com_nome("-n.."),
      com_nome("-n" + std::string(300, 'n')),
      com_nome("-n\xe7\xe3o\x01.txt"),
      com_nome(longo),
      muitos,
      {"", Saida()},
      {"-d0914", "-CONFIG", "-e" + longo},
  };
  for (const auto& args : casos) {
    SCOPED_TRACE(args.front().substr(0, 20) + " " + args[1].substr(0, 40));
    const auto antes = FotoDosArquivos(inst.Raiz());
    const ExecucaoQuiramo r = ExecutaQuiramo(inst.PastaPrograma(), args);
    ASSERT_TRUE(r.terminou);
    EXPECT_GE(r.codigo, kSaidaSucesso) << r.erro;
    EXPECT_LE(r.codigo, kSaidaLinhaComandoInvalida) << r.erro;
    EXPECT_EQ(GravadosForaDe(antes, FotoDosArquivos(inst.Raiz()), inst.Caminho("saida")),
              std::vector<std::string>{});
  }
}

// Um RELKAVOR.INI estragado com centenas de milhares de seções: o início lê a lista de seções
// uma vez só e não para por minutos antes de converter.
TEST_F(EntradasExecutavelTeste, ArquivoDeReferenciaComSecoesDemaisNaoTravaOInicio) {
  std::string ini;
  for (int i = 0; i < 200000; ++i) ini += "[S" + std::to_string(i) + "]\r\n";
  inst.GravaArquivo("config/RELKAVOR.INI", ini);
  const ExecucaoQuiramo r = ExecutaQuiramo(inst.PastaPrograma(), {"-d0914", Saida(), "-xs"}, 30);
  ASSERT_TRUE(r.terminou) << "o início não terminou em 30 segundos";
  EXPECT_EQ(r.codigo, kSaidaSucesso) << r.erro;
}

// Os arquivos da instalação que o início e a conversão leem, todos com o mesmo conteúdo
// estragado (ou uma pasta no lugar): o início inteiro e a conversão, no próprio processo.
class ArquivosEstragadosTeste : public ::testing::Test {
 protected:
  ArquivosEstragadosTeste() : t(inst) {
    inst.CriaPasta("saida");
    inst.GravaLogPadrao(
        "log/log_0914.dat",
        {RegistroPadrao().cartao(kCartao), RegistroPadrao().cod_rede(23).cartao(kCartao),
         RegistroPadrao().cod_rede(4).cartao("4078009753186420"),
         RegistroPadrao().cod_rede(5).cod_empresa("00000001").cartao(kCartao)});
  }

  // Converte pela linha de comando depois do início completo (FormCreate); devolve o código de
  // saída e o que foi escrito (arquivos novos e mensagens).
  int Converte(std::string& escrito) {
    const auto antes = FotoDosArquivos(inst.Raiz());
    const NaPasta na_pasta(inst.PastaPrograma());
    // Separadores, ano de lançamento, data local, rede autorizadora, CNPJ: tudo o que lê os
    // arquivos da instalação.
    t->opcoes.linha = LeParametros({"quiramo", "-d0914", "-d" + inst.Caminho("saida"), "-xs", "-xn",
                                    "-xs", "-xl", "-xn", "-xs", "-xn", "-xn", "-n", "-xs"});
    FormCreate(*t);
    // Os mesmos arquivos lidos como numa abertura sem parâmetros, pela janela.
    LeArqConfiguracao(t->ref, t->opcoes);
    const int codigo = ExecutaLinhaComando(*t);
    const auto depois = FotoDosArquivos(inst.Raiz());
    EXPECT_EQ(GravadosForaDe(antes, depois, inst.Caminho("saida")), std::vector<std::string>{});
    escrito.clear();
    for (const std::string& conteudo : ConteudosNovos(antes, depois)) escrito += conteudo;
    for (const auto& mensagem : t.mensagens.mensagens) escrito += mensagem.second;
    return codigo;
  }

  InstalacaoTeste inst;
  ProgramaTeste t;
};

const char* const kArquivosLidos[] = {
    "config/Configuracao.ini", "config/Converte.ini", "config/KavorLiberacao.ini",
    "config/CLUBCARD.INI",     "config/RELKAVOR.INI", "config/CSU.INI",
    "config/Quiramo.ini",      "config/COMUNIC.cnf",  "config/00000001.cnf",
};

// Cada chave que o programa lê, com um valor enorme.
std::string ValoresEnormes() {
  const std::string enorme(64 * 1024, '7');
  std::string ini;
  const char* const secoes_chaves[][2] = {
      {"Configuracao", "PathArqDestino"},
      {"Configuracao", "Empresa"},
      {"Configuracao", "HorarioAutomatico"},
      {"Configuracao", "Rede_Especifica"},
      {"MascaraCartao", "BlocoFinal"},
      {"ConsultaCartao", "23"},
      {"ConfNomeProd", "AumentaTamNomeProduto"},
      {"NomeCartao", "nome"},
      {"CartaoEmbaralhado", "PrimeiraLetra"},
      {"CartaoEmbaralhado", "Deslocamento"},
      {"005", "Tipo_001"},
      {"005", "Nome_001"},
      {"005", "Bins_001"},
  };
  for (const auto& [secao, chave] : secoes_chaves) {
    ini += std::string("[") + secao + "]\r\n" + chave + "=" + enorme + "\r\n";
  }
  ini += "[DadosAdicionais]\r\n" + enorme + "=1\r\nDocCancel=2\r\n";
  return ini;
}

TEST_F(ArquivosEstragadosTeste, InicioEConversaoSobrevivemAArquivosEstragados) {
  struct Variante {
    const char* nome;
    std::string conteudo;
    bool pasta;  // uma pasta no lugar de cada arquivo
  };
  const Variante variantes[] = {
      {"vazio", "", false},
      {"só NULs", std::string(4096, '\0'), false},
      {"lixo binário", Aleatorio(64 * 1024, 7), false},
      {"lixo com linhas de seção", "[\r\n]\r\n[[]]\r\n=\r\n==\r\n[" + Aleatorio(2000, 8), false},
      {"seção sem \"]\"", "[ConsultaCartao\r\n23=0\r\n[MascaraCartao\r\nBlocoFinal=9\r\n", false},
      {"seções repetidas",
       "[ConsultaCartao]\r\n23=0\r\n[ConsultaCartao]\r\n23=1\r\n[MascaraCartao]\r\nBlocoFinal=9\r\n"
       "[MascaraCartao]\r\nBlocoFinal=x\r\n[DadosAdicionais]\r\nDocCancel=1\r\n[DadosAdicionais]"
       "\r\n"
       "DocCancel=2\r\n",
       false},
      {"valores enormes", ValoresEnormes(), false},
      {"pastas no lugar dos arquivos", "", true},
  };
  for (const Variante& v : variantes) {
    SCOPED_TRACE(v.nome);
    for (const char* arquivo : kArquivosLidos) {
      fs::remove_all(inst.Caminho(arquivo));
      if (v.pasta) {
        inst.CriaPasta(arquivo);
      } else {
        inst.GravaArquivo(arquivo, v.conteudo);
      }
    }
    t.mensagens.mensagens.clear();
    t->opcoes.config = Configuracao{};
    std::string escrito;
    const int codigo = Converte(escrito);
    EXPECT_GE(codigo, kSaidaSucesso);
    EXPECT_LE(codigo, kSaidaLinhaComandoInvalida);
    // Nenhum desses arquivos libera o cartão: nem a rede 23 nem o BlocoFinal.
    EXPECT_FALSE(VazaCartao(escrito, {kCartao, 6, 4})) << escrito.substr(0, 2000);
    EXPECT_FALSE(VazaCartao(escrito, {"4078009753186420", 6, 4})) << escrito.substr(0, 2000);
  }
}

// Logs que não são logs de verdade: vazios, menores que o cabeçalho, enormes e sem registro
// nenhum que valha, uma pasta de empresa que é arquivo. Nada derruba, nada é convertido.
TEST_F(EntradasExecutavelTeste, LogsEstranhosSaoLidosAteOFimSemDerrubar) {
  fs::remove_all(inst.Caminho("log"));
  inst.GravaArquivo("log/log_0914.dat", "");
  inst.GravaArquivo("log/log_0914.001", std::string(214 * 3, '\0'));
  inst.GravaArquivo("log/log_0914.002", "CABECALHO");
  inst.GravaArquivo("log/log_0914.003", Aleatorio(214 * 5 + 17, 3));
  inst.GravaArquivo("log/empresas/00000002", "não é pasta");
  inst.GravaArquivo("log/empresas/00000003/log_0914.dat", std::string(20 * 1024 * 1024, '\0'));
  const ExecucaoQuiramo r = ExecutaQuiramo(inst.PastaPrograma(), {"-d0914", Saida(), "-xs"});
  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(r.codigo, kSaidaNadaConvertido) << r.erro;
  EXPECT_TRUE(fs::is_empty(inst.Caminho("saida")));
}

// A instalação com os nomes numa caixa que não é a do programa (pastas e arquivos): tudo é
// achado, e a regra do BlocoFinal de um kavorliberacao.INI vale como a do arquivo bem escrito.
TEST(EntradasCaixa, NomesDaInstalacaoEmOutraCaixaSaoAchados) {
  QUIRAMO_SO_POSIX(teste::kCaixa);
  InstalacaoTeste inst;
  inst.CriaPasta("saida");
  fs::rename(inst.Caminho("config"), inst.Caminho("CONFIG"));
  fs::rename(inst.Caminho("log"), inst.Caminho("Log"));
  inst.GravaIni("CONFIG/kavorliberacao.INI", "[mascaracartao]\nblocofinal=6\n");
  inst.GravaComunic({{5, "0123"}});
  fs::rename(inst.Caminho("config/COMUNIC.cnf"), inst.Caminho("CONFIG/comunic.CNF"));
  fs::remove_all(inst.Caminho("config"));
  inst.GravaEmpresa("00000001", "11111111000100");
  fs::rename(inst.Caminho("config/00000001.cnf"), inst.Caminho("CONFIG/00000001.CNF"));
  fs::remove_all(inst.Caminho("config"));
  // O registro 1 do arquivo CardSE (rede estendida 271) dá o nome da rede autorizadora.
  ArquivoRegistros cardse(201);
  GravaTexto(cardse.Registro(1), 101, 21, "REDEX");
  inst.GravaArquivo("Log/EXT_0914.271", cardse.Bytes());
  inst.GravaLogPadrao("Log/LOG_0914.DAT", {RegistroPadrao().cod_rede(4).cartao("4078009753186420"),
                                           RegistroPadrao().cod_rede(33).cod_rede_ext(271).u16(
                                               CampoPadrao("area_rede").deslocamento + 22, 1)});
  inst.GravaLogPadrao("Log/EMPRESAS/00000002/Log_0914.Dat", RegistrosComNsu(200001, 2));

  const ExecucaoQuiramo r =
      ExecutaQuiramo(inst.PastaPrograma(), {"-d0914", "-d" + inst.Caminho("saida"), "-xs", "-xn",
                                            "-xn", "-xl", "-xn", "-xs", "-xn", "-xn", "-n", "-xs"});
  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(r.codigo, kSaidaSucesso) << r.erro;
  const std::string convertido = LeArquivoInteiro(inst.Caminho("saida/log_0914.txt"));
  for (const char* esperado :
       {"407800****186420\"", "\"0123\"", "\"11111111000100\"", "CardSE\\REDEX", "\"200002\""}) {
    EXPECT_NE(convertido.find(esperado), std::string::npos) << esperado << "\n" << convertido;
  }
}

}  // namespace
}  // namespace quiramo::teste
