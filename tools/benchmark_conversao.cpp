// Mede a conversão pela linha de comando de um dia com 100 mil e com 1 milhão de registros
// padrão, em várias empresas e redes sem arquivo de extensão:
//
//   benchmark_conversao [PASTA_DE_TRABALHO]
//
// O executável quiramo é o da mesma construção (ou o de QUIRAMO_EXECUTAVEL). Para cada tamanho
// o programa cria a instalação, converte-a num processo filho (tempo e pico de memória do filho
// por wait4) e, na mesma rodada, copia os mesmos logs, para comparar com o custo de só ler e
// gravar os bytes.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/gerador.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kDia = "0914";
constexpr double kMetaRegistrosPorSegundo = 300000;

struct Medida {
  long long registros = 0;
  double segundos_conversao = 0;
  double segundos_copia = 0;
  long pico_kib = 0;
  long long linhas = 0;
  int codigo = -1;
};

double Segundos(std::chrono::steady_clock::time_point inicio) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

std::string Executavel() {
  if (const char* caminho = std::getenv("QUIRAMO_EXECUTAVEL")) return caminho;
  return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "quiramo").string();
}

// Roda o quiramo da pasta conv; devolve o código de saída e o pico de memória do filho.
int Converte(const std::string& executavel, const std::string& raiz, long& pico_kib) {
  const pid_t filho = ::fork();
  if (filho < 0) return -1;
  if (filho == 0) {
    if (::chdir((raiz + "conv").c_str()) != 0) ::_exit(127);
    const std::string dia = std::string("-d") + kDia;
    const std::string saida = "-d" + raiz + "saida";
    const char* argv[] = {executavel.c_str(), dia.c_str(), saida.c_str(), "-xs", nullptr};
    ::execv(executavel.c_str(), const_cast<char* const*>(argv));
    ::_exit(127);
  }
  int status = 0;
  rusage uso{};
  if (::wait4(filho, &status, 0, &uso) != filho) return -1;
  pico_kib = uso.ru_maxrss;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<fs::path> Logs(const std::string& raiz) {
  std::vector<fs::path> logs;
  for (const auto& entrada : fs::recursive_directory_iterator(raiz + "log")) {
    if (entrada.is_regular_file()) logs.push_back(entrada.path());
  }
  return logs;
}

// Uma cópia simples, em blocos, dos mesmos logs que a conversão lê.
double CopiaLogs(const std::vector<fs::path>& logs, const std::string& destino) {
  fs::create_directories(destino);
  std::vector<char> bloco(1 << 16);
  const auto inicio = std::chrono::steady_clock::now();
  int n = 0;
  for (const fs::path& log : logs) {
    std::ifstream entrada(log, std::ios::binary);
    std::ofstream saida(destino + "/" + std::to_string(n++), std::ios::binary | std::ios::trunc);
    while (entrada.read(bloco.data(), static_cast<std::streamsize>(bloco.size())) ||
           entrada.gcount() > 0) {
      saida.write(bloco.data(), entrada.gcount());
    }
  }
  return Segundos(inicio);
}

long long ContaLinhas(const std::string& caminho) {
  std::ifstream entrada(caminho, std::ios::binary);
  std::vector<char> bloco(1 << 16);
  long long linhas = 0;
  while (entrada.read(bloco.data(), static_cast<std::streamsize>(bloco.size())) ||
         entrada.gcount() > 0) {
    for (std::streamsize i = 0; i < entrada.gcount(); ++i) linhas += bloco[i] == '\n';
  }
  return linhas;
}

Medida Mede(const std::string& executavel, const std::string& trabalho, int registros) {
  quiramo::teste::OpcoesInstalacaoExemplo opcoes;
  opcoes.mmdd = kDia;
  opcoes.empresas = {"00000001", "00000002", "00000003", "00000004", "00000005"};
  opcoes.registros_por_log = registros / static_cast<int>(opcoes.empresas.size());
  opcoes.so_redes_sem_extensao = true;
  const std::string raiz = trabalho + "/instalacao_" + std::to_string(registros) + "/";
  fs::remove_all(raiz);
  quiramo::teste::CriaInstalacaoExemplo(raiz, opcoes);
  fs::create_directories(raiz + "saida");

  Medida medida;
  medida.registros = quiramo::teste::TotalRegistros(opcoes);
  const auto inicio = std::chrono::steady_clock::now();
  medida.codigo = Converte(executavel, raiz, medida.pico_kib);
  medida.segundos_conversao = Segundos(inicio);
  medida.segundos_copia = CopiaLogs(Logs(raiz), raiz + "copia");
  const std::string convertido = raiz + "saida/log_" + kDia + ".txt";
  medida.linhas = fs::exists(convertido) ? ContaLinhas(convertido) : 0;
  fs::remove_all(raiz);
  return medida;
}

void Mostra(const Medida& m) {
  const double por_segundo = m.registros / m.segundos_conversao;
  std::printf(
      "%9lld registros: convers\xc3\xa3o %7.3f s (%9.0f registros/s), c\xc3\xb3pia %6.3f s, "
      "raz\xc3\xa3o %5.1f, pico de mem\xc3\xb3ria %6.1f MiB, %lld linhas, sa\xc3\xad"
      "da %d\n",
      m.registros, m.segundos_conversao, por_segundo, m.segundos_copia,
      m.segundos_conversao / m.segundos_copia, m.pico_kib / 1024.0, m.linhas, m.codigo);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string trabalho = argc > 1 ? argv[1] : fs::temp_directory_path().string();
  const std::string executavel = Executavel();
  std::printf("quiramo: %s\n", executavel.c_str());

  std::vector<Medida> medidas;
  for (int registros : {100000, 1000000}) {
    medidas.push_back(Mede(executavel, trabalho, registros));
    Mostra(medidas.back());
  }

  bool ok = true;
  for (const Medida& m : medidas) {
    ok = ok && m.codigo == 0 && m.linhas == m.registros &&
         m.registros / m.segundos_conversao >= kMetaRegistrosPorSegundo;
  }
  // A memória não pode crescer com o log: o pico de 1 milhão fica no de 100 mil (com folga
  // de 10% para o ruído do alocador).
  const bool memoria_constante = medidas[1].pico_kib <= medidas[0].pico_kib * 11 / 10;
  std::printf("meta de %.0f registros/s e linhas completas: %s; mem\xc3\xb3ria constante: %s\n",
              kMetaRegistrosPorSegundo, ok ? "sim" : "N\xc3\x83O",
              memoria_constante ? "sim" : "N\xc3\x83O");
  return ok && memoria_constante ? 0 : 1;
}
