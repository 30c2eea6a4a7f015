// O quiramo.exe como o Windows o chama: parâmetros em UTF-16 e mensagens redirecionadas, as
// grafias de caminho que só o Windows tem (nomes curtos 8.3, "C:pasta", "\\?\") e o Ctrl+C no
// console.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <direct.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../app/apoio_app.h"
#include "../app/apoio_seguranca.h"
#include "app/codigos_saida.h"
#include "nome_curto.h"
#include "platform/arquivos.h"
#include "platform/texto_cp1252.h"
#include "support/pasta_temporaria.h"

namespace quiramo::teste {
namespace {

std::wstring Largo(const std::string& ascii) {
  return std::wstring(ascii.begin(), ascii.end());
}

class WindowsExecutavelTeste : public ::testing::Test {
 protected:
  WindowsExecutavelTeste() {
    inst.CriaPasta("saida");
    inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 2));
  }
  InstalacaoTeste inst;
};

// "Ω" não existe em Windows-1252: o argv do C o traria como "O", que é outra pasta, e existe.
TEST_F(WindowsExecutavelTeste, ParametroSemFormaEmWindows1252EhRecusado) {
  inst.CriaPasta("saida/O");
  const ExecucaoQuiramo r =
      ExecutaQuiramoW(inst.PastaPrograma(),
                      {L"-d0914", L"-d" + Largo(inst.Caminho("saida")) + L"\\\u03a9", L"-xs"});
  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(r.codigo, kSaidaLinhaComandoInvalida) << r.erro;
  EXPECT_NE(r.erro_bruto.find("Par\xe2metro 2 inv\xe1lido: [-d"), std::string::npos) << r.erro;
  EXPECT_TRUE(std::filesystem::is_empty(inst.Caminho("saida\\O")));
}

// Os acentos dos caminhos chegam ao motor exatos pela linha de comando em UTF-16, e as
// mensagens, redirecionadas, saem em Windows-1252 com CRLF.
TEST_F(WindowsExecutavelTeste, PastaAcentuadaEMensagemRedirecionada) {
  ASSERT_EQ(_wmkdir((Largo(inst.Caminho("")) + L"sa\u00edda").c_str()), 0);
  const ExecucaoQuiramo r = ExecutaQuiramoW(
      inst.PastaPrograma(), {L"-d0914", L"-d" + Largo(inst.Caminho("")) + L"sa\u00edda", L"-xs"});
  ASSERT_TRUE(r.terminou);
  EXPECT_EQ(r.codigo, kSaidaSucesso) << r.erro;
  EXPECT_GT(TamanhoDoArquivo(inst.Caminho("sa\xed"
                                          "da\\log_0914.txt"))
                .value_or(0),
            0u);

  const ExecucaoQuiramo falha = ExecutaQuiramoW(
      inst.PastaPrograma(), {L"-d0914", L"-d" + Largo(inst.Caminho("")) + L"n\u00e3o_existe"});
  EXPECT_NE(falha.erro_bruto.find("Quiramo: "), std::string::npos);
  EXPECT_NE(falha.erro_bruto.find("n\xe3o_existe"), std::string::npos) << falha.erro;
  EXPECT_NE(falha.erro_bruto.find("\r\n"), std::string::npos);
  EXPECT_EQ(falha.erro_bruto.find("\xc3"), std::string::npos) << "UTF-8 no lugar de Windows-1252";
}

