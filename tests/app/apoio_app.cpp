#include "apoio_app.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/pasta_temporaria.h"

namespace quiramo::teste {

namespace {

std::string SeisDigitos(int n) {
  char texto[16];
  std::snprintf(texto, sizeof texto, "%06d", n);
  return texto;
}

}  // namespace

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

std::vector<std::string> NsusDoConvertido(const std::string& caminho) {
  std::vector<std::string> nsus;
  std::istringstream linhas(LeArquivoInteiro(caminho));
  std::string linha;
  while (std::getline(linhas, linha)) {
    // "empresa"; "documento"; "nsu"; ...
    std::size_t inicio = 0;
    for (int coluna = 0; coluna < 2; ++coluna) inicio = linha.find("; ", inicio) + 2;
    const std::size_t fim = linha.find("; ", inicio);
    std::string nsu = linha.substr(inicio, fim - inicio);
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

NaPasta::NaPasta(const std::string& pasta) : anterior_(std::filesystem::current_path()) {
  std::filesystem::current_path(pasta);
}

NaPasta::~NaPasta() {
  std::error_code erro;
  std::filesystem::current_path(anterior_, erro);
}

ExecucaoQuiramo ExecutaQuiramo(const std::string& pasta, const std::vector<std::string>& args,
                               int limite_segundos, bool sem_tela) {
  const char* executavel = std::getenv("QUIRAMO_EXECUTAVEL");
  if (executavel == nullptr) throw std::runtime_error("QUIRAMO_EXECUTAVEL não definido");
  PastaTemporaria temporaria;
  const std::string arquivo_erro = temporaria.Caminho() + "/stderr";
  const std::string arquivo_saida = temporaria.Caminho() + "/stdout";

  int entrada[2];
  if (::pipe(entrada) != 0) throw std::runtime_error("pipe falhou");
  const pid_t filho = ::fork();
  if (filho < 0) throw std::runtime_error("fork falhou");
  if (filho == 0) {
    const int erro = ::open(arquivo_erro.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int saida = ::open(arquivo_saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (erro < 0 || saida < 0 || ::chdir(pasta.c_str()) != 0) ::_exit(127);
    if (sem_tela) {
      for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        ::unsetenv(variavel);
      }
    }
    ::dup2(entrada[0], STDIN_FILENO);
    ::dup2(saida, STDOUT_FILENO);
    ::dup2(erro, STDERR_FILENO);
    ::close(entrada[1]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(executavel));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(executavel, argv.data());
    ::_exit(127);
  }
  ::close(entrada[0]);

  ExecucaoQuiramo resultado;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(limite_segundos);
  int status = 0;
  while (true) {
    const pid_t fim = ::waitpid(filho, &status, WNOHANG);
    if (fim == filho) {
      resultado.terminou = true;
      break;
    }
    if (std::chrono::steady_clock::now() > limite) {
      ::kill(filho, SIGKILL);
      ::waitpid(filho, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::close(entrada[1]);
  if (resultado.terminou && WIFEXITED(status)) resultado.codigo = WEXITSTATUS(status);
  resultado.erro = LeArquivoInteiro(arquivo_erro);
  resultado.saida = LeArquivoInteiro(arquivo_saida);
  return resultado;
}

}  // namespace quiramo::teste
