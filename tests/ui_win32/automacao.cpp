/*
 * Drives and reads the windows of another process through Win32 messages. A test starts the
 * process, finds a top-level window by process, class and title, gets its child controls, and then
 * posts input or queries state. Input that may open a modal window is posted, so the caller never
 * blocks on it, while queries are sent with a time limit so that a hung window cannot stop the
 * tests. Text normally crosses processes with the system's help; the status bar needs a buffer
 * allocated inside the other process.
 */
#include "automacao.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <stdexcept>

namespace quiramo::teste {

namespace {

// The pause between two checks; the limits add up these pauses, not the time the checks themselves
// take.
constexpr int kPassoMs = 25;
// Applies to each message sent, so a reading that sends several can take longer than this in
// total.
constexpr UINT kLimiteMensagemMs = 5000;
const wchar_t* const kClasseDialogo = L"#32770";
const wchar_t* const kTituloCaixas = L"Quiramo";

// Window class names ignore case in Windows, so a plain comparison could miss a class registered
// with other capitals.
bool Iguais(const std::wstring& a, const std::wstring& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  }
  return true;
}

// Carries the criteria into the EnumWindows callback and the result out. The pointers refer to the
// caller's strings, which outlive the enumeration because it is synchronous.
struct Procura {
  DWORD processo;
  const std::wstring* classe;
  const std::wstring* titulo;
  HWND achada = nullptr;
};

BOOL CALLBACK ProcuraJanela(HWND janela, LPARAM lp) {
  auto& procura = *reinterpret_cast<Procura*>(lp);
  DWORD dono = 0;
  ::GetWindowThreadProcessId(janela, &dono);
  // The cheap tests come first, so the title is requested only from visible windows of the wanted
  // process; asking every window on the desktop could wait on unrelated programs.
  if (dono != procura.processo || !::IsWindowVisible(janela)) return TRUE;
  if (!Iguais(ClasseDe(janela), *procura.classe)) return TRUE;
  if (!procura.titulo->empty() && TextoDe(janela) != *procura.titulo) return TRUE;
  procura.achada = janela;
  // FALSE ends the enumeration, so the first match is the one returned.
  return FALSE;
}

HWND AchaJanela(DWORD processo, const std::wstring& classe, const std::wstring& titulo) {
  Procura procura{processo, &classe, &titulo};
  ::EnumWindows(ProcuraJanela, reinterpret_cast<LPARAM>(&procura));
  return procura.achada;
}

struct ProcuraFilhos {
  const std::wstring* classe;
  const std::wstring* texto;
  std::vector<HWND> achados;
};

BOOL CALLBACK ProcuraFilho(HWND controle, LPARAM lp) {
  auto& procura = *reinterpret_cast<ProcuraFilhos*>(lp);
  if (!Iguais(ClasseDe(controle), *procura.classe)) return TRUE;
  // A null pointer accepts any text, while a pointer to an empty string accepts only controls
  // without text. In the window search, by contrast, an empty title means any title.
  if (procura.texto != nullptr && TextoDe(controle) != *procura.texto) return TRUE;
  procura.achados.push_back(controle);
  // The enumeration goes on after a match, because Controle must know whether there is more than
  // one. EnumChildWindows also visits the children of children.
  return TRUE;
}

std::wstring CaminhoDeLinha(std::wstring linha) {
  // Without the quotes, CreateProcessW would split a path such as C:\Meus Testes\quiramo.exe at
  // the space.
  return L"\"" + linha + L"\"";
}

// Uma área na memória do processo de uma janela, para as mensagens cujo ponteiro o sistema não
// leva de um processo ao outro.
class MemoriaRemota {
 public:
  // If the process cannot be opened or the allocation fails, the area stays null; check Valida()
  // before using the address.
  MemoriaRemota(HWND janela, std::size_t bytes) : bytes_(bytes) {
    DWORD id = 0;
    ::GetWindowThreadProcessId(janela, &id);
    processo_ = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
    if (processo_ != nullptr) {
      area_ = ::VirtualAllocEx(processo_, nullptr, bytes, MEM_COMMIT, PAGE_READWRITE);
    }
  }
  ~MemoriaRemota() {
    // The area is released before the handle it needs is closed. MEM_RELEASE requires a size of
    // zero and frees the whole allocation.
    if (area_ != nullptr) ::VirtualFreeEx(processo_, area_, 0, MEM_RELEASE);
    if (processo_ != nullptr) ::CloseHandle(processo_);
  }
  // A copy would release the same area and close the same handle twice.
  MemoriaRemota(const MemoriaRemota&) = delete;
  MemoriaRemota& operator=(const MemoriaRemota&) = delete;

