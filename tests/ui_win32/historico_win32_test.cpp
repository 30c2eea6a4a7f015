// A janela "Histórico" do quiramo.exe dirigida de fora, como um técnico a usa: aberta pelo menu,
// mostra as conversões que a janela e a linha de comando acabaram de fazer, a mais recente no
// alto, num texto só para ler que o teclado rola e o Tab atravessa; o Esc a fecha.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "../app/apoio_app.h"
#include "apoio_janelas_win32.h"
#include "automacao.h"
#include "support/instalacao.h"

namespace quiramo::teste {
namespace {

// Quantas cópias da conversão da linha de comando ficam no histórico antes da janela abrir: o
// bastante para que o texto não caiba na janela e o começo à vista queira dizer alguma coisa.
constexpr int kConversoesAntigas = 30;

// Uma conversão da linha de comando no histórico de `pasta`, repetida `vezes`.
void ConversoesDaLinhaDeComando(const std::string& conv, const std::string& mmdd,
                                const std::string& pasta, int vezes) {
  ::_putenv_s("QUIRAMO_HISTORICO", pasta.c_str());
  const ExecucaoQuiramo execucao = ExecutaQuiramo(conv, {"-d" + mmdd, "-CONFIG"});
  ::_putenv_s("QUIRAMO_HISTORICO", "");
  ASSERT_TRUE(execucao.terminou);
  ASSERT_EQ(execucao.codigo, 0) << execucao.erro;
  const std::string arquivo = pasta + "\\historico.log";
  const std::string conteudo = LeArquivoInteiro(arquivo);
  const std::size_t fim_cabecalho = conteudo.find('\n');
  ASSERT_NE(fim_cabecalho, std::string::npos) << conteudo;
  const std::string linha = conteudo.substr(fim_cabecalho + 1);
  ASSERT_FALSE(linha.empty()) << conteudo;
  std::ofstream saida(arquivo, std::ios::binary | std::ios::app);
  for (int i = 1; i < vezes; ++i) saida << linha;
}

// Cada "\n" do texto vem depois de um "\r": um EDIT mostra o "\n" sozinho como um caractere, e
// as conversões sairiam numa linha só.
bool SoFinsDeLinhaDoWindows(const std::wstring& texto) {
  for (std::size_t i = 0; i < texto.size(); ++i) {
    if (texto[i] == L'\n' && (i == 0 || texto[i - 1] != L'\r')) return false;
  }
  return true;
}

TEST_F(JanelaWin32Teste, HistoricoAbrePeloMenuComAConversaoDaJanelaNoAlto) {
  PastaTemporaria historico;
  ConversoesDaLinhaDeComando(Conv(), opcoes_.mmdd, historico.Caminho(), kConversoesAntigas);
  ProcessoJanela processo(ProgramaJanela(), Conv(), historico.Caminho());
  const HWND principal = AbrePrincipal(processo);
  ASSERT_NE(principal, nullptr) << "a janela principal não abriu";
  const std::wstring resultado = GeraArquivo(processo, principal);
  ASSERT_NE(resultado.find(L"gerado com sucesso."), std::wstring::npos) << Utf8(resultado);
  const std::string convertido = LeArquivoInteiro(Convertido());
  const auto linhas = std::count(convertido.begin(), convertido.end(), '\n');

  // "&Histórico", pela tecla de acesso.
  const HWND janela = AbreDialogo(processo, principal, L'h', L"Hist\u00f3rico");
  ASSERT_NE(janela, nullptr) << "a janela do histórico não abriu";
  EXPECT_FALSE(::IsWindowEnabled(principal)) << "a janela do histórico não é modal";
  const std::wstring arquivo = Largo(historico.Caminho() + "\\historico.log");
  EXPECT_NE(EsperaControleComTexto(janela, L"Static",
                                   L"\u00daltimas convers\u00f5es do hist\u00f3rico [" + arquivo +
                                       L"], da mais recente \u00e0 mais antiga:",
                                   {}, 0),
            nullptr);

  const std::vector<HWND> textos = Controles(janela, L"Edit");
  ASSERT_EQ(textos.size(), 1u);
  const HWND texto = textos.front();
  const LONG_PTR estilo = ::GetWindowLongPtrW(texto, GWL_STYLE);
  EXPECT_TRUE((estilo & ES_MULTILINE) != 0 && (estilo & ES_READONLY) != 0);
  const std::wstring conteudo = TextoDe(texto);
  EXPECT_TRUE(SoFinsDeLinhaDoWindows(conteudo)) << Utf8(conteudo.substr(0, 300));
  // A conversão da janela é a primeira, com o arquivo e as linhas que ela gravou; as da linha de
  // comando vêm depois.
  const std::wstring primeira = conteudo.substr(0, conteudo.find(L"\r\n\r\n"));
  EXPECT_NE(primeira.find(L", janela: "), std::wstring::npos) << Utf8(primeira);
  EXPECT_NE(primeira.find(L"log_" + Largo(opcoes_.mmdd) + L".txt], " + std::to_wstring(linhas) +
                          L" linhas"),
            std::wstring::npos)
      << Utf8(primeira);
  EXPECT_NE(conteudo.find(L", linha de comando: ", primeira.size()), std::wstring::npos);

  // O começo à vista e o foco no texto, que o teclado rola: as conversões não cabem na janela.
  ASSERT_GT(LinhasDoTexto(texto), 100);
  EXPECT_EQ(PrimeiraLinhaVisivel(texto), 0);
  EXPECT_TRUE(EsperaAte([&] { return Foco(janela) == texto; }));
  Tecla(texto, VK_NEXT);
  EXPECT_TRUE(EsperaAte([&] { return PrimeiraLinhaVisivel(texto) > 0; }))
      << "o Page Down não rolou";
  Tecla(texto, VK_PRIOR);
  EXPECT_TRUE(EsperaAte([&] { return PrimeiraLinhaVisivel(texto) == 0; }));
  // O Tab sai do texto para o "Encerra" e volta, sem selecionar tudo e levar a vista ao fim.
  const HWND encerra = Controle(janela, kBotao, L"Encerra");
  ASSERT_NE(encerra, nullptr);
  Tecla(texto, VK_TAB);
  EXPECT_TRUE(EsperaAte([&] { return Foco(janela) == encerra; })) << "o Tab ficou no texto";
  Tecla(encerra, VK_TAB);
  EXPECT_TRUE(EsperaAte([&] { return Foco(janela) == texto; }));
  EXPECT_EQ(PrimeiraLinhaVisivel(texto), 0);

  TeclaEsc(janela);
  EXPECT_TRUE(EsperaSumir(janela)) << "o Esc não fechou a janela do histórico";
  EXPECT_TRUE(EsperaAte([&] { return ::IsWindowEnabled(principal) != FALSE; }));
  Encerra(principal, processo);
}

}  // namespace
}  // namespace quiramo::teste
