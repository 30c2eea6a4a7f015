// A geração automática do quiramo.exe atrás de uma caixa ou de um diálogo aberto, dirigida de
// fora: com o horário alguns segundos adiante e o usuário lendo uma caixa ou o histórico quando
// ele chega, o relógio da janela continua tocando e o rastro diz que a geração espera e por quê;
// nada converte por baixo do que está aberto; fechado, a geração roda logo, e o rastro e o
// histórico dizem que ela atrasou e por quê. O rastro aparece inteiro, quebrado em linhas.

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../app/apoio_app.h"
#include "apoio_janelas_win32.h"
#include "automacao.h"
#include "support/instalacao.h"

namespace quiramo::teste {
namespace {

namespace fs = std::filesystem;

// O rastro (lbl_geracao_automatica) fica na largura do medidor, em Arial 8.
constexpr int kPontosDoRastro = 8;
// Quantos segundos adiante fica o horário em cada tentativa: a janela abre e o usuário abre a
// caixa ou o diálogo antes dele; numa máquina carregada a primeira folga pode não bastar.
constexpr std::array<int, 3> kFolgas{4, 8, 16};

int SegundoDoDia() {
  SYSTEMTIME agora;
  ::GetLocalTime(&agora);
  return agora.wHour * 3600 + agora.wMinute * 60 + agora.wSecond;
}

std::string Horario(int segundo_do_dia) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", segundo_do_dia / 3600,
                segundo_do_dia / 60 % 60, segundo_do_dia % 60);
  return texto;
}

// O que fica aberto no horário: como abrir, o que a janela diz que estava aberto, e como fechar.
struct Aberto {
  const char* nome;
  // Abre e devolve a janela aberta (a caixa ou o diálogo), nullptr quando não abriu.
  std::function<HWND(ProcessoJanela&, HWND)> abre;
  const wchar_t* motivo;
  std::function<void(HWND)> fecha;
};

void PrintTo(const Aberto& aberto, std::ostream* saida) {
  *saida << aberto.nome;
}

class GeracaoAtrasadaWin32Teste : public JanelaWin32Teste,
                                  public ::testing::WithParamInterface<Aberto> {
 protected:
  void GravaAutomatico(const std::string& horario) {
    std::ofstream(Configuracao(), std::ios::binary | std::ios::trunc)
        << "[Configuracao]\r\nPathArqDestino=" << Raiz()
        << "lst\r\nIncluirSeparadores=1\r\nEmpresa=\r\nGerarAutomaticamente=1\r\n"
           "HorarioAutomatico="
        << horario << "\r\n";
  }
};

TEST_P(GeracaoAtrasadaWin32Teste, RodaQuandoFechaEDizPorQueAtrasou) {
  const Aberto& aberto = GetParam();
  PastaTemporaria historico;
  std::unique_ptr<ProcessoJanela> processo;
  HWND principal = nullptr;
  HWND janela = nullptr;
  std::string horario;
  for (const int folga : kFolgas) {
    const int segundo = SegundoDoDia() + folga;
    if (segundo >= 24 * 3600) GTEST_SKIP() << "o horário passaria da meia-noite";
    horario = Horario(segundo);
    GravaAutomatico(horario);
    processo = std::make_unique<ProcessoJanela>(ProgramaJanela(), Conv(), historico.Caminho());
    principal = AbrePrincipal(*processo);
    ASSERT_NE(principal, nullptr) << "a janela principal não abriu";
    janela = aberto.abre(*processo, principal);
    ASSERT_NE(janela, nullptr) << aberto.nome << " não abriu";
    // Aberto antes do horário: está aberto quando ele chega.
    if (SegundoDoDia() < segundo) break;
    aberto.fecha(janela);
    ASSERT_TRUE(EsperaSumir(janela));
    Encerra(principal, *processo);
    janela = nullptr;
  }
  ASSERT_NE(janela, nullptr) << "a janela não abriu antes do horário em nenhuma tentativa";

  // No horário, o rastro diz que a geração espera, por quê, e desde quando, sem converter.
  const std::wstring motivo = std::wstring(aberto.motivo) + L" \u00e0s " + Largo(horario);
  const HWND rastro = EsperaControleComTexto(principal, L"Static", L"Autom\u00e1tico de ",
                                             L"aguardando: " + motivo);
  ASSERT_NE(rastro, nullptr) << "o rastro não disse que a geração espera";
  EXPECT_FALSE(fs::exists(Convertido())) << "converteu por baixo do que estava aberto";

  // Inteiro, quebrado em linhas que cabem todas no rastro, acima da linha de status.
  const std::wstring aguardando = TextoDe(rastro);
  RECT area;
  ::GetWindowRect(rastro, &area);
  const int necessaria =
      AlturaDoTextoQuebrado(rastro, aguardando, area.right - area.left, kPontosDoRastro);
  EXPECT_GT(necessaria,
            AlturaDoTextoQuebrado(rastro, L"A", area.right - area.left, kPontosDoRastro))
      << "o texto cabia numa linha: " << Utf8(aguardando);
  EXPECT_GE(area.bottom - area.top, necessaria) << Utf8(aguardando);
  const std::vector<HWND> status = Controles(principal, L"msctls_statusbar32");
  ASSERT_EQ(status.size(), 1u);
  RECT linha_status;
  ::GetWindowRect(status.front(), &linha_status);
  EXPECT_LE(area.bottom, linha_status.top) << "o rastro fica por baixo da linha de status";

  // Fechado, a geração roda no toque seguinte e o rastro diz o atraso.
  aberto.fecha(janela);
  ASSERT_TRUE(EsperaSumir(janela));
  const HWND rodou = EsperaControleComTexto(
      principal, L"Static", L"\u00daltimo autom\u00e1tico ",
      L"(atrasado: " + motivo + L"): log_" + Largo(opcoes_.mmdd) + L".txt, ");
  EXPECT_NE(rodou, nullptr) << "a geração não rodou depois de fechar, ou não disse o atraso";
  EXPECT_FALSE(LeArquivoInteiro(Convertido()).empty());
  Encerra(principal, *processo);
  // O histórico guarda a conversão do relógio com o mesmo porquê.
  const std::string registrado = LeArquivoInteiro(historico.Caminho() + "\\historico.log");
  EXPECT_NE(registrado.find(Utf8(L"\trel\u00f3gio\t" + motivo + L"\t")), std::string::npos)
      << registrado;
}

INSTANTIATE_TEST_SUITE_P(
    Abertos, GeracaoAtrasadaWin32Teste,
    ::testing::Values(
        // "Gera Arquivo" com o automático ligado responde com uma caixa, que o usuário não fecha.
        Aberto{"caixa",
               [](ProcessoJanela& processo, HWND principal) {
                 Clica(Controle(principal, kBotao, L"Gera Arquivo"));
                 return EsperaCaixa(processo.Id()).janela;
               },
               L"uma caixa estava aberta",
               [](HWND caixa) {
                 RespondeOk(CaixaMensagem{caixa, {}});
               }},
        Aberto{"historico",
               [](ProcessoJanela& processo, HWND principal) {
                 TeclaDeMenu(principal, L'h');
                 return EsperaJanela(processo.Id(), kDialogo, L"Hist\u00f3rico");
               },
               L"a janela Hist\u00f3rico estava aberta", [](HWND dialogo) { TeclaEsc(dialogo); }}),
    [](const auto& caso) { return std::string(caso.param.nome); });

}  // namespace
}  // namespace quiramo::teste