  LPARAM Endereco() const { return reinterpret_cast<LPARAM>(area_); }
  bool Valida() const { return area_ != nullptr; }
  // Reads at most the size of the area and cuts the result to what arrived: 6 characters ask for
  // 12 bytes, and 12 bytes read give 6 characters again.
  std::wstring Texto(std::size_t caracteres) const {
    std::wstring texto(caracteres, L'\0');
    SIZE_T lidos = 0;
    ::ReadProcessMemory(processo_, area_, texto.data(),
                        std::min(bytes_, caracteres * sizeof(wchar_t)), &lidos);
    texto.resize(lidos / sizeof(wchar_t));
    return texto;
  }

 private:
  std::size_t bytes_;
  HANDLE processo_ = nullptr;
  void* area_ = nullptr;
};

}  // namespace

std::string Utf8(const std::wstring& texto) {
  // WideCharToMultiByte treats a zero length as an error, so the empty text is answered before it.
  if (texto.empty()) return {};
  // The first call only measures and the second fills. As the length is given, no terminator is
  // counted: "não" has 3 characters and needs 4 bytes.
  const int tamanho = ::WideCharToMultiByte(
      CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(tamanho), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), utf8.data(),
                        tamanho, nullptr, nullptr);
  return utf8;
}

ProcessoJanela::ProcessoJanela(const std::wstring& executavel, const std::string& pasta,
                               const std::string& historico) {
  // Kept in a variable of its own because CreateProcessW may write to the command line it
  // receives.
  std::wstring linha = CaminhoDeLinha(executavel);
  const std::wstring pasta_larga(pasta.begin(), pasta.end());
  STARTUPINFOW inicio{};
  inicio.cb = sizeof inicio;
  // O processo herda o ambiente do teste, com a pasta do histórico dele.
  const char* antes = std::getenv("QUIRAMO_HISTORICO");
  // Copied before the variable changes, since the pointer from getenv may not survive that. When
  // there was no value, restoring the empty string removes the variable again.
  const std::string anterior = antes != nullptr ? antes : "";
  ::_putenv_s("QUIRAMO_HISTORICO",
              historico.empty() ? historico_.Caminho().c_str() : historico.c_str());
  // The null environment makes the child copy this process's one, so the history folder must be
  // set before this call and can be put back right after it.
  const BOOL criou = ::CreateProcessW(nullptr, linha.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                      pasta_larga.c_str(), &inicio, &processo_);
  ::_putenv_s("QUIRAMO_HISTORICO", anterior.c_str());
  // Checked only after the environment is restored, so a failure does not leave the history folder
  // changed for later tests.
  if (!criou) throw std::runtime_error("CreateProcessW do quiramo.exe falhou");
  // Pronto para receber mensagens: a janela já pode ser procurada.
  ::WaitForInputIdle(processo_.hProcess, kEsperaJanelaMs);
}

ProcessoJanela::~ProcessoJanela() {
  // A zero wait only asks whether the process still runs. TerminateProcess returns before the end
  // is complete, hence the second wait before the handles are closed.
  if (::WaitForSingleObject(processo_.hProcess, 0) == WAIT_TIMEOUT) {
    ::TerminateProcess(processo_.hProcess, 99);
    ::WaitForSingleObject(processo_.hProcess, kEsperaJanelaMs);
  }
  ::CloseHandle(processo_.hThread);
  ::CloseHandle(processo_.hProcess);
}

long ProcessoJanela::EsperaFim(int limite_ms) {
  if (::WaitForSingleObject(processo_.hProcess, static_cast<DWORD>(limite_ms)) != WAIT_OBJECT_0) {
    return -1;
  }
  DWORD codigo = 0;
  ::GetExitCodeProcess(processo_.hProcess, &codigo);
  return static_cast<long>(codigo);
}

