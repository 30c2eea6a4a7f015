/*
 * Runs the program's executable as a child process and gathers its exit code and output, and
 * builds the records, settings and expected NSU lists that tests compare with the result. Each
 * platform has its own constructor, destructor and Espera: the constructor sends the child's
 * output to files in a temporary folder and holds the write end of its input pipe, and Espera
 * waits, closes that end and reads the files back. The flag esperado_ tells the destructor that
 * the child has already been collected, so only one nobody waited for is killed there. Espera is
 * meant to be called once per process.
 */
#include "apoio_app.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "logs/caminhos_instalacao.h"
#include "platform/arquivos.h"
#include "platform/texto_cp1252.h"
#include "support/pasta_temporaria.h"

namespace quiramo::teste {

namespace {

// Pads with zeros to at least six digits: 42 gives "000042". A longer number is not cut.
std::string SeisDigitos(int n) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%06d", n);
  return texto;
}

}  // namespace

// The NSUs are consecutive and the document is the same number without padding: nsu 7 and
// quantidade 2 give NSUs "000007" and "000008" with documents "7" and "8". Nsus with the same two
// numbers gives the list to expect.
std::vector<RegistroLog> RegistrosComNsu(int nsu, int quantidade, std::string_view empresa) {
  std::vector<RegistroLog> registros;
  for (int i = 0; i < quantidade; ++i) {
    registros.push_back(RegistroPadrao()
                            .nsu_tef(SeisDigitos(nsu + i))
                            .cod_documento(std::to_string(nsu + i))
                            .cod_empresa(empresa));
  }
  return registros;
}

std::vector<RegistroLogStone> RegistrosStoneComNsu(int nsu, int quantidade) {
  std::vector<RegistroLogStone> registros;
  for (int i = 0; i < quantidade; ++i) {
    registros.push_back(
        RegistroStone().st_nsu_tef(SeisDigitos(nsu + i)).st_documento(std::to_string(nsu + i)));
  }
  return registros;
}

// The output folder is created before PathArqDestino points to it. The session and both panel
// dates get the same fixed day, so they agree whatever day the tests run.
PedidoNaInstalacao::PedidoNaInstalacao() : ctx(Servicos{mensagens, progresso, relogio, painel}) {
  inst.CriaPasta("saida");
  DefineCaminhos(ctx.ref, inst.PastaPrograma());
  ctx.opcoes.config.IncluirSeparadores = true;
  ctx.opcoes.config.PathArqDestino = inst.Caminho("saida");
  ctx.sessao.DataAbertura = Data{2026, 9, 14};
  painel.data_abertura = painel.data_dia = Data{2026, 9, 14};
}

// Removes the last message only when it is informative and starts with inicio; otherwise the list
// stays as it was, and the test can still compare what is left.
bool TiraSumario(std::vector<std::pair<IconeMensagem, std::string>>& mensagens,
                 const std::string& inicio) {
  // The empty test has to come first, since back() needs an element.
  if (mensagens.empty() || mensagens.back().first != IconeMensagem::Informacao ||
      !mensagens.back().second.starts_with(inicio)) {
    return false;
  }
  mensagens.pop_back();
  return true;
}

// Takes the third field of each line, in file order and without its quotes, so the result can be
// compared with Nsus.
std::vector<std::string> NsusDoConvertido(const std::string& caminho) {
  std::vector<std::string> nsus;
  std::istringstream linhas(LeArquivoInteiro(caminho));
  std::string linha;
  while (std::getline(linhas, linha)) {
    // "empresa"; "documento"; "nsu"; ...
    std::size_t inicio = 0;
    // Each turn moves past one "; ", so after two turns inicio is at the third field. The line
    // must have at least two separators.
    for (int coluna = 0; coluna < 2; ++coluna) inicio = linha.find("; ", inicio) + 2;
    const std::size_t fim = linha.find("; ", inicio);
    // When no separator follows the field, fim is npos and the length is still large enough for
    // substr to take the rest of the line.
    std::string nsu = linha.substr(inicio, fim - inicio);
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (nsu.size() >= 2 && nsu.front() == '"' && nsu.back() == '"') {
      nsu = nsu.substr(1, nsu.size() - 2);
    }
    nsus.push_back(nsu);
  }
  return nsus;
}

std::vector<std::string> Nsus(int nsu, int quantidade) {
  std::vector<std::string> nsus;
  for (int i = 0; i < quantidade; ++i) nsus.push_back(SeisDigitos(nsu + i));
  return nsus;
}

