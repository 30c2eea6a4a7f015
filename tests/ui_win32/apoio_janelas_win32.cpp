/*
 * Builds the steps that the window tests share: it writes a sample installation, starts from the
 * captions and titles the program shows, and drives its windows through the functions of
 * automacao.h. A test constructs the fixture first, so that the installation exists before the
 * process starts, then opens the main window and passes its handle to the later steps. Clicks and
 * menu keys are posted, so each step that opens a window then polls for it.
 */
#include "apoio_janelas_win32.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/relogio.h"
#include "platform/texto_cp1252.h"

namespace quiramo::teste {

std::wstring Largo(const std::string& texto) {
  return Cp1252ParaLargo(texto);
}

std::wstring ProgramaJanela() {
  // An unset variable throws here, because no window test can run without the program's path.
  const char* console = std::getenv("QUIRAMO_EXECUTAVEL");
  if (console == nullptr) throw std::runtime_error("QUIRAMO_EXECUTAVEL não definido");
  return Largo(std::filesystem::path(console).replace_extension(".exe").string());
}

std::wstring TituloPrincipal() {
  // The title is compared exactly when the window is searched, so both spaces count.
  return L"Quiramo  " + Largo(QUIRAMO_VERSAO_PROJETO);
}

HWND BotaoDoTipo(HWND janela, const std::wstring& legenda, LONG_PTR tipo) {
  for (HWND botao : Controles(janela, kBotao, &legenda)) {
    // Push buttons, radios and group boxes share the class "Button", so only the style type tells
    // apart two that carry the same caption.
    if (TipoDeBotao(botao) == tipo) return botao;
  }
  return nullptr;
}

HWND Radio(HWND janela, const std::wstring& legenda) {
  return BotaoDoTipo(janela, legenda, BS_AUTORADIOBUTTON);
}

HWND Grupo(HWND janela, const std::wstring& legenda) {
  return BotaoDoTipo(janela, legenda, BS_GROUPBOX);
}

std::string Mmdd(const Data& dia) {
  // Four digits and the terminator fit in the eight bytes: 7 March gives "0307".
  char mmdd[8];
  std::snprintf(mmdd, sizeof mmdd, "%02d%02d", dia.mes, dia.dia);
  return mmdd;
}

JanelaWin32Teste::JanelaWin32Teste() {
  // Convertido() builds its file name from this same value, so the installation and the expected
  // output agree on the day.
  opcoes_.mmdd = Mmdd(RelogioSistema().Hoje());
  opcoes_.grava_extensoes = true;
  CriaInstalacaoExemplo(raiz_.Caminho(), opcoes_);
}

HWND JanelaWin32Teste::AbrePrincipal(ProcessoJanela& processo) {
  return EsperaJanela(processo.Id(), L"Quiramo.TF_convlote", TituloPrincipal());
}

void JanelaWin32Teste::Encerra(HWND principal, ProcessoJanela& processo) {
  const HWND encerra = Controle(principal, kBotao, L"Encerra");
  // A missing button leaves the function here, without waiting for an exit that nobody asked for.
  ASSERT_NE(encerra, nullptr);
  Clica(encerra);
  EXPECT_EQ(processo.EsperaFim(), 0);
}

HWND JanelaWin32Teste::AbreDialogo(ProcessoJanela& processo, HWND principal, wchar_t letra,
                                   const std::wstring& titulo) {
  TeclaDeMenu(principal, letra);
  return EsperaJanela(processo.Id(), kDialogo, titulo);
}

HWND JanelaWin32Teste::AbreSeletorDePastas(ProcessoJanela& processo, HWND configuracao) {
  Clica(Controle(configuracao, kBotao, L"..."));
  HWND pastas = nullptr;
  EsperaAte([&] {
    // The empty title matches any dialog, including the configuration one still open, so the
    // handle and the "Cancelar" button decide. The zero limit makes one lookup per round and
    // leaves the total wait to EsperaAte.
    const HWND achada = EsperaJanela(processo.Id(), kDialogo, L"", 0);
    if (achada != nullptr && achada != configuracao && Controle(achada, kBotao, L"Cancelar")) {
      pastas = achada;
    }
    return pastas != nullptr;
  });
  return pastas;
}

std::wstring JanelaWin32Teste::GeraArquivo(ProcessoJanela& processo, HWND principal) {
  Clica(Controle(principal, kBotao, L"Gera Arquivo"));
  const CaixaMensagem caixa = EsperaCaixa(processo.Id());
  if (caixa.janela == nullptr) {
    ADD_FAILURE() << "a caixa do pedido não apareceu";
    return {};
  }
  EXPECT_TRUE(RespondeOk(caixa));
  return caixa.texto;
}

std::vector<std::wstring> JanelaWin32Teste::EsperaNaLinhaDeStatus(HWND principal,
                                                                  const std::wstring& texto) {
  const std::vector<HWND> linhas = Controles(principal, L"msctls_statusbar32");
  // The bar itself is looked up once, without waiting; only its text is polled.
  if (linhas.size() != 1) return {};
  std::vector<std::wstring> partes;
  EsperaAte([&] {
    partes = PartesDaLinhaDeStatus(linhas.front());
    for (const std::wstring& parte : partes) {
      if (parte == texto) return true;
    }
    return false;
  });
  // On a timeout these are the parts of the last reading, so a failed comparison can show what the
  // bar held.
  return partes;
}

}  // namespace quiramo::teste