bool EsperaAte(const std::function<bool()>& condicao, int limite_ms) {
  for (int esperado = 0; esperado < limite_ms; esperado += kPassoMs) {
    if (condicao()) return true;
    ::Sleep(kPassoMs);
  }
  // One more check after the last pause, so a condition that became true during it still counts;
  // with a limit of zero this is the only check.
  return condicao();
}

std::wstring TextoDe(HWND janela) {
  DWORD_PTR tamanho = 0;
  if (!::SendMessageTimeoutW(janela, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kLimiteMensagemMs,
                             &tamanho)) {
    return {};
  }
  // WM_GETTEXT counts the terminator in the buffer size but not in its result: "OK" needs 3
  // positions and returns 2.
  std::wstring texto(static_cast<std::size_t>(tamanho) + 1, L'\0');
  DWORD_PTR copiados = 0;
  ::SendMessageTimeoutW(janela, WM_GETTEXT, texto.size(), reinterpret_cast<LPARAM>(texto.data()),
                        SMTO_ABORTIFHUNG, kLimiteMensagemMs, &copiados);
  // The announced length may exceed the real one, so the copied count decides; a timeout leaves it
  // at zero and gives an empty text.
  texto.resize(static_cast<std::size_t>(copiados));
  return texto;
}

std::wstring ClasseDe(HWND janela) {
  wchar_t classe[128] = {};
  const int tamanho = ::GetClassNameW(janela, classe, 128);
  return std::wstring(classe, static_cast<std::size_t>(tamanho > 0 ? tamanho : 0));
}

HWND EsperaJanela(DWORD processo, const std::wstring& classe, const std::wstring& titulo,
                  int limite_ms) {
  // EsperaCaixa searches through this function too, so a search for the message box itself must
  // not treat that box as an intruder.
  const bool procura_caixa = Iguais(classe, kClasseDialogo) && titulo == kTituloCaixas;
  // The comparison includes the limit, so a limit of zero still makes one lookup.
  for (int esperado = 0; esperado <= limite_ms; esperado += kPassoMs) {
    // The wanted window is tried before the message box, so it wins when both are open.
    if (HWND janela = AchaJanela(processo, classe, titulo)) return janela;
    if (!procura_caixa) {
      if (AchaJanela(processo, kClasseDialogo, kTituloCaixas) != nullptr) {
        ADD_FAILURE() << "no lugar da janela, uma caixa de mensagem: "
                      << Utf8(EsperaCaixa(processo, 0).texto);
        return nullptr;
      }
    }
    ::Sleep(kPassoMs);
  }
  return nullptr;
}

bool EsperaSumir(HWND janela, int limite_ms) {
  // A window that is only hidden counts as gone, even if its handle still exists.
  return EsperaAte([&] { return !::IsWindow(janela) || !::IsWindowVisible(janela); }, limite_ms);
}

std::vector<HWND> Controles(HWND janela, const std::wstring& classe, const std::wstring* texto) {
  ProcuraFilhos procura{&classe, texto, {}};
  ::EnumChildWindows(janela, ProcuraFilho, reinterpret_cast<LPARAM>(&procura));
  return procura.achados;
}

HWND Controle(HWND janela, const std::wstring& classe, const std::wstring& texto) {
  const std::vector<HWND> achados = Controles(janela, classe, &texto);
  return achados.size() == 1 ? achados.front() : nullptr;
}

void Clica(HWND botao) {
  ::PostMessageW(botao, BM_CLICK, 0, 0);
}

void TeclaEsc(HWND janela) {
  const HWND foco = Foco(janela);
  // The focus belongs to the thread and may be in another of its windows; the key goes there only
  // when that control is inside this window.
  Tecla(foco != nullptr && ::IsChild(janela, foco) ? foco : janela, VK_ESCAPE);
}

void Tecla(HWND alvo, UINT tecla) {
  // Bits 0 to 15 of the parameter hold the repeat count and bits 16 to 23 the scan code; the
  // release also sets bits 30 and 31. For Esc, with scan code 1, the press carries 0x00010001 and
  // the release 0xC0010001.
  const LPARAM varredura = static_cast<LPARAM>(::MapVirtualKeyW(tecla, MAPVK_VK_TO_VSC)) << 16;
  ::PostMessageW(alvo, WM_KEYDOWN, tecla, 1 | varredura);
  ::PostMessageW(alvo, WM_KEYUP, tecla, 1 | varredura | (3LL << 30));
}