std::string Maiusculas(std::string texto) {
  std::transform(texto.begin(), texto.end(), texto.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return texto;
}

// As posições 3 a 10 até a 11, que dá o nome do arquivo convertido.
std::vector<std::string> ComNome(const std::string& dia, const std::string& pasta,
                                 const std::string& nome) {
  return {dia, "-d" + pasta, "-xs", "-x", "-x", "-x", "-x", "-x", "-x", "-x", "-n" + nome};
}

// Os nomes que só o Windows dá a uma mesma pasta: a guarda compara os caminhos finais, nunca a
// grafia. Pelo nome curto da instalação, um log numerado novo na pasta log ou um INI na pasta
// config seriam criados com 0, e a conversão seguinte leria o arquivo como log.
TEST(WindowsDestinoProtegido, NomesCurtosUnidadeERedeDaoAMesmaRecusa) {
  InstalacaoTeste inst;
  inst.CriaPasta("saida");
  inst.GravaLogPadrao("log/log_1219.dat", RegistrosComNsu(100001, 2));
  inst.GravaLogPadrao("log/log_1220.dat", RegistrosComNsu(200001, 2));
  PastaTemporaria fora;
  const std::string raiz = inst.Raiz();  // com "\\" no fim
  const std::string curta = NomeCurto(raiz.substr(0, raiz.size() - 1));
  if (curta.empty() || Maiusculas(curta + "\\") == Maiusculas(raiz)) {
    GTEST_SKIP() << "o sistema de arquivos não dá nomes curtos a [" << raiz << "]";
  }
  const std::string unidade = raiz.substr(0, 2);  // "C:", ou "Z:" no Wine
  const std::string conv = inst.PastaPrograma();

  struct Caso {
    const char* descricao;
    std::string pasta_atual;
    std::vector<std::string> args;
    int codigo;
  };
  const Caso casos[] = {
      {"nome curto, log numerado novo, da pasta conv", conv,
       ComNome("-d1219", curta + "\\log", "log_1221.005"), kSaidaLinhaComandoInvalida},
      {"nome curto, log numerado novo, de fora", fora.Caminho(),
       ComNome("-d1219", curta + "\\log", "log_1221.005"), kSaidaLinhaComandoInvalida},
      {"nome curto, um INI novo", conv, ComNome("-d1219", curta + "\\config", "novo.ini"),
       kSaidaLinhaComandoInvalida},
      {"nome curto, o log que existe", fora.Caminho(),
       ComNome("-d1219", curta + "\\LOG", "LOG_1220.DAT"), kSaidaLinhaComandoInvalida},
      {"relativo à pasta atual da unidade", conv,
       ComNome("-d1219", unidade + "..\\log", "log_1221.005"), kSaidaLinhaComandoInvalida},
      {"com o prefixo \\\\?\\", fora.Caminho(),
       ComNome("-d1219", "\\\\?\\" + inst.Caminho("log"), "log_1220.dat"),
       kSaidaLinhaComandoInvalida},
      {"pelo espaço de dispositivos \\\\.\\", fora.Caminho(),
       ComNome("-d1219", "\\\\.\\" + inst.Caminho("config"), "Configuracao.ini"),
       kSaidaLinhaComandoInvalida},
      {"em maiúsculas e com /", conv,
       ComNome("-d1219", Maiusculas(inst.Caminho("log")) + "/../LOG", "log_1220.001"),
       kSaidaLinhaComandoInvalida},
      // O nome padrão na pasta de log, pelo nome curto, continua valendo.
      {"nome curto, o nome padrão", conv, {"-d1219", "-d" + curta + "\\log", "-xs"}, kSaidaSucesso},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.descricao);
    const auto antes = FotoDosArquivos(raiz);

    const ExecucaoQuiramo r = ExecutaQuiramo(caso.pasta_atual, caso.args);

    ASSERT_TRUE(r.terminou);
    EXPECT_EQ(r.codigo, caso.codigo) << r.erro;
    auto depois = FotoDosArquivos(raiz);
    if (caso.codigo == kSaidaSucesso) {
      const std::string criado = inst.Caminho("log/log_1219.txt");
      EXPECT_EQ(NsusDoConvertido(criado), Nsus(100001, 2));
      depois.erase(criado);
      std::filesystem::remove(criado);
    } else {
      EXPECT_NE(r.erro.find(Cp1252ParaUtf8("seria gravado sobre um arquivo da instala\xe7\xe3o")),
                std::string::npos)
          << r.erro;
    }
    EXPECT_EQ(depois, antes);
  }
}

// O log preso sem compartilhar nada (o servidor TEF gravando), o pedido nas tentativas de
// abri-lo, dois segundos entre elas: o Ctrl+C é atendido na hora, com 6 e o arquivo anterior
// como estava.
TEST(WindowsParada, CtrlCNasTentativasDeAbrirUmLogSaiNaHora) {
  InstalacaoTeste inst;
  inst.GravaLogPadrao("log/log_0914.dat", RegistrosComNsu(100001, 3));
  inst.GravaArquivo("saida/log_0914.txt", "do pedido anterior\r\n");
  const std::optional<Arquivo> preso =
      Arquivo::AbreLeitura(inst.Caminho("log/log_0914.dat"), Compartilhamento::Exclusivo);
  ASSERT_TRUE(preso.has_value());

  ProcessoQuiramo processo(inst.PastaPrograma(),
                           {L"-d0914", L"-d" + Largo(inst.Caminho("saida")), L"-xs"}, true);
  // O temporário nasce logo antes da primeira tentativa de abrir o log.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool temporario = false;
  while (!temporario && std::chrono::steady_clock::now() < limite) {
    for (const auto& entrada : std::filesystem::directory_iterator(inst.Caminho("saida"))) {
      if (entrada.path().extension() == ".tmp") temporario = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(temporario) << "o temporário nunca apareceu";
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto interrompido = std::chrono::steady_clock::now();
  ASSERT_TRUE(processo.CtrlC()) << ::GetLastError();
  const ExecucaoQuiramo r = processo.Espera();
  const auto demorou = std::chrono::steady_clock::now() - interrompido;

  EXPECT_EQ(r.codigo, kSaidaInterrompido) << r.erro;
  EXPECT_LT(demorou, std::chrono::seconds(1));
  EXPECT_EQ(inst.Le("saida/log_0914.txt"), "do pedido anterior\r\n");
  std::vector<std::string> nomes;
  for (const auto& entrada : std::filesystem::directory_iterator(inst.Caminho("saida"))) {
    nomes.push_back(entrada.path().filename().string());
  }
  EXPECT_EQ(nomes, std::vector<std::string>{"log_0914.txt"});
}

}  // namespace
}  // namespace quiramo::teste