// The current folder belongs to the whole process, so the previous one is saved before the change
// and the destructor puts it back. If the change fails, the constructor throws and there is
// nothing to undo.
NaPasta::NaPasta(const std::string& pasta) : anterior_(PastaAtual()) {
  if (!MudaPastaAtual(pasta)) throw std::runtime_error("a pasta atual não mudou: " + pasta);
}

NaPasta::~NaPasta() {
  MudaPastaAtual(anterior_);
}

#ifdef _WIN32

namespace {

std::wstring Largo(const std::string& cp1252) {
  std::wstring largo;
  for (char c : cp1252) {
    // The cast through unsigned char keeps bytes from 0x80 up from turning negative where char is
    // signed.
    largo.push_back(static_cast<wchar_t>(PontoDeCodigoCp1252(static_cast<unsigned char>(c))));
  }
  return largo;
}

// As regras de aspas de CommandLineToArgvW, para que o programa receba cada parâmetro inteiro.
void AcrescentaParametro(std::wstring& linha, const std::wstring& parametro) {
  // The separating space goes in even before the first parameter; the caller erases that one.
  linha.push_back(L' ');
  // An empty parameter also needs quotes, or it would vanish from the command line.
  if (!parametro.empty() && parametro.find_first_of(L" \t\"") == std::wstring::npos) {
    linha += parametro;
    return;
  }
  linha.push_back(L'"');
  std::size_t barras = 0;
  for (wchar_t c : parametro) {
    if (c == L'\\') {
      ++barras;
      continue;
    }
    // Backslashes are special only before a quote: there they are doubled, plus one to escape the
    // quote itself. One backslash and a quote become three backslashes and a quote; before other
    // characters the count is unchanged.
    linha.append(c == L'"' ? barras * 2 + 1 : barras, L'\\');
    barras = 0;
    linha.push_back(c);
  }
  // Backslashes at the end come right before the closing quote, so they are doubled to keep it
  // from being escaped.
  linha.append(barras * 2, L'\\');
  linha.push_back(L'"');
}

// A forma que os testes comparam, a do terminal do Linux (UTF-8 com LF); os bytes do Windows
// (Windows-1252 com CRLF) são conferidos à parte.
std::string ComoNoLinux(const std::string& bytes) {
  std::string sem_cr;
  for (char c : bytes) {
    if (c != '\r') sem_cr.push_back(c);
  }
  return Cp1252ParaUtf8(sem_cr);
}

// Returning TRUE marks the event as handled, so the default handler, which would end the test
// process, does not run.
BOOL WINAPI IgnoraCtrlC(DWORD) {
  return TRUE;
}

HANDLE CriaHerdavel(const std::wstring& caminho, SECURITY_ATTRIBUTES& herdavel) {
  return ::CreateFileW(caminho.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &herdavel, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

ProcessoQuiramo::ProcessoQuiramo(const std::string& pasta, const std::vector<std::wstring>& args,
                                 bool console_proprio) {
  const char* executavel = std::getenv("QUIRAMO_EXECUTAVEL");
  if (executavel == nullptr) throw std::runtime_error("QUIRAMO_EXECUTAVEL não definido");
  const std::string arquivo_erro = pasta_temporaria_.Caminho() + "\\stderr";
  const std::string arquivo_saida = pasta_temporaria_.Caminho() + "\\stdout";

  // The TRUE makes the handles inheritable. The write end of the pipe loses this below: a child
  // holding it would never see its own input end.
  SECURITY_ATTRIBUTES herdavel{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE erro = CriaHerdavel(Largo(arquivo_erro), herdavel);
  HANDLE saida = CriaHerdavel(Largo(arquivo_saida), herdavel);
  // A entrada fica aberta e muda: quem esperasse uma tecla não terminaria.
  HANDLE leitura = nullptr, escrita = nullptr;
  if (erro == INVALID_HANDLE_VALUE || saida == INVALID_HANDLE_VALUE ||
      !::CreatePipe(&leitura, &escrita, &herdavel, 0)) {
    throw std::runtime_error("não deu para preparar a execução");
  }
  ::SetHandleInformation(escrita, HANDLE_FLAG_INHERIT, 0);

  std::wstring linha;
  AcrescentaParametro(linha, Largo(executavel));
  linha.erase(0, 1);
  for (const std::wstring& arg : args) AcrescentaParametro(linha, arg);

  // O histórico de quem roda os testes não recebe as conversões deles: sem uma pasta escolhida
  // pelo teste, cada execução tem a sua, que some com ela.
  const bool historico_do_teste = std::getenv("QUIRAMO_HISTORICO") != nullptr;
  // The child gets a copy of this process's environment, so the variable is set here just before
  // creation and removed right after it, which lets the next run find it unset again.
  if (!historico_do_teste) {
    ::_putenv_s("QUIRAMO_HISTORICO", (pasta_temporaria_.Caminho() + "\\historico").c_str());
  }
  STARTUPINFOW inicio{};
  inicio.cb = sizeof inicio;
  inicio.dwFlags = STARTF_USESTDHANDLES;
  inicio.hStdInput = leitura;
  inicio.hStdOutput = saida;
  inicio.hStdError = erro;
  PROCESS_INFORMATION processo{};
  // CREATE_NO_WINDOW gives the child a console of its own, without a window, so a Ctrl+C generated
  // there does not reach the console of the tests.
  const DWORD criacao = console_proprio ? CREATE_NO_WINDOW : 0;
  // CreateProcessW may write to the command line, hence the modifiable buffer.
  const BOOL criou = ::CreateProcessW(nullptr, linha.data(), nullptr, nullptr, TRUE, criacao,
                                      nullptr, Largo(pasta).c_str(), &inicio, &processo);
  if (!historico_do_teste) ::_putenv_s("QUIRAMO_HISTORICO", "");
  ::CloseHandle(leitura);
  ::CloseHandle(saida);
  ::CloseHandle(erro);
  if (!criou) {
    ::CloseHandle(escrita);
    throw std::runtime_error("CreateProcessW falhou");
  }
  ::CloseHandle(processo.hThread);
  processo_ = processo.hProcess;
  id_ = processo.dwProcessId;
  entrada_ = escrita;
}

ProcessoQuiramo::~ProcessoQuiramo() {
  if (!esperado_) {
    ::TerminateProcess(processo_, 255);
    ::WaitForSingleObject(processo_, INFINITE);
  }
  if (entrada_ != nullptr) ::CloseHandle(entrada_);
  ::CloseHandle(processo_);
}

bool ProcessoQuiramo::CtrlC() {
  // O Ctrl+C vai a todos os processos do console de quem o gera: o teste entra no console do
  // processo e ignora o seu, até o processo terminar.
  ::FreeConsole();
  // A process can be attached to only one console, which is why it leaves its own first.
  if (!::AttachConsole(id_)) return false;
  no_console_dele_ = true;
  // The handler must be in place before the event is generated, because group 0 reaches every
  // process on this console, the test included.
  return ::SetConsoleCtrlHandler(IgnoraCtrlC, TRUE) && ::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0);
}

ExecucaoQuiramo ProcessoQuiramo::Espera(int limite_segundos) {
  ExecucaoQuiramo resultado;
  const DWORD espera = ::WaitForSingleObject(processo_, static_cast<DWORD>(limite_segundos) * 1000);
  if (espera == WAIT_OBJECT_0) {
    DWORD codigo = 0;
    resultado.terminou = ::GetExitCodeProcess(processo_, &codigo) != 0;
    resultado.codigo = static_cast<int>(codigo);
  } else {
    ::TerminateProcess(processo_, 255);
    ::WaitForSingleObject(processo_, INFINITE);
  }
  // From here the destructor must neither terminate nor wait for the process, only close its
  // handle.
  esperado_ = true;
  ::CloseHandle(entrada_);
  entrada_ = nullptr;
  if (no_console_dele_) {
    ::FreeConsole();
    ::SetConsoleCtrlHandler(IgnoraCtrlC, FALSE);
    no_console_dele_ = false;
  }
  // The files are read only after the process has ended, when nothing more is written to them.
  resultado.erro_bruto = LeArquivoInteiro(pasta_temporaria_.Caminho() + "\\stderr");
  resultado.erro = ComoNoLinux(resultado.erro_bruto);
  resultado.saida = ComoNoLinux(LeArquivoInteiro(pasta_temporaria_.Caminho() + "\\stdout"));
  return resultado;
}

ExecucaoQuiramo ExecutaQuiramoW(const std::string& pasta, const std::vector<std::wstring>& args,
                                int limite_segundos) {
  return ProcessoQuiramo(pasta, args).Espera(limite_segundos);
}

// Sem tela não muda nada no Windows: o programa de console não abre janela.
ExecucaoQuiramo ExecutaQuiramo(const std::string& pasta, const std::vector<std::string>& args,
                               int limite_segundos, bool) {
  std::vector<std::wstring> largos;
  for (const std::string& arg : args) largos.push_back(Largo(arg));
  return ExecutaQuiramoW(pasta, largos, limite_segundos);
}

#else

ProcessoQuiramo::ProcessoQuiramo(const std::string& pasta, const std::vector<std::string>& args,
                                 bool sem_tela, bool erro_fechado) {
  const char* executavel = std::getenv("QUIRAMO_EXECUTAVEL");
  if (executavel == nullptr) throw std::runtime_error("QUIRAMO_EXECUTAVEL não definido");
  const std::string arquivo_erro = pasta_temporaria_.Caminho() + "/stderr";
  const std::string arquivo_saida = pasta_temporaria_.Caminho() + "/stdout";
  const std::string historico = pasta_temporaria_.Caminho() + "/historico";

  int entrada[2];
  if (::pipe(entrada) != 0) throw std::runtime_error("pipe falhou");
  int erro_pipe[2] = {-1, -1};
  if (erro_fechado && ::pipe(erro_pipe) != 0) throw std::runtime_error("pipe falhou");
  const pid_t filho = ::fork();
  if (filho < 0) throw std::runtime_error("fork falhou");
  if (filho == 0) {
    if (erro_fechado) ::close(erro_pipe[0]);
    const int erro = erro_fechado
                         ? erro_pipe[1]
                         : ::open(arquivo_erro.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int saida = ::open(arquivo_saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The child leaves with _exit, so it does not run the exit handlers or flush the buffers
    // copied from the test process.
    if (erro < 0 || saida < 0 || ::chdir(pasta.c_str()) != 0) ::_exit(127);
    // O histórico de quem roda os testes não recebe as conversões deles: sem uma pasta escolhida
    // pelo teste, cada execução tem a sua, que some com ela.
    ::setenv("QUIRAMO_HISTORICO", historico.c_str(), 0);
    if (sem_tela) {
      for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        ::unsetenv(variavel);
      }
    }
    ::dup2(entrada[0], STDIN_FILENO);
    ::dup2(saida, STDOUT_FILENO);
    ::dup2(erro, STDERR_FILENO);
    ::close(entrada[1]);
    // The pointers refer to strings that live until execv replaces the process image; the list
    // must end with a null pointer.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(executavel));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(executavel, argv.data());
    ::_exit(127);
  }
  ::close(entrada[0]);
  if (erro_fechado) {
    // Os dois lados saem deste processo: o filho fica com o único lado de escrita, sem leitor.
    // O que o teste lê como saída de erro fica vazio.
    ::close(erro_pipe[0]);
    ::close(erro_pipe[1]);
    // Creates the empty file that Espera will read, since the child did not open it.
    std::ofstream{arquivo_erro};
  }
  filho_ = filho;
  entrada_ = entrada[1];
}

ProcessoQuiramo::~ProcessoQuiramo() {
  // The waitpid after the kill collects the child, which would otherwise remain as a zombie.
  if (!esperado_) {
    ::kill(filho_, SIGKILL);
    int status = 0;
    ::waitpid(filho_, &status, 0);
  }
  if (entrada_ >= 0) ::close(entrada_);
}

void ProcessoQuiramo::Sinaliza(int sinal) {
  ::kill(filho_, sinal);
}

ExecucaoQuiramo ProcessoQuiramo::Espera(int limite_segundos) {
  ExecucaoQuiramo resultado;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(limite_segundos);
  int status = 0;
  while (true) {
    // waitpid has no time limit of its own, so WNOHANG asks without blocking, every 5 ms. The end
    // is checked before the limit, so a child that has already finished counts as finished even
    // when the limit has passed.
    const pid_t fim = ::waitpid(filho_, &status, WNOHANG);
    if (fim == filho_) {
      resultado.terminou = true;
      break;
    }
    if (std::chrono::steady_clock::now() > limite) {
      ::kill(filho_, SIGKILL);
      ::waitpid(filho_, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  esperado_ = true;
  ::close(entrada_);
  entrada_ = -1;
  if (resultado.terminou && WIFEXITED(status)) resultado.codigo = WEXITSTATUS(status);
  // This also runs after the limit, when status comes from the waitpid that follows SIGKILL.
  if (WIFSIGNALED(status)) sinal_ = WTERMSIG(status);
  resultado.erro = LeArquivoInteiro(pasta_temporaria_.Caminho() + "/stderr");
  resultado.erro_bruto = resultado.erro;
  resultado.saida = LeArquivoInteiro(pasta_temporaria_.Caminho() + "/stdout");
  return resultado;
}

ExecucaoQuiramo ExecutaQuiramo(const std::string& pasta, const std::vector<std::string>& args,
                               int limite_segundos, bool sem_tela) {
  return ProcessoQuiramo(pasta, args, sem_tela).Espera(limite_segundos);
}

#endif

// The captured output is compared as UTF-8 on both platforms, so the Windows-1252 text is
// converted before the search.
bool Contem(const std::string& erro, const std::string& texto_cp1252) {
  return erro.find(Cp1252ParaUtf8(texto_cp1252)) != std::string::npos;
}

}  // namespace quiramo::teste