void Digita(HWND alvo, const std::wstring& texto) {
  for (const wchar_t caractere : texto) ::PostMessageW(alvo, WM_CHAR, caractere, 1);
}

HWND Foco(HWND janela) {
  GUITHREADINFO info{};
  // GetGUIThreadInfo fails unless the size is filled in first.
  info.cbSize = sizeof info;
  if (!::GetGUIThreadInfo(::GetWindowThreadProcessId(janela, nullptr), &info)) return nullptr;
  return info.hwndFocus;
}

void ClicaNoAnoDoSeletor(HWND seletor) {
  constexpr int kFolgaDoBotao = 4;
  RECT area;
  ::GetClientRect(seletor, &area);
  // Steps back from the right edge by the width of a scroll bar arrow, plus the margin: in a 200
  // pixel field with a 17 pixel arrow, x is 179.
  const int x = area.right - ::GetSystemMetrics(SM_CXVSCROLL) - kFolgaDoBotao;
  const LPARAM ponto = MAKELPARAM(x, (area.bottom - area.top) / 2);
  ::PostMessageW(seletor, WM_LBUTTONDOWN, MK_LBUTTON, ponto);
  ::PostMessageW(seletor, WM_LBUTTONUP, 0, ponto);
}

void DefineTexto(HWND campo, const std::wstring& texto) {
  DWORD_PTR resultado = 0;
  ::SendMessageTimeoutW(campo, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(texto.c_str()),
                        SMTO_ABORTIFHUNG, kLimiteMensagemMs, &resultado);
}

bool Marcado(HWND botao) {
  DWORD_PTR estado = 0;
  ::SendMessageTimeoutW(botao, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, kLimiteMensagemMs, &estado);
  // A timeout leaves the state at zero, which reads as not checked.
  return estado == BST_CHECKED;
}

HWND EsperaControleComTexto(HWND janela, const std::wstring& classe, const std::wstring& inicio,
                            const std::wstring& trecho, int limite_ms) {
  HWND achado = nullptr;
  EsperaAte(
      [&] {
        for (HWND controle : Controles(janela, classe)) {
          const std::wstring texto = TextoDe(controle);
          // An empty `trecho` is found at position 0 of any text, so then only the beginning
          // decides.
          if (texto.starts_with(inicio) && texto.find(trecho) != std::wstring::npos) {
            achado = controle;
            return true;
          }
        }
        return false;
      },
      limite_ms);
  return achado;
}

int PrimeiraLinhaVisivel(HWND edit) {
  DWORD_PTR linha = 0;
  ::SendMessageTimeoutW(edit, EM_GETFIRSTVISIBLELINE, 0, 0, SMTO_ABORTIFHUNG, kLimiteMensagemMs,
                        &linha);
  // Counted from zero, so 0 means the text is scrolled to the top.
  return static_cast<int>(linha);
}

int LinhasDoTexto(HWND edit) {
  DWORD_PTR linhas = 0;
  ::SendMessageTimeoutW(edit, EM_GETLINECOUNT, 0, 0, SMTO_ABORTIFHUNG, kLimiteMensagemMs, &linhas);
  return static_cast<int>(linhas);
}

