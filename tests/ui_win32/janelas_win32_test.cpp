// As janelas do quiramo.exe dirigidas de fora, como um técnico e um leitor de tela as usam: a
// janela principal aberta da pasta conv de uma instalação, os controles achados pelo texto,
// "Gera Arquivo" convertendo o dia como a linha de comando e a data escolhida no seletor, o foco
// na data depois do resultado, o histórico das conversões da janela, os diálogos abertos pelo
// menu e fechados pelo Esc e pelo "Encerra", e "Encerra" terminando o programa com 0.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../app/apoio_app.h"
#include "apoio_janelas_win32.h"
#include "automacao.h"
#include "platform/relogio.h"
#include "support/instalacao.h"

namespace quiramo::teste {
namespace {

namespace fs = std::filesystem;

TEST_F(JanelaWin32Teste, AbreDaPastaConvComOsControlesAchadosPeloTexto) {
  ProcessoJanela processo(ProgramaJanela(), Conv());
  const HWND principal = AbrePrincipal(processo);
  ASSERT_NE(principal, nullptr) << "a janela principal não abriu";

  // Cada controle que o usuário clica é um controle do sistema cuja legenda é o seu texto: os
  // painéis são botões, desenhados pelo programa.
  for (const wchar_t* legenda : {L"Gera Arquivo", L"Encerra"}) {
    const HWND painel = Controle(principal, kBotao, legenda);
    ASSERT_NE(painel, nullptr) << Utf8(legenda);
    EXPECT_EQ(TipoDeBotao(painel), BS_OWNERDRAW) << Utf8(legenda);
  }
  const HWND dia = Radio(principal, L"Por Dia");
  const HWND periodo = Radio(principal, L"Por Per\u00edodo");
  ASSERT_NE(dia, nullptr);
  ASSERT_NE(periodo, nullptr);
  EXPECT_EQ(Controles(principal, L"msctls_progress32").size(), 1u);

  // A janela abre no dia; "Por Período" troca o seletor do dia pelos dois do período, e o grupo
  // das datas diz qual é a escolha.
  const std::vector<HWND> seletores = Controles(principal, L"SysDateTimePick32");
  ASSERT_EQ(seletores.size(), 3u);
  EXPECT_EQ(::SendMessageW(dia, BM_GETCHECK, 0, 0), BST_CHECKED);
  // O dia de hoje, como o seletor o mostra: "dd/MM/yyyy".
  const Data hoje = RelogioSistema().Hoje();
  char esperado[16];
  std::snprintf(esperado, sizeof esperado, "%02d/%02d/%04d", hoje.dia, hoje.mes, hoje.ano);
  EXPECT_EQ(Utf8(TextoDe(seletores[0])), esperado);
  EXPECT_TRUE(::IsWindowVisible(seletores[0]));
  EXPECT_FALSE(::IsWindowVisible(seletores[1]));
  EXPECT_FALSE(::IsWindowVisible(seletores[2]));
  EXPECT_NE(Grupo(principal, L"Por Dia"), nullptr);
  Clica(periodo);
  EsperaAte([&] { return Grupo(principal, L"Por Per\u00edodo") != nullptr; }, 10000);
  EXPECT_NE(Grupo(principal, L"Por Per\u00edodo"), nullptr);
  EXPECT_FALSE(::IsWindowVisible(seletores[0]));
  EXPECT_TRUE(::IsWindowVisible(seletores[1]));
  EXPECT_TRUE(::IsWindowVisible(seletores[2]));

  Encerra(principal, processo);
}

TEST_F(JanelaWin32Teste, EncerraDoMenuPeloTecladoTerminaComZero) {
  ProcessoJanela processo(ProgramaJanela(), Conv());
  const HWND principal = AbrePrincipal(processo);
  ASSERT_NE(principal, nullptr) << "a janela principal não abriu";
  TeclaDeMenu(principal, L'e');
  EXPECT_EQ(processo.EsperaFim(), 0);
}

TEST_F(JanelaWin32Teste, GeraArquivoConverteODiaComoALinhaDeComando) {
  std::string pela_janela;
  PastaTemporaria historico;
  {
    ProcessoJanela processo(ProgramaJanela(), Conv(), historico.Caminho());
    const HWND principal = AbrePrincipal(processo);
    ASSERT_NE(principal, nullptr) << "a janela principal não abriu";
    const std::wstring resultado = GeraArquivo(processo, principal);
    EXPECT_NE(resultado.find(L"gerado com sucesso."), std::wstring::npos) << Utf8(resultado);
    EXPECT_NE(resultado.find(L"log_" + Largo(opcoes_.mmdd) + L".txt]"), std::wstring::npos)
        << Utf8(resultado);
    // Respondida a caixa, a janela segue aberta e pronta para outro pedido.
    EXPECT_TRUE(::IsWindowVisible(principal));
    Encerra(principal, processo);
    pela_janela = LeArquivoInteiro(Convertido());
  }
  ASSERT_FALSE(pela_janela.empty());
  fs::remove(Convertido());
  // A conversão da janela fica no histórico, como as da linha de comando.
  const std::string registrado = LeArquivoInteiro(historico.Caminho() + "\\historico.log");
  EXPECT_NE(registrado.find("\tjanela\t"), std::string::npos) << registrado;
  const auto linhas = std::count(pela_janela.begin(), pela_janela.end(), '\n');
  EXPECT_NE(registrado.find("log_" + opcoes_.mmdd + ".txt\t" + std::to_string(linhas) + "\t0\t"),
            std::string::npos)
      << registrado;

  const ExecucaoQuiramo linha = ExecutaQuiramo(Conv(), {"-d" + opcoes_.mmdd, "-CONFIG"});
  ASSERT_TRUE(linha.terminou);
  ASSERT_EQ(linha.codigo, 0) << linha.erro;
  EXPECT_EQ(LeArquivoInteiro(Convertido()), pela_janela);
}

// Pelo teclado, como o técnico converte: o Tab até "Gera Arquivo", o Enter converte, o Enter fecha
// a caixa do resultado, e o foco está na data, onde um Enter a mais não converte de novo.
TEST_F(JanelaWin32Teste, EnterQueFechaOResultadoDeixaOFocoNaData) {
  ProcessoJanela processo(ProgramaJanela(), Conv());
  const HWND principal = AbrePrincipal(processo);
  ASSERT_NE(principal, nullptr) << "a janela principal não abriu";
  const HWND ok = Controle(principal, kBotao, L"Gera Arquivo");
  ASSERT_NE(ok, nullptr);
  for (int i = 0; i < 8 && Foco(principal) != ok; ++i) {
    const HWND antes = Foco(principal);
    Tecla(antes != nullptr ? antes : principal, VK_TAB);
    EsperaAte([&] { return Foco(principal) != antes; }, 5000);
  }
  ASSERT_EQ(Foco(principal), ok) << "o Tab não chegou a \"Gera Arquivo\"";
  Tecla(ok, VK_RETURN);
  const CaixaMensagem caixa = EsperaCaixa(processo.Id());
  ASSERT_NE(caixa.janela, nullptr) << "o Enter não converteu";
  EXPECT_NE(caixa.texto.find(L"gerado com sucesso."), std::wstring::npos) << Utf8(caixa.texto);
  ASSERT_TRUE(EsperaAte([&] { return ::IsChild(caixa.janela, Foco(caixa.janela)) != FALSE; }));
  Tecla(Foco(caixa.janela), VK_RETURN);
  ASSERT_TRUE(EsperaSumir(caixa.janela)) << "o Enter não fechou a caixa";

  const HWND dia = Controles(principal, L"SysDateTimePick32").front();
  EXPECT_TRUE(EsperaAte([&] { return Foco(principal) == dia; }))
      << "o foco ficou em " << Utf8(ClasseDe(Foco(principal))) << " "
      << Utf8(TextoDe(Foco(principal)));
  Encerra(principal, processo);
}

// A data escolhida no seletor, pelo teclado como o usuário a escolhe (o clique no seletor, as
// setas até o campo e a seta para baixo), é a que "Gera Arquivo" converte: no dia, o dia
// anterior ao de hoje no mesmo mês, onde não há log; no período, um último dia um ano antes do
// primeiro, que é recusado. A caixa do período seguinte mostra também que o dia sem log não
// deixou outra caixa para depois.
TEST_F(JanelaWin32Teste, GeraArquivoConverteADataEscolhidaNoSeletor) {
  ProcessoJanela processo(ProgramaJanela(), Conv());
  const HWND principal = AbrePrincipal(processo);
  ASSERT_NE(principal, nullptr) << "a janela principal não abriu";
  const std::vector<HWND> seletores = Controles(principal, L"SysDateTimePick32");
  ASSERT_EQ(seletores.size(), 3u);
  const auto baixa_campo = [](HWND seletor, int campos_para_a_esquerda) {
    const std::wstring antes = TextoDe(seletor);
    ClicaNoAnoDoSeletor(seletor);
    for (int i = 0; i < campos_para_a_esquerda; ++i) Tecla(seletor, VK_LEFT);
    Tecla(seletor, VK_DOWN);
    EXPECT_TRUE(EsperaAte([&] { return TextoDe(seletor) != antes; })) << Utf8(antes);
  };
  baixa_campo(seletores[0], 2);  // do ano ao dia
  // Uma caixa só, que diz onde os logs do dia foram procurados, sem parecer falha de gravação.
  const std::wstring sem_log = GeraArquivo(processo, principal);
  EXPECT_EQ(sem_log.find(L"N\u00e3o existe a data selecionada. Nenhum log [log_"), 0u)
      << Utf8(sem_log);
  EXPECT_NE(sem_log.find(L"[" + Largo(Raiz()) + L"log]"), std::wstring::npos) << Utf8(sem_log);
  EXPECT_EQ(sem_log.find(L"N\u00e3o foi poss\u00edvel gerar"), std::wstring::npos) << Utf8(sem_log);

  Clica(Radio(principal, L"Por Per\u00edodo"));
  ASSERT_TRUE(EsperaAte([&] { return ::IsWindowVisible(seletores[2]) != FALSE; }));
  baixa_campo(seletores[2], 0);
  EXPECT_EQ(GeraArquivo(processo, principal),
            L"Intervalo Inv\u00e1lido. Data Inicial maior do que a Data Final");
  Encerra(principal, processo);
}

// A janela não tem saída de erro: um histórico que não pode ser gravado (aqui, uma pasta dentro
// da instalação, que a conversão só lê) fica dito na linha de status, sem caixa nenhuma que pare a
// janela, e o arquivo convertido sai como sempre.
TEST_F(JanelaWin32Teste, HistoricoQueNaoGravaFicaNaLinhaDeStatus) {
  ProcessoJanela processo(ProgramaJanela(), Conv(), Conv() + "\\historico");
  const HWND principal = AbrePrincipal(processo);
  ASSERT_NE(principal, nullptr) << "a janela principal não abriu";
  const std::wstring resultado = GeraArquivo(processo, principal);
  EXPECT_NE(resultado.find(L"gerado com sucesso."), std::wstring::npos) << Utf8(resultado);

  const std::vector<std::wstring> partes =
      EsperaNaLinhaDeStatus(principal, L"Hist\u00f3rico n\u00e3o gravado");
  EXPECT_NE(std::find(partes.begin(), partes.end(), L"Hist\u00f3rico n\u00e3o gravado"),
            partes.end());
  // Nenhuma outra caixa ficou sobre a janela.
  EXPECT_TRUE(::IsWindowEnabled(principal));
  EXPECT_FALSE(fs::exists(Conv() + "\\historico"));
  EXPECT_FALSE(LeArquivoInteiro(Convertido()).empty());
  Encerra(principal, processo);
}

TEST_F(JanelaWin32Teste, DialogosAbremPeloMenuEFechamPeloEscEPeloEncerra) {
  ProcessoJanela processo(ProgramaJanela(), Conv());
  const HWND principal = AbrePrincipal(processo);
  ASSERT_NE(principal, nullptr) << "a janela principal não abriu";

  TeclaDeMenu(principal, L'c');
  const HWND configuracao = EsperaJanela(processo.Id(), kDialogo, L"Configurar Campos");
  ASSERT_NE(configuracao, nullptr) << "a configuração não abriu";
  for (const wchar_t* legenda :
       {L"Confirma", L"Encerra", L"...", L"Rede Especifica Stone ",
        L"Colocar Separadores no Arq. de Saida", L"Gerar Aplicativo Automaticamente",
        L"Data &Local", L"Data &Rede", L"Selecione a Data"}) {
    EXPECT_NE(Controle(configuracao, kBotao, legenda), nullptr) << Utf8(legenda);
  }
  // Aberto o diálogo, a janela principal espera por ele.
  EXPECT_FALSE(::IsWindowEnabled(principal));
  TeclaEsc(configuracao);
  EXPECT_TRUE(EsperaSumir(configuracao)) << "o Esc não fechou a configuração";
  EXPECT_TRUE(::IsWindowEnabled(principal));

  // "Adicionar Campos" não tem letra marcada: a primeira letra do item faz o papel dela.
  TeclaDeMenu(principal, L'a');
  const HWND campos = EsperaJanela(processo.Id(), kDialogo, L"Configure os campos adicionais");
  ASSERT_NE(campos, nullptr) << "os campos adicionais não abriram";
  const std::vector<HWND> listas = Controles(campos, L"ListBox");
  ASSERT_EQ(listas.size(), 2u);
  EXPECT_EQ(::SendMessageW(listas[0], LB_GETCOUNT, 0, 0), 6) << "os seis campos disponíveis";
  const HWND encerra = Controle(campos, kBotao, L"Encerra");
  ASSERT_NE(encerra, nullptr);
  EXPECT_NE(Controle(campos, kBotao, L"Confirma"), nullptr);
  Clica(encerra);
  EXPECT_TRUE(EsperaSumir(campos)) << "\"Encerra\" não fechou os campos adicionais";

  // O seletor de pastas abre pelo "..." da configuração e fecha pelo Esc.
  TeclaDeMenu(principal, L'c');
  const HWND de_novo = EsperaJanela(processo.Id(), kDialogo, L"Configurar Campos");
  ASSERT_NE(de_novo, nullptr);
  const HWND pastas = AbreSeletorDePastas(processo, de_novo);
  ASSERT_NE(pastas, nullptr) << "o seletor de pastas não abriu";
  EXPECT_NE(Controle(pastas, kBotao, L"Ok"), nullptr);
  EXPECT_EQ(Controles(pastas, L"ComboBox").size(), 1u);
  TeclaEsc(pastas);
  EXPECT_TRUE(EsperaSumir(pastas));
  Clica(Controle(de_novo, kBotao, L"Encerra"));
  EXPECT_TRUE(EsperaSumir(de_novo));

  Encerra(principal, processo);
}

}  // namespace
}  // namespace quiramo::teste
