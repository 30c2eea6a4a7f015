// As fotos das cinco janelas do Windows para o README, tiradas pelo Wine: abre o quiramo.exe
// sobre uma instalação de exemplo, abre cada diálogo como o usuário (pelas teclas do menu e pelo
// "..."), copia da tela o retângulo de cada janela para um BMP e fecha tudo. Não é um teste; roda
// à mão numa área de trabalho virtual do Wine, que desenha as bordas e os títulos (README,
// "Janelas no Windows"):
//
//   wine explorer /desktop=capturas,1024x768 build-mingw/tests/ui_win32/capturas_janelas_win32.exe
//   PASTA

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "automacao.h"
#include "platform/relogio.h"
#include "support/gerador.h"
#include "support/pasta_temporaria.h"

namespace {

using namespace quiramo::teste;

const std::wstring kDialogo = L"#32770";

// O retângulo da janela na tela, com a borda e o título, num BMP de 24 bits.
bool Captura(HWND janela, const std::string& arquivo) {
  ::RedrawWindow(janela, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ::Sleep(300);  // a outra janela se pinta no processo dela
  RECT r;
  ::GetWindowRect(janela, &r);
  const int largura = r.right - r.left;
  const int altura = r.bottom - r.top;
  const HDC tela = ::GetDC(nullptr);
  const HDC memoria = ::CreateCompatibleDC(tela);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = largura;
  info.bmiHeader.biHeight = altura;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* pixels = nullptr;
  const HBITMAP figura = ::CreateDIBSection(tela, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  const HGDIOBJ anterior = ::SelectObject(memoria, figura);
  ::BitBlt(memoria, 0, 0, largura, altura, tela, r.left, r.top, SRCCOPY);
  ::SelectObject(memoria, anterior);
  const std::size_t linha = (static_cast<std::size_t>(largura) * 3 + 3) & ~std::size_t{3};
  const std::size_t bytes = linha * static_cast<std::size_t>(altura);
  BITMAPFILEHEADER cabecalho{};
  cabecalho.bfType = 0x4D42;
  cabecalho.bfOffBits = sizeof cabecalho + sizeof info.bmiHeader;
  cabecalho.bfSize = static_cast<DWORD>(cabecalho.bfOffBits + bytes);
  std::ofstream saida(arquivo, std::ios::binary);
  saida.write(reinterpret_cast<const char*>(&cabecalho), sizeof cabecalho);
  saida.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
  saida.write(static_cast<const char*>(pixels), static_cast<std::streamsize>(bytes));
  ::DeleteObject(figura);
  ::DeleteDC(memoria);
  ::ReleaseDC(nullptr, tela);
  return static_cast<bool>(saida);
}

int Falha(const char* motivo) {
  std::fprintf(stderr, "capturas_janelas_win32: %s\n", motivo);
  return 1;
}

void GravaTexto(const std::string& caminho, const std::string& texto) {
  std::ofstream(caminho, std::ios::binary | std::ios::trunc) << texto;
}

// Daqui a alguns segundos, "HH:MM:SS": a geração automática roda enquanto a foto espera.
std::string HorarioLogoMais() {
  constexpr int kSegundosDoDia = 24 * 60 * 60;
  constexpr int kFolga = 4;
  SYSTEMTIME agora;
  ::GetLocalTime(&agora);
  const int segundos =
      (agora.wHour * 3600 + agora.wMinute * 60 + agora.wSecond + kFolga) % kSegundosDoDia;
  char texto[16];
  std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", segundos / 3600, segundos / 60 % 60,
                segundos % 60);
  return texto;
}

// `rede` é a Rede_Especifica: a janela principal sai no modo padrão e a configuração na
// arrumação Stone, a mais cheia, como nas fotos do Linux.
void GravaConfiguracao(const std::string& raiz, const std::string& horario,
                       const std::string& rede) {
  GravaTexto(raiz + "\\config\\Configuracao.ini",
             "[Configuracao]\r\nPathArqDestino=" + raiz +
                 "\\lst\r\nIncluirSeparadores=1\r\nEmpresa=\r\nIncluirAnoLancamento=1\r\n"
                 "DesprezaRegInvalido=1\r\nDataRedeLocal=0\r\nIncluirRedeAutoriz=1\r\n"
                 "IncluirCNPJ=0\r\nNsu_host_tam12=0\r\nGerarAutomaticamente=1\r\n"
                 "HorarioAutomatico=" +
                 horario + "\r\nRede_Especifica=" + rede + "\r\n");
}

// O rastro da geração automática acima da linha de status, que aparece quando o relógio dela toca.
bool EsperaGeracaoAutomatica(HWND principal) {
  return EsperaControleComTexto(principal, L"Static", L"\u00daltimo autom\u00e1tico") != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return Falha("uso: capturas_janelas_win32 PASTA");
  const std::string pasta = argv[1];
  quiramo::teste::PastaTemporaria raiz;
  OpcoesInstalacaoExemplo opcoes;
  const quiramo::Data hoje = quiramo::RelogioSistema().Hoje();
  char mmdd[8];
  std::snprintf(mmdd, sizeof mmdd, "%02d%02d", hoje.mes, hoje.dia);
  opcoes.mmdd = mmdd;
  CriaInstalacaoExemplo(raiz.Caminho(), opcoes);
  const std::string horario = HorarioLogoMais();
  GravaConfiguracao(raiz.Caminho(), horario, "");
  GravaTexto(raiz.Caminho() + "\\config\\Converte.ini",
             "[DadosAdicionais]\r\nDoc Cancel=1\r\nValor Saque=2\r\nTerminal L\xf3gico=3\r\n");

  const std::filesystem::path programa =
      std::filesystem::path(argv[0]).parent_path().parent_path().parent_path() / "quiramo.exe";
  ProcessoJanela processo(programa.wstring(), raiz.Caminho() + "\\conv");
  const HWND principal = EsperaJanela(processo.Id(), L"Quiramo.TF_convlote", L"");
  if (principal == nullptr) return Falha("a janela principal não abriu");
  // A janela depois da geração automática, com o que ela gravou na linha de status.
  if (!EsperaGeracaoAutomatica(principal))
    return Falha("a gera\xe7\xe3o autom\xe1tica n\xe3o rodou");
  Captura(principal, pasta + "/janela_principal.bmp");

  GravaConfiguracao(raiz.Caminho(), horario, "265");

  TeclaDeMenu(principal, L'c');
  const HWND configuracao = EsperaJanela(processo.Id(), kDialogo, L"Configurar Campos");
  if (configuracao == nullptr) return Falha("a configuração não abriu");
  Captura(configuracao, pasta + "/configuracao.bmp");
  Clica(Controle(configuracao, L"Button", L"..."));
  HWND pastas = nullptr;
  for (int i = 0; i < 2400 && pastas == nullptr; ++i) {
    const HWND achada = EsperaJanela(processo.Id(), kDialogo, L"", 0);
    if (achada != nullptr && achada != configuracao) pastas = achada;
    ::Sleep(25);
  }
  if (pastas == nullptr) return Falha("o seletor de pastas não abriu");
  Captura(pastas, pasta + "/pastas.bmp");
  TeclaEsc(pastas);
  EsperaSumir(pastas);
  TeclaEsc(configuracao);
  EsperaSumir(configuracao);

  TeclaDeMenu(principal, L'a');
  const HWND campos = EsperaJanela(processo.Id(), kDialogo, L"Configure os campos adicionais");
  if (campos == nullptr) return Falha("os campos adicionais não abriram");
  // Um campo marcado entre os disponíveis, como quem vai acrescentá-lo.
  for (HWND lista : Controles(campos, L"ListBox")) {
    if (LinhasDaLista(lista).size() != 6) continue;
    Tecla(lista, VK_HOME);
    Tecla(lista, VK_DOWN);
  }
  Captura(campos, pasta + "/campos_adicionais.bmp");
  Clica(Controle(campos, L"Button", L"Encerra"));
  EsperaSumir(campos);

  // O histórico com a geração automática que acabou de rodar no alto.
  TeclaDeMenu(principal, L'h');
  const HWND historico = EsperaJanela(processo.Id(), kDialogo, L"Hist\u00f3rico");
  if (historico == nullptr) return Falha("o histórico não abriu");
  Captura(historico, pasta + "/historico.bmp");
  TeclaEsc(historico);
  EsperaSumir(historico);

  Clica(Controle(principal, L"Button", L"Encerra"));
  return processo.EsperaFim() == 0 ? 0 : Falha("o quiramo.exe não terminou com 0");
}