int AlturaDoTextoQuebrado(HWND janela, const std::wstring& texto, int largura, int pontos) {
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  // Looked up at run time because older Windows versions do not export it; a direct call would
  // keep the tests from loading there. The screen's resolution is the fallback.
  const auto por_janela = reinterpret_cast<GetDpiForWindowFn>(reinterpret_cast<void (*)()>(
      ::GetProcAddress(::GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  const HDC dc = ::GetDC(nullptr);
  int dpi = por_janela != nullptr ? static_cast<int>(por_janela(janela)) : 0;
  if (dpi == 0) dpi = ::GetDeviceCaps(dc, LOGPIXELSY);
  // The negative height asks for the size of the characters without the internal leading. 12
  // points at 96 dots per inch give 12 * 96 / 72 = 16 pixels.
  const HFONT fonte = ::CreateFontW(-::MulDiv(pontos, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                                    FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                    CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial");
  const HGDIOBJ anterior = ::SelectObject(dc, fonte);
  // With DT_CALCRECT nothing is drawn: the width stays as the wrapping limit and the bottom grows
  // to the height of the text. The old font must return to the context before this one is deleted.
  RECT area{0, 0, largura, 0};
  ::DrawTextW(dc, texto.c_str(), static_cast<int>(texto.size()), &area,
              DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS | DT_NOPREFIX);
  ::SelectObject(dc, anterior);
  ::DeleteObject(fonte);
  ::ReleaseDC(nullptr, dc);
  return area.bottom - area.top;
}

std::vector<std::wstring> LinhasDaLista(HWND lista) {
  DWORD_PTR total = 0;
  ::SendMessageTimeoutW(lista, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, kLimiteMensagemMs, &total);
  std::vector<std::wstring> linhas;
  for (WPARAM i = 0; i < total; ++i) {
    DWORD_PTR tamanho = 0;
    ::SendMessageTimeoutW(lista, LB_GETTEXTLEN, i, 0, SMTO_ABORTIFHUNG, kLimiteMensagemMs,
                          &tamanho);
    // LB_GETTEXT receives no buffer size, so the length is asked first and one position is added
    // for the terminator.
    std::wstring texto(static_cast<std::size_t>(tamanho) + 1, L'\0');
    DWORD_PTR copiados = 0;
    ::SendMessageTimeoutW(lista, LB_GETTEXT, i, reinterpret_cast<LPARAM>(texto.data()),
                          SMTO_ABORTIFHUNG, kLimiteMensagemMs, &copiados);
    texto.resize(static_cast<std::size_t>(copiados));
    linhas.push_back(texto);
  }
  return linhas;
}

std::vector<std::wstring> PartesDaLinhaDeStatus(HWND status) {
  constexpr std::size_t kMaximoCaracteres = 1024;
  // One area serves all the parts, so each text is copied back before the next message overwrites
  // it.
  MemoriaRemota memoria(status, kMaximoCaracteres * sizeof(wchar_t));
  std::vector<std::wstring> partes;
  if (!memoria.Valida()) return partes;
  DWORD_PTR total = 0;
  ::SendMessageTimeoutW(status, SB_GETPARTS, 0, 0, SMTO_ABORTIFHUNG, kLimiteMensagemMs, &total);
  for (WPARAM i = 0; i < total; ++i) {
    DWORD_PTR tamanho = 0;
    ::SendMessageTimeoutW(status, SB_GETTEXTLENGTHW, i, 0, SMTO_ABORTIFHUNG, kLimiteMensagemMs,
                          &tamanho);
    // The low word holds the length and the high word the drawing style. Reading just that length
    // leaves out remains of a longer earlier part.
    const std::size_t caracteres = std::min<std::size_t>(LOWORD(tamanho), kMaximoCaracteres - 1);
    DWORD_PTR copiados = 0;
    ::SendMessageTimeoutW(status, SB_GETTEXTW, i, memoria.Endereco(), SMTO_ABORTIFHUNG,
                          kLimiteMensagemMs, &copiados);
    partes.push_back(memoria.Texto(caracteres));
  }
  return partes;
}

void TeclaDeMenu(HWND janela, wchar_t letra) {
  ::PostMessageW(janela, WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(letra));
}

LONG_PTR TipoDeBotao(HWND botao) {
  // The mask drops the window styles and the other button flags, so the result compares directly
  // with one BS_ type.
  return ::GetWindowLongPtrW(botao, GWL_STYLE) & BS_TYPEMASK;
}

CaixaMensagem EsperaCaixa(DWORD processo, int limite_ms) {
  CaixaMensagem caixa;
  caixa.janela = EsperaJanela(processo, kClasseDialogo, kTituloCaixas, limite_ms);
  if (caixa.janela == nullptr) return caixa;
  // O texto é o do rótulo mais comprido (o outro, quando há, é o do ícone).
  for (HWND rotulo : Controles(caixa.janela, L"Static")) {
    const std::wstring texto = TextoDe(rotulo);
    // Strictly longer, so on a tie the first label stays.
    if (texto.size() > caixa.texto.size()) caixa.texto = texto;
  }
  return caixa;
}

bool RespondeOk(const CaixaMensagem& caixa) {
  const HWND ok = Controle(caixa.janela, L"Button", L"OK");
  if (ok == nullptr) return false;
  Clica(ok);
  // Waiting here keeps the next EsperaCaixa from finding this same box while it closes.
  return EsperaSumir(caixa.janela);
}

}  // namespace quiramo::teste
