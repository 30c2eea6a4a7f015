// O que no Windows se comporta diferente do Linux: os modos de compartilhamento entre dois
// processos (o servidor TEF gravando o log), a troca de um arquivo que outro mantém aberto, as
// raízes de unidade e de rede, os caminhos além de 260 caracteres e o texto no terminal.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "../platform/pasta_atual_teste.h"
#include "nome_curto.h"
#include "platform/arquivos.h"
#include "platform/busca_arquivos.h"
#include "platform/caixa.h"
#include "platform/caminhos.h"
#include "platform/gravacao_atomica.h"
#include "platform/leitura_posicionada.h"
#include "platform/pastas.h"
#include "platform/terminal.h"
#include "support/instalacao.h"

namespace quiramo {
namespace {

std::wstring Largo(const std::string& ascii) {
  return std::wstring(ascii.begin(), ascii.end());
}

// segura_arquivo.exe com o arquivo aberto no modo pedido, até Solta.
class OutroProcesso {
 public:
  OutroProcesso(const std::string& caminho, const char* modo) {
    SECURITY_ATTRIBUTES herdavel{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE entrada_filho = nullptr, saida_filho = nullptr;
    if (!::CreatePipe(&entrada_filho, &entrada_, &herdavel, 0) ||
        !::CreatePipe(&saida_, &saida_filho, &herdavel, 0)) {
      std::abort();
    }
    ::SetHandleInformation(entrada_, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(saida_, HANDLE_FLAG_INHERIT, 0);
    std::wstring linha =
        L"\"" + Largo(QUIRAMO_SEGURA_ARQUIVO) + L"\" \"" + Largo(caminho) + L"\" " + Largo(modo);
    STARTUPINFOW inicio{};
    inicio.cb = sizeof inicio;
    inicio.dwFlags = STARTF_USESTDHANDLES;
    inicio.hStdInput = entrada_filho;
    inicio.hStdOutput = saida_filho;
    inicio.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    if (!::CreateProcessW(nullptr, linha.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                          &inicio, &processo_)) {
      std::abort();
    }
    ::CloseHandle(entrada_filho);
    ::CloseHandle(saida_filho);
    char ok = '0';
    DWORD lidos = 0;
    abriu_ = ::ReadFile(saida_, &ok, 1, &lidos, nullptr) && lidos == 1 && ok == '1';
  }
  ~OutroProcesso() { Solta(); }
  OutroProcesso(const OutroProcesso&) = delete;
  OutroProcesso& operator=(const OutroProcesso&) = delete;

  bool Abriu() const { return abriu_; }
  void Solta() {
    if (processo_.hProcess == nullptr) return;
    ::CloseHandle(entrada_);
    ::WaitForSingleObject(processo_.hProcess, INFINITE);
    ::CloseHandle(saida_);
    ::CloseHandle(processo_.hThread);
    ::CloseHandle(processo_.hProcess);
    processo_.hProcess = nullptr;
  }

 private:
  HANDLE entrada_ = nullptr;
  HANDLE saida_ = nullptr;
  PROCESS_INFORMATION processo_{};
  bool abriu_ = false;
};

bool AbreCompartilhado(const std::string& caminho) {
  return Arquivo::AbreLeitura(caminho, Compartilhamento::Compartilhado).has_value();
}
bool AbreExclusivo(const std::string& caminho) {
  return Arquivo::AbreLeitura(caminho, Compartilhamento::Exclusivo).has_value();
}

class WindowsTeste : public ::testing::Test {
 protected:
  teste::InstalacaoTeste inst;
};

TEST_F(WindowsTeste, ServidorGravandoOLogDeixaLerCompartilhadoENadaMais) {
  inst.GravaArquivo("log/log_0914.dat", "registros");
  const std::string log = inst.Caminho("log/log_0914.dat");
  OutroProcesso servidor(log, "servidor");
  ASSERT_TRUE(servidor.Abriu());

  std::optional<Arquivo> lido = Arquivo::AbreLeitura(log, Compartilhamento::Compartilhado);
  ASSERT_TRUE(lido);
  std::string bytes(20, '\0');
  bytes.resize(lido->Le(bytes.data(), bytes.size()));
  EXPECT_EQ(bytes, "registros");
  lido->Fecha();
  EXPECT_FALSE(AbreExclusivo(log));
  EXPECT_FALSE(Arquivo::Cria(log));
  EXPECT_FALSE(Arquivo::AbreLeituraEscrita(log));

  servidor.Solta();
  EXPECT_TRUE(AbreExclusivo(log));
  EXPECT_EQ(inst.Le("log/log_0914.dat"), "registros");
}

// O servidor TEF grava o arquivo de extensão enquanto o log é convertido: a leitura posicionada
// abre e lê com ele aberto, e depois do fim o ReadFile que falha com "fim do arquivo" é o fim.
TEST_F(WindowsTeste, ServidorGravandoAExtensaoDeixaLerPorPosicao) {
  inst.GravaArquivo("log/ext_0914.125", "0123456789");
  OutroProcesso servidor(inst.Caminho("log/ext_0914.125"), "servidor");
  ASSERT_TRUE(servidor.Abriu());
  const PastaLeitura pasta(inst.Caminho("log"));
  const std::optional<LeitorPosicionado> arquivo =
      LeitorPosicionado::Abre(pasta, pasta.Prepara("ext_0914.125"));
  ASSERT_TRUE(arquivo);
  std::string trecho(4, '\0');
  EXPECT_EQ(arquivo->LeEm(3, trecho.data(), trecho.size()), std::optional<std::size_t>(4));
  EXPECT_EQ(trecho, "3456");
  EXPECT_EQ(arquivo->LeEm(8, trecho.data(), trecho.size()), std::optional<std::size_t>(2));
  EXPECT_EQ(arquivo->LeEm(20, trecho.data(), trecho.size()), std::optional<std::size_t>(0));
}

TEST_F(WindowsTeste, OutroProcessoComOArquivoExclusivoImpedeAteSoltar) {
  inst.GravaArquivo("log/log_0914.dat", "x");
  const std::string log = inst.Caminho("log/log_0914.dat");
  OutroProcesso outro(log, "exclusivo");
  ASSERT_TRUE(outro.Abriu());
  EXPECT_FALSE(AbreCompartilhado(log));
  EXPECT_FALSE(AbreExclusivo(log));
  outro.Solta();
  EXPECT_TRUE(AbreCompartilhado(log));
  EXPECT_TRUE(AbreExclusivo(log));
}

// Um INI aberto por outro programa: a troca de uma vez só acontece quando ele deixa; quando não
// deixa, o original fica inteiro e nenhum temporário sobra na pasta.
TEST_F(WindowsTeste, TrocaDeUmArquivoAbertoPorOutroProcesso) {
  struct Caso {
    const char* modo;
    bool troca;
  } casos[] = {{"leitor_apagavel", true}, {"leitor", false}, {"exclusivo", false}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.modo);
    inst.GravaIni("config/Configuracao.ini", "[Configuracao]\nHora=1\n");
    const std::string ini = inst.Caminho("config/Configuracao.ini");
    {
      OutroProcesso outro(ini, caso.modo);
      ASSERT_TRUE(outro.Abriu());
      EXPECT_EQ(GravaArquivoAtomico(ini, "[Configuracao]\r\nHora=2\r\n"), caso.troca);
    }
    EXPECT_EQ(inst.Le("config/Configuracao.ini"),
              caso.troca ? "[Configuracao]\r\nHora=2\r\n" : "[Configuracao]\r\nHora=1\r\n");
    BuscaArquivos lista;
    std::vector<std::string> nomes;
    for (int r = lista.Inicia(inst.Caminho("config/*")); r == 0; r = lista.Proximo()) {
      if (!lista.EhPasta()) nomes.push_back(lista.Nome());
    }
    EXPECT_EQ(nomes, std::vector<std::string>{"Configuracao.ini"});
  }
}

// "C:" sozinho é a pasta atual da unidade C, não a raiz dela: a pasta de um arquivo na raiz
// tem de manter o separador.
TEST(WindowsCaminhos, PastaDeUmArquivoNaRaizDeUnidadeOuDeRede) {
  struct Caso {
    const char* caminho;
    const char* pasta;
    const char* nome;
  } casos[] = {
      {"C:\\log_0914.dat", "C:\\", "log_0914.dat"},
      {"C:\\kavor\\log", "C:\\kavor", "log"},
      {"\\\\servidor\\pasta\\log_0914.dat", "\\\\servidor\\pasta\\", "log_0914.dat"},
      {"\\\\servidor\\pasta\\kavor\\conv", "\\\\servidor\\pasta\\kavor", "conv"},
      {"\\\\?\\C:\\kavor", "\\\\?\\C:\\", "kavor"},
  };
  for (const Caso& caso : casos) {
    EXPECT_EQ(PastaDe(caso.caminho), caso.pasta) << caso.caminho;
    EXPECT_EQ(NomeDe(caso.caminho), caso.nome) << caso.caminho;
  }
}

// O caminho final troca o nome curto (8.3) de uma pasta pelo longo também quando o fim do caminho
// ainda não existe: é o que a guarda do arquivo convertido compara com as pastas da instalação.
TEST_F(WindowsTeste, CaminhoCanonicoTrocaNomesCurtosMesmoSemOFim) {
  inst.GravaArquivo("log/log_0914.dat", "x");
  const std::string raiz = inst.Raiz().substr(0, inst.Raiz().size() - 1);
  const std::string curta = teste::NomeCurto(raiz);
  ASSERT_FALSE(curta.empty());
  if (IguaisSemCaixa(curta, raiz)) GTEST_SKIP() << "sem nomes curtos em " << raiz;
  const std::string longo = CaminhoCanonico(raiz);
  struct Caso {
    const char* fim;
  } casos[] = {{"\\log\\log_0914.dat"},
               {"\\log\\log_0914.005"},
               {"\\nova\\sub\\log_0914.005"},
               {"\\log\\..\\config\\novo.ini"}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.fim);
    const std::string pelo_curto = CaminhoCanonico(curta + caso.fim);
    EXPECT_TRUE(IguaisSemCaixa(pelo_curto, CaminhoCanonico(raiz + caso.fim))) << pelo_curto;
    EXPECT_EQ(pelo_curto.find('~'), std::string::npos) << pelo_curto;
    EXPECT_TRUE(IguaisSemCaixa(pelo_curto.substr(0, longo.size()), longo)) << pelo_curto;
  }
  // Relativo à pasta atual da unidade, e com o prefixo dos caminhos longos.
  teste::PastaAtualTrocada conv(inst.PastaPrograma());
  const std::string esperado = CaminhoCanonico(raiz + "\\log\\log_0914.005");
  EXPECT_TRUE(
      IguaisSemCaixa(CaminhoCanonico(raiz.substr(0, 2) + "..\\log\\log_0914.005"), esperado));
  EXPECT_TRUE(IguaisSemCaixa(CaminhoCanonico("\\\\?\\" + curta + "\\log\\log_0914.005"), esperado));
}

// As pastas de cima de uma pasta numa unidade e numa pasta de rede começam na raiz com o
// separador: "C:" e "\\servidor\pasta" seriam outra coisa para o seletor abrir.
TEST(WindowsCaminhos, PastasAteComecamNaRaizDaUnidadeOuDaRede) {
  EXPECT_EQ(PastasAte("C:\\kavor\\lst"),
            (std::vector<std::string>{"C:\\", "C:\\kavor", "C:\\kavor\\lst"}));
  EXPECT_EQ(PastasAte("\\\\servidor\\pasta\\lst"),
            (std::vector<std::string>{"\\\\servidor\\pasta\\", "\\\\servidor\\pasta\\lst"}));
  // A unidade de uma pasta não depende da caixa em que ela foi escrita.
  const std::vector<Unidade> unidades{{"C:\\", TipoUnidade::Fixa}, {"Z:\\", TipoUnidade::Fixa}};
  EXPECT_EQ(UnidadeDaPasta(unidades, "z:\\kavor"), std::optional<std::size_t>{1});
}

// As unidades são as letras com raiz, com o tipo do sistema; o Wine tem a C: e a Z:.
TEST(WindowsPastas, UnidadesSaoAsLetrasComRaiz) {
  const std::vector<Unidade> unidades = Unidades();
  EXPECT_NE(std::find(unidades.begin(), unidades.end(), Unidade{"C:\\", TipoUnidade::Fixa}),
            unidades.end());
  for (const Unidade& unidade : unidades) {
    ASSERT_EQ(unidade.raiz.size(), 3u) << unidade.raiz;
    EXPECT_EQ(unidade.raiz.substr(1), ":\\");
  }
}

// No Windows a pasta oculta é a que tem o atributo.
TEST_F(WindowsTeste, SubpastasSemAsMarcadasOcultas) {
  inst.CriaPasta("arvore/escondida");
  inst.CriaPasta("arvore/visivel");
  ASSERT_TRUE(
      ::SetFileAttributesW(Largo(inst.Caminho("arvore/escondida")).c_str(), FILE_ATTRIBUTE_HIDDEN));
  EXPECT_EQ(SubpastasVisiveis(inst.Caminho("arvore")), std::vector<std::string>{"visivel"});
}

TEST(WindowsCaminhos, PastaAtualNaRaizDeUnidadeGuardaOSeparador) {
  teste::PastaAtualTrocada raiz("Z:\\");
  EXPECT_EQ(PastaAtual(), "Z:\\");
}

// Bem além dos 260 caracteres do limite clássico do Windows.
TEST_F(WindowsTeste, CaminhoLongoAbreListaETrocaSemSerCortado) {
  std::string relativo = "saida";
  while (relativo.size() < 320) relativo += "\\pasta_com_um_nome_comprido";
  std::wstring pasta = L"\\\\?\\" + Largo(inst.Caminho(relativo));
  for (std::size_t i = pasta.find(L'\\', 8); i != std::wstring::npos;
       i = pasta.find(L'\\', i + 1)) {
    ::CreateDirectoryW(pasta.substr(0, i).c_str(), nullptr);
  }
  ASSERT_TRUE(::CreateDirectoryW(pasta.c_str(), nullptr) ||
              ::GetLastError() == ERROR_ALREADY_EXISTS);

  const std::string arquivo = inst.Caminho(relativo + "\\log_0914.txt");
  ASSERT_GT(arquivo.size(), 360u);
  {
    std::optional<Arquivo> criado = Arquivo::Cria(arquivo);
    ASSERT_TRUE(criado);
    EXPECT_TRUE(criado->Escreve("linha\r\n"));
    EXPECT_TRUE(criado->Fecha());
  }
  EXPECT_TRUE(ArquivoExiste(arquivo));
  EXPECT_EQ(TamanhoDoArquivo(arquivo), 7u);
  EXPECT_TRUE(GravaArquivoAtomico(arquivo, "outra\r\n"));
  EXPECT_EQ(TamanhoDoArquivo(arquivo), 7u);
  BuscaArquivos lista;
  ASSERT_EQ(lista.Inicia(inst.Caminho(relativo + "\\*.txt")), 0);
  EXPECT_EQ(lista.Nome(), "log_0914.txt");
  EXPECT_TRUE(ApagaArquivo(arquivo));
  EXPECT_FALSE(ArquivoExiste(arquivo));
}

// Redirecionada para um arquivo, a mensagem sai como os programas do Windows a leem.
TEST_F(WindowsTeste, TerminalRedirecionadoRecebeWindows1252ComCrLf) {
  const std::string caminho = inst.Caminho("mensagens.txt");
  std::FILE* destino = _wfopen(Largo(caminho).c_str(), L"w");
  ASSERT_NE(destino, nullptr);
  EXPECT_TRUE(EscreveNoTerminal(destino, "Quiramo: Convers\xe3o \x80\nsegunda linha\n"));
  std::fclose(destino);
  EXPECT_EQ(inst.Le("mensagens.txt"), "Quiramo: Convers\xe3o \x80\r\nsegunda linha\r\n");
}

}  // namespace
}  // namespace quiramo
