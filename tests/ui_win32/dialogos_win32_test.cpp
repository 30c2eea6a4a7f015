// Os diálogos do quiramo.exe dirigidos de fora, como um técnico os usa: a configuração mostra o
// arquivo e o "Confirma" grava o que ela mostrou, com a mudança feita quando há uma; o campo do
// horário recusa o que a máscara recusa; os campos adicionais mudam de ordem e o próximo "Gera
// Arquivo" leva a coluna; o seletor de pastas devolve a pasta aberta à configuração; o Esc fecha.

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../app/apoio_app.h"
#include "apoio_janelas_win32.h"
#include "automacao.h"
#include "support/instalacao.h"

namespace quiramo::teste {
namespace {

namespace fs = std::filesystem;

void GravaArquivo(const std::string& caminho, const std::string& bytes) {
  std::ofstream(caminho, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Troca(std::string texto, const std::string& de, const std::string& para) {
  const std::size_t onde = texto.find(de);
  if (onde != std::string::npos) texto.replace(onde, de.size(), para);
  return texto;
}

bool IguaisSemCaixa(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  }
  return true;
}

// A caixa de marcar ou o rádio da configuração com a legenda dada.
HWND CaixaDe(HWND dialogo, const std::wstring& legenda) {
  return Controle(dialogo, kBotao, legenda);
}

// Uma configuração com cada chave que o diálogo grava, em valores que não são os de um arquivo
// novo, e o automático ligado: tudo o que o "Confirma" escreve passa pelos controles.
class ConfiguracaoWin32Teste : public JanelaWin32Teste {
 protected:
  ConfiguracaoWin32Teste()
      : ini_("[Configuracao]\r\nPathArqDestino=" + Raiz() +
             "lst\r\nIncluirSeparadores=1\r\nEmpresa=00000002\r\nIncluirAnoLancamento=0\r\n"
             "DesprezaRegInvalido=1\r\nDataRedeLocal=1\r\nIncluirRedeAutoriz=0\r\n"
             "IncluirCNPJ=1\r\nNsu_host_tam12=1\r\nGerarAutomaticamente=1\r\n"
             "HorarioAutomatico=06:30:00\r\nRede_Especifica=\r\n") {
    GravaArquivo(Configuracao(), ini_);
  }

  // Aperta "Confirma" e espera o diálogo fechar.
  void Confirma(HWND dialogo) {
    Clica(Controle(dialogo, kBotao, L"Confirma"));
    EXPECT_TRUE(EsperaSumir(dialogo)) << "\"Confirma\" não fechou a configuração";
  }

  const std::string ini_;
};

struct CaixaEsperada {
  const wchar_t* legenda;
  bool marcada;
};

TEST_F(ConfiguracaoWin32Teste, MostraOArquivoEConfirmaGravaOQueMostrou) {
  ProcessoJanela processo(ProgramaJanela(), Conv());
  const HWND principal = AbrePrincipal(processo);
  ASSERT_NE(principal, nullptr) << "a janela principal não abriu";
  // O que está armado aparece na linha de status desde a abertura.
  const std::vector<std::wstring> status =
      EsperaNaLinhaDeStatus(principal, L"Autom\u00e1tico \u00e0s 06:30:00");
  EXPECT_NE(std::find(status.begin(), status.end(), L"Autom\u00e1tico \u00e0s 06:30:00"),
            status.end());

  HWND dialogo = AbreDialogo(processo, principal, L'c', L"Configurar Campos");
  ASSERT_NE(dialogo, nullptr) << "a configuração não abriu";
  // Cada campo mostra o seu valor: achar o campo pelo texto é conferir o texto.
  EXPECT_NE(Controle(dialogo, L"Edit", Largo(Raiz() + "lst")), nullptr);
  EXPECT_NE(Controle(dialogo, L"Edit", L"00000002"), nullptr);
  const HWND horario = Controle(dialogo, L"Edit", L"06:30:00");
  ASSERT_NE(horario, nullptr);
  EXPECT_TRUE(::IsWindowEnabled(horario));
  for (const CaixaEsperada& caixa : {
           CaixaEsperada{L"Rede Especifica Stone ", false},
           CaixaEsperada{L"Colocar Separadores no Arq. de Saida", true},
           CaixaEsperada{L"Incluir ano na data de lan\u00e7amento", false},
           CaixaEsperada{L"Despreza registros inv\u00e1lidos", true},
           CaixaEsperada{L"Incluir rede autorizadora", false},
           CaixaEsperada{L"Incluir CNPJ", true},
           CaixaEsperada{L"NSU Host com 12 posi\u00e7\u00f5es", true},
           CaixaEsperada{L"Gerar Aplicativo Automaticamente", true},
           CaixaEsperada{L"Data &Local", false},
           CaixaEsperada{L"Data &Rede", true},
       }) {
    const HWND controle = CaixaDe(dialogo, caixa.legenda);
    ASSERT_NE(controle, nullptr) << Utf8(caixa.legenda);
    EXPECT_EQ(Marcado(controle), caixa.marcada) << Utf8(caixa.legenda);
  }
  Confirma(dialogo);
  EXPECT_EQ(LeArquivoInteiro(Configuracao()), ini_) << "sem mudança, o arquivo é o mesmo";

  // As mudanças do usuário (duas caixas e a pasta digitada) e só elas.
  dialogo = AbreDialogo(processo, principal, L'c', L"Configurar Campos");
  ASSERT_NE(dialogo, nullptr);
  Clica(CaixaDe(dialogo, L"Incluir CNPJ"));
  Clica(CaixaDe(dialogo, L"Incluir ano na data de lan\u00e7amento"));
  DefineTexto(Controle(dialogo, L"Edit", Largo(Raiz() + "lst")), Largo(Raiz() + "saida"));
  Confirma(dialogo);
  std::string esperado = Troca(ini_, "IncluirCNPJ=1", "IncluirCNPJ=0");
  esperado = Troca(esperado, "IncluirAnoLancamento=0", "IncluirAnoLancamento=1");
  esperado = Troca(esperado, Raiz() + "lst", Raiz() + "saida");
  EXPECT_EQ(LeArquivoInteiro(Configuracao()), esperado);

  // O Esc não grava, e a abertura seguinte mostra o arquivo de novo.
  dialogo = AbreDialogo(processo, principal, L'c', L"Configurar Campos");
  ASSERT_NE(dialogo, nullptr);
  Clica(CaixaDe(dialogo, L"Colocar Separadores no Arq. de Saida"));
  EXPECT_TRUE(EsperaAte(
      [&] { return !Marcado(CaixaDe(dialogo, L"Colocar Separadores no Arq. de Saida")); }));
  TeclaEsc(dialogo);
  EXPECT_TRUE(EsperaSumir(dialogo)) << "o Esc não fechou a configuração";
  EXPECT_EQ(LeArquivoInteiro(Configuracao()), esperado);
  dialogo = AbreDialogo(processo, principal, L'c', L"Configurar Campos");
  ASSERT_NE(dialogo, nullptr);
  EXPECT_TRUE(Marcado(CaixaDe(dialogo, L"Colocar Separadores no Arq. de Saida")));
  Clica(Controle(dialogo, kBotao, L"Encerra"));
  EXPECT_TRUE(EsperaSumir(dialogo));

  Encerra(principal, processo);
}

// O campo do horário aceita só o que a máscara aceita (uma letra não entra) e o "Confirma"
// recusa um horário incompleto com o automático ligado; completo, ele vai para o arquivo e para a
// linha de status.
TEST_F(JanelaWin32Teste, HorarioRecusaOQueAMascaraRecusa) {
  const std::string antes = LeArquivoInteiro(Configuracao());
  ProcessoJanela processo(ProgramaJanela(), Conv());
  const HWND principal = AbrePrincipal(processo);
  ASSERT_NE(principal, nullptr) << "a janela principal não abriu";
  const HWND dialogo = AbreDialogo(processo, principal, L'c', L"Configurar Campos");
  ASSERT_NE(dialogo, nullptr) << "a configuração não abriu";
  const HWND horario = Controle(dialogo, L"Edit", L"__:__:__");
  ASSERT_NE(horario, nullptr);
  EXPECT_FALSE(::IsWindowEnabled(horario)) << "sem automático não há horário a digitar";

  Clica(CaixaDe(dialogo, L"Gerar Aplicativo Automaticamente"));
  ASSERT_TRUE(EsperaAte([&] { return ::IsWindowEnabled(horario) != FALSE; }));
  EXPECT_TRUE(EsperaAte([&] { return Foco(dialogo) == horario; }))
      << "marcado o automático, o foco vai para o horário";
  Digita(horario, L"1a2:3");
  EXPECT_TRUE(EsperaAte([&] { return TextoDe(horario) == L"12:3_:__"; })) << Utf8(TextoDe(horario));

  Clica(Controle(dialogo, kBotao, L"Confirma"));
  const CaixaMensagem recusa = EsperaCaixa(processo.Id());
  ASSERT_NE(recusa.janela, nullptr) << "o horário incompleto não foi recusado";
  EXPECT_NE(recusa.texto.find(L"Preencha o campo Horario"), std::wstring::npos)
      << Utf8(recusa.texto);
  ASSERT_TRUE(RespondeOk(recusa));
  EXPECT_TRUE(::IsWindowVisible(dialogo)) << "recusado, o diálogo fica aberto";
  EXPECT_EQ(LeArquivoInteiro(Configuracao()), antes);

  // O foco volta ao horário, com o cursor onde estava: o resto da hora continua dali.
  ASSERT_TRUE(EsperaAte([&] { return Foco(dialogo) == horario; }));
  Digita(horario, L"0:15");
  EXPECT_TRUE(EsperaAte([&] { return TextoDe(horario) == L"12:30:15"; })) << Utf8(TextoDe(horario));
  Clica(Controle(dialogo, kBotao, L"Confirma"));
  EXPECT_TRUE(EsperaSumir(dialogo));
  const std::string depois = LeArquivoInteiro(Configuracao());
  EXPECT_NE(depois.find("GerarAutomaticamente=1\r\nHorarioAutomatico=12:30:15\r\n"),
            std::string::npos)
      << depois;
  const std::vector<std::wstring> status =
      EsperaNaLinhaDeStatus(principal, L"Autom\u00e1tico \u00e0s 12:30:15");
  EXPECT_NE(std::find(status.begin(), status.end(), L"Autom\u00e1tico \u00e0s 12:30:15"),
            status.end());

  Encerra(principal, processo);
}

// A escolha dos campos adicionais muda de ordem pelas setas, o "Confirma" a grava, e o próximo
// "Gera Arquivo" leva as colunas, como a linha de comando com o mesmo Converte.ini.
TEST_F(JanelaWin32Teste, CamposAdicionaisMudamDeOrdemEALinhaGanhaAsColunas) {
  const ExecucaoQuiramo sem_campos = ExecutaQuiramo(Conv(), {"-d" + opcoes_.mmdd, "-CONFIG"});
  ASSERT_EQ(sem_campos.codigo, 0) << sem_campos.erro;
  const std::string sem_colunas = LeArquivoInteiro(Convertido());
  fs::remove(Convertido());

  std::string pela_janela;
  {
    ProcessoJanela processo(ProgramaJanela(), Conv());
    const HWND principal = AbrePrincipal(processo);
    ASSERT_NE(principal, nullptr) << "a janela principal não abriu";
    const HWND dialogo = AbreDialogo(processo, principal, L'a', L"Configure os campos adicionais");
    ASSERT_NE(dialogo, nullptr) << "os campos adicionais não abriram";
    HWND disponiveis = nullptr;
    HWND escolhidos = nullptr;
    for (HWND lista : Controles(dialogo, L"ListBox")) {
      (LinhasDaLista(lista).empty() ? escolhidos : disponiveis) = lista;
    }
    ASSERT_NE(disponiveis, nullptr);
    ASSERT_NE(escolhidos, nullptr);
    EXPECT_EQ(LinhasDaLista(disponiveis).front(), L"Doc Cancel");

    const HWND seleciona = Controle(dialogo, kBotao, L">");
    Tecla(disponiveis, VK_HOME);
    Clica(seleciona);
    Tecla(disponiveis, VK_DOWN);
    Clica(seleciona);
    Clica(seleciona);  // o mesmo campo uma segunda vez não se repete
    const std::vector<std::wstring> na_ordem{L"Doc Cancel", L"Valor Saque"};
    EXPECT_TRUE(EsperaAte([&] { return LinhasDaLista(escolhidos) == na_ordem; }));
    // Sem campo marcado, a seta para cima leva o primeiro para o fim.
    Clica(Controle(dialogo, kBotao, L"Sobe o campo"));
    const std::vector<std::wstring> trocados{L"Valor Saque", L"Doc Cancel"};
    EXPECT_TRUE(EsperaAte([&] { return LinhasDaLista(escolhidos) == trocados; }));
    Clica(Controle(dialogo, kBotao, L"Confirma"));
    ASSERT_TRUE(EsperaSumir(dialogo)) << "\"Confirma\" não fechou os campos adicionais";
    EXPECT_NE(LeArquivoInteiro(Converte())
                  .find("[DadosAdicionais]\r\nValor Saque=1\r\n"
                        "Doc Cancel=2\r\n"),
              std::string::npos)
        << LeArquivoInteiro(Converte());

    EXPECT_NE(GeraArquivo(processo, principal).find(L"gerado com sucesso."), std::wstring::npos);

    // Aberto de novo, o diálogo mostra o arquivo; o Esc o fecha sem gravar.
    const HWND de_novo = AbreDialogo(processo, principal, L'a', L"Configure os campos adicionais");
    ASSERT_NE(de_novo, nullptr);
    bool mostra_o_arquivo = false;
    for (HWND lista : Controles(de_novo, L"ListBox")) {
      mostra_o_arquivo = mostra_o_arquivo || LinhasDaLista(lista) == trocados;
    }
    EXPECT_TRUE(mostra_o_arquivo);
    TeclaEsc(de_novo);
    EXPECT_TRUE(EsperaSumir(de_novo)) << "o Esc não fechou os campos adicionais";
    Encerra(principal, processo);
    pela_janela = LeArquivoInteiro(Convertido());
  }
  ASSERT_FALSE(pela_janela.empty());
  EXPECT_NE(pela_janela, sem_colunas);
  fs::remove(Convertido());

  const ExecucaoQuiramo linha = ExecutaQuiramo(Conv(), {"-d" + opcoes_.mmdd, "-CONFIG"});
  ASSERT_EQ(linha.codigo, 0) << linha.erro;
  EXPECT_EQ(LeArquivoInteiro(Convertido()), pela_janela);
}

// O seletor abre na pasta atual do programa; pelo teclado (Tab até as pastas, a seta e o Enter)
// abre a pasta de cima, e o "Ok" a devolve ao campo da pasta de saída da configuração.
TEST_F(JanelaWin32Teste, SeletorDePastasDevolveAPastaAbertaAConfiguracao) {
  const std::string antes = LeArquivoInteiro(Configuracao());
  ProcessoJanela processo(ProgramaJanela(), Conv());
  const HWND principal = AbrePrincipal(processo);
  ASSERT_NE(principal, nullptr) << "a janela principal não abriu";
  const HWND configuracao = AbreDialogo(processo, principal, L'c', L"Configurar Campos");
  ASSERT_NE(configuracao, nullptr) << "a configuração não abriu";
  const HWND pastas = AbreSeletorDePastas(processo, configuracao);
  ASSERT_NE(pastas, nullptr) << "o seletor de pastas não abriu";
  const std::vector<HWND> listas = Controles(pastas, L"ListBox");
  ASSERT_EQ(listas.size(), 1u);
  const HWND diret = listas.front();
  std::vector<std::wstring> linhas = LinhasDaLista(diret);
  ASSERT_GE(linhas.size(), 2u);
  EXPECT_EQ(linhas.back(), std::wstring(2 * (linhas.size() - 1), L' ') + L"conv")
      << "a pasta aberta é a última do caminho, um nível mais para dentro a cada pasta";

  // O foco chega ao seletor quando ele fica ativo, pouco depois de aparecer.
  ASSERT_TRUE(EsperaAte([&] { return ::IsChild(pastas, Foco(pastas)) != FALSE; }));
  Tecla(Foco(pastas), VK_TAB);
  ASSERT_TRUE(EsperaAte([&] { return Foco(pastas) == diret; })) << "o Tab não chegou às pastas";
  Tecla(diret, VK_UP);
  Tecla(diret, VK_RETURN);
  // Aberta a pasta da instalação, as pastas dela aparecem embaixo, um nível para dentro dela.
  const std::wstring recuo(2 * (linhas.size() - 1), L' ');
  EXPECT_TRUE(EsperaAte([&] {
    linhas = LinhasDaLista(diret);
    return std::find(linhas.begin(), linhas.end(), recuo + L"config") != linhas.end() &&
           std::find(linhas.begin(), linhas.end(), recuo + L"lst") != linhas.end();
  })) << "o Enter não abriu a pasta de cima";
  Clica(Controle(pastas, kBotao, L"Ok"));
  ASSERT_TRUE(EsperaSumir(pastas));

  HWND campo = nullptr;
  EsperaAte([&] {
    for (HWND edit : Controles(configuracao, L"Edit")) {
      if (IguaisSemCaixa(TextoDe(edit), Largo(raiz_.Caminho()))) campo = edit;
    }
    return campo != nullptr;
  });
  EXPECT_NE(campo, nullptr) << "a pasta escolhida não chegou à configuração";
  Clica(Controle(configuracao, kBotao, L"Encerra"));
  EXPECT_TRUE(EsperaSumir(configuracao));
  EXPECT_EQ(LeArquivoInteiro(Configuracao()), antes) << "nada é gravado antes do \"Confirma\"";
  Encerra(principal, processo);
}

}  // namespace
}  // namespace quiramo::teste
