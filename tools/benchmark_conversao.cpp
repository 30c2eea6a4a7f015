// Mede a conversão pela linha de comando em cada cenário que o desempenho do programa tem de
// atender, cada um ao lado de uma cópia simples dos mesmos logs na mesma rodada:
//
//   benchmark_conversao [--registros N] [--grande N] [--so CENARIOS] [--vezes N] [--mantem] [PASTA]
//
// N é o número de registros de cada cenário (1 milhão quando falta); --grande é o tamanho com
// que a memória é conferida contra 100 mil registros (5 milhões; 0 pula a conferência); --so
// escolhe os cenários por letra ("ab", "c"); --vezes quantas vezes cada conversão e cada cópia
// rodam, valendo a mais rápida (3 quando falta); --mantem deixa as instalações na PASTA e diz como
// rodar cada conversão de novo (para um perfilador). O executável quiramo é o da mesma construção
// (ou o de QUIRAMO_EXECUTAVEL). Cada conversão roda num processo filho: tempo de parede, pico de
// memória do filho (wait4) e, quando a biblioteca conta_alocacoes está ao lado do executável, as
// alocações do operador new do filho (LD_PRELOAD).

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/gerador.h"
#include "support/instalacao_ouro.h"

namespace fs = std::filesystem;
namespace t = quiramo::teste;

namespace {

constexpr const char* kDia = "0914";

struct Medida {
  long long registros = 0;
  double segundos_conversao = 0;
  double segundos_copia = 0;
  long pico_kib = 0;
  std::optional<unsigned long long> alocacoes;
  long long linhas = 0;
  int codigo = -1;
  // Só no cenário com arquivos de extensão: o tempo de abrir, ler e fechar um deles por registro
  // de rede com extensão, sem converter nada; o piso que a conversão não tem como furar, já que
  // cada arquivo fica aberto só durante uma leitura.
  std::optional<double> segundos_aberturas;

  double PorSegundo() const { return registros / segundos_conversao; }
  double Razao() const { return segundos_conversao / segundos_copia; }
};

double Segundos(std::chrono::steady_clock::time_point inicio) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

fs::path PastaDasFerramentas() {
  return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string Executavel() {
  if (const char* caminho = std::getenv("QUIRAMO_EXECUTAVEL")) return caminho;
  return (PastaDasFerramentas().parent_path() / "quiramo").string();
}

std::optional<std::string> ContadorAlocacoes() {
  const fs::path biblioteca = PastaDasFerramentas() / "libconta_alocacoes.so";
  if (!fs::exists(biblioteca)) return std::nullopt;
  return biblioteca.string();
}

// Roda o quiramo da pasta conv; devolve o código de saída, o pico de memória do filho e, com o
// contador, as alocações.
int Converte(const std::string& executavel, const std::string& raiz,
             const std::vector<std::string>& parametros, Medida& medida) {
  const std::optional<std::string> contador = ContadorAlocacoes();
  const std::string arquivo_contagem = raiz + "alocacoes.txt";
  const pid_t filho = ::fork();
  if (filho < 0) return -1;
  if (filho == 0) {
    if (::chdir((raiz + "conv").c_str()) != 0) ::_exit(127);
    // As medidas não vão para o histórico de quem as roda; o do benchmark fica ao lado das
    // instalações dele, fora delas.
    ::setenv("QUIRAMO_HISTORICO", (raiz + "../historico").c_str(), 0);
    if (contador) {
      ::setenv("LD_PRELOAD", contador->c_str(), 1);
      ::setenv("QUIRAMO_CONTA_ALOCACOES", arquivo_contagem.c_str(), 1);
    }
    std::vector<const char*> argv = {executavel.c_str()};
    for (const std::string& p : parametros) argv.push_back(p.c_str());
    argv.push_back(nullptr);
    ::execv(executavel.c_str(), const_cast<char* const*>(argv.data()));
    ::_exit(127);
  }
  int status = 0;
  rusage uso{};
  if (::wait4(filho, &status, 0, &uso) != filho) return -1;
  medida.pico_kib = uso.ru_maxrss;
  if (contador) {
    unsigned long long alocacoes = 0;
    std::ifstream contagem(arquivo_contagem);
    if (contagem >> alocacoes) medida.alocacoes = alocacoes;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Os arquivos das pastas de log da instalação cujo nome começa com `prefixo`.
std::vector<fs::path> ArquivosDoLog(const std::string& raiz, const std::string& prefixo) {
  std::vector<fs::path> achados;
  for (const auto& entrada : fs::recursive_directory_iterator(raiz + "log")) {
    if (entrada.is_regular_file() && entrada.path().filename().string().rfind(prefixo, 0) == 0) {
      achados.push_back(entrada.path());
    }
  }
  return achados;
}

// Só os logs (não os arquivos de extensão nem os outros arquivos da pasta).
std::vector<fs::path> Logs(const std::string& raiz) {
  return ArquivosDoLog(raiz, "log_");
}

// Os arquivos de extensão do dia.
std::vector<fs::path> Extensoes(const std::string& raiz) {
  return ArquivosDoLog(raiz, std::string("ext_") + kDia);
}

// Cada registro de rede com extensão faz a conversão abrir o arquivo da rede, ler o registro (e,
// nos arquivos com versão, antes o cabeçalho) em leituras posicionadas e fechá-lo; aqui, só a
// abertura, uma leitura e o fechamento, as mesmas vezes, pela pasta aberta do log, como a
// conversão faz: um piso por baixo do custo de verdade.
double AbreExtensoes(const std::vector<fs::path>& extensoes, long long aberturas) {
  if (extensoes.empty()) return 0;
  const int pasta = ::open(extensoes[0].parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  if (pasta < 0) return 0;
  std::vector<std::string> nomes;
  for (const fs::path& e : extensoes) nomes.push_back(e.filename().string());
  char bloco[4096];
  const auto inicio = std::chrono::steady_clock::now();
  for (long long i = 0; i < aberturas; ++i) {
    const std::string& nome = nomes[static_cast<std::size_t>(i) % nomes.size()];
    const int arquivo = ::openat(pasta, nome.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    if (arquivo < 0) continue;
    const auto registro = static_cast<off_t>(1 + i % (t::kRegistrosPorExtensao - 1));
    if (::pread(arquivo, bloco, 745, registro * 387) < 0) {
      std::fputs("leitura de extens\xc3\xa3o falhou\n", stderr);
    }
    ::close(arquivo);
  }
  const double segundos = Segundos(inicio);
  ::close(pasta);
  return segundos;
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

long long ContaLinhas(const fs::path& pasta) {
  long long linhas = 0;
  std::vector<char> bloco(1 << 16);
  for (const auto& arquivo : fs::directory_iterator(pasta)) {
    std::ifstream entrada(arquivo.path(), std::ios::binary);
    while (entrada.read(bloco.data(), static_cast<std::streamsize>(bloco.size())) ||
           entrada.gcount() > 0) {
      for (std::streamsize i = 0; i < entrada.gcount(); ++i) linhas += bloco[i] == '\n';
    }
  }
  return linhas;
}

void GravaTexto(const std::string& caminho, const std::string& texto) {
  fs::create_directories(fs::path(caminho).parent_path());
  std::string crlf;
  for (char c : texto) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  std::ofstream(caminho, std::ios::binary) << crlf;
}

// A tabela de BINs no seu tamanho máximo: 200 entradas de 21 faixas, todas das redes dos
// registros, de modo que cada registro percorre as faixas da sua rede. Nenhuma faixa casa com os
// cartões sorteados (todos começam com 3, 4, 5 ou 6), a não ser a última de cada rede.
std::string TabelaBinsCheia() {
  const int redes[] = {1, 2, 3, 6, 33, 51, 4, 5};
  const int entradas_por_rede = 200 / static_cast<int>(std::size(redes));
  std::string ini;
  for (int rede : redes) {
    ini += "[" + std::to_string(rede) + "]\n";
    for (int e = 1; e <= entradas_por_rede; ++e) {
      char numero[8];
      std::snprintf(numero, sizeof numero, "%03d", e);
      ini += std::string("Tipo_") + numero + "=" + (e % 2 == 0 ? "D" : "C") + "\n";
      ini += std::string("Nome_") + numero + "=PRODUTO " + numero + "\n";
      std::string faixas;
      for (int f = 0; f < 21; ++f) {
        if (!faixas.empty()) faixas += ";";
        faixas += f % 2 == 0 ? "9" + std::to_string(10 + f)
                             : "7" + std::to_string(f) + "0-7" + std::to_string(f) + "9";
      }
      if (e == entradas_por_rede) faixas.replace(faixas.rfind(';') + 1, std::string::npos, "4");
      ini += std::string("Bins_") + numero + "=" + faixas + "\n";
    }
  }
  return ini;
}

// Arquivos de extensão de outros dias, como numa pasta de log que guarda um ano deles.
void GravaArquivosAntigos(const std::string& pasta_log, int quantidade) {
  const char* finais[] = {"005", "021", "070", "125", "146", "181", "186", "203", "207",
                          "229", "271", "296", "297", "302", "303", "308", "309"};
  int gravados = 0;
  for (int mes = 1; mes <= 12 && gravados < quantidade; ++mes) {
    for (int dia = 1; dia <= 31 && gravados < quantidade; ++dia) {
      char mmdd[8];
      std::snprintf(mmdd, sizeof mmdd, "%02d%02d", mes, dia);
      if (std::strcmp(mmdd, kDia) == 0) continue;
      for (const char* final : finais) {
        if (gravados++ >= quantidade) break;
        std::ofstream(pasta_log + "/ext_" + mmdd + "." + final, std::ios::binary) << "x";
      }
    }
  }
}

struct Cenario {
  char letra;
  const char* descricao;
  int empresas;  // a pasta principal e mais empresas-1 pastas de empresa
  t::RedesSorteadas redes;
  bool extensoes;
  int arquivos_antigos;
  bool tabela_bins;
  bool stone;
  bool largura_fixa;
};

const std::vector<Cenario> kCenarios = {
    {'a', "padr\xc3\xa3o, redes sem extens\xc3\xa3o, com separadores", 5,
     t::RedesSorteadas::SemExtensao, false, 0, false, false, false},
    {'b', "metade em redes com extens\xc3\xa3o, todos os tipos", 1,
     t::RedesSorteadas::MetadeComExtensao, true, 0, false, false, false},
    {'B',
     "como (b), extens\xc3\xb5"
     "es do dia ausentes, 6.000 outros arquivos",
     1, t::RedesSorteadas::MetadeComExtensao, false, 6000, false, false, false},
    {'p',
     "como (b), extens\xc3\xb5"
     "es do dia ausentes, pasta sem outros arquivos",
     1, t::RedesSorteadas::MetadeComExtensao, false, 0, false, false, false},
    {'c', "como (a), tabela de BINs cheia (200 entradas, 21 faixas)", 5,
     t::RedesSorteadas::SemExtensao, false, 0, true, false, false},
    {'d', "registros Stone", 1, t::RedesSorteadas::SemExtensao, false, 0, false, true, false},
    {'e', "como (a), largura fixa com todas as colunas adicionais", 5,
     t::RedesSorteadas::SemExtensao, false, 0, false, false, true},
};

std::vector<std::string> Parametros(const Cenario& c, const std::string& saida) {
  const std::string dia = std::string("-d") + kDia;
  if (c.stone) return {dia, "-d" + saida, "-xs", "-x", "-x", "-x", "-x", "-x", "-x", "-ss"};
  if (c.largura_fixa) {
    return {dia,   "-d" + saida, "-xn", "-xs", "-xs", "-xl", "-xn",
            "-xs", "-xn",        "-xn", "-x",  "-xs", "-xs"};
  }
  return {dia, "-d" + saida, "-xs"};
}

struct Rodada {
  int repeticoes = 3;
  bool mantem = false;
};

// Cada medida é a melhor de algumas vezes, a conversão e a cópia cada uma a sua: com outros
// processos na máquina, uma vez só mede também quem mais estava rodando. O pico de memória é o
// maior das vezes, e um código de saída diferente de 0 em qualquer delas fica.
template <typename Vez>
void RodaVezes(int repeticoes, Medida& medida, Vez&& vez) {
  for (int i = 0; i < repeticoes; ++i) {
    Medida esta = medida;
    vez(esta);
    if (i == 0) {
      medida = esta;
      continue;
    }
    medida.segundos_conversao = std::min(medida.segundos_conversao, esta.segundos_conversao);
    medida.segundos_copia = std::min(medida.segundos_copia, esta.segundos_copia);
    if (esta.segundos_aberturas) {
      medida.segundos_aberturas = std::min(*medida.segundos_aberturas, *esta.segundos_aberturas);
    }
    medida.pico_kib = std::max(medida.pico_kib, esta.pico_kib);
    if (medida.codigo == 0) medida.codigo = esta.codigo;
  }
}

Medida Mede(const std::string& executavel, const std::string& trabalho, const Cenario& c,
            int registros, const Rodada& rodada) {
  t::OpcoesInstalacaoExemplo opcoes;
  opcoes.mmdd = kDia;
  opcoes.empresas = {"00000001", "00000002", "00000003", "00000004", "00000005"};
  opcoes.empresas.resize(static_cast<std::size_t>(c.empresas));
  opcoes.registros_por_log = registros / c.empresas;
  opcoes.redes = c.redes;
  opcoes.grava_extensoes = c.extensoes;
  const std::string raiz = trabalho + "/instalacao_" + c.letra + std::to_string(registros) + "/";
  fs::remove_all(raiz);
  Medida medida;
  if (c.stone) {
    // Só o log Stone do dia: a conversão Stone não lê os logs padrão.
    opcoes.registros_por_log = 1;
    t::CriaInstalacaoExemplo(raiz, opcoes);
    for (const fs::path& log : Logs(raiz)) fs::remove(log);
    t::GeradorRegistrosStone gerador(opcoes.semente);
    t::GravaLogGerado(raiz + "log/log_" + kDia + ".265", gerador, registros, opcoes.empresas, kDia);
    medida.registros = registros;
  } else {
    t::CriaInstalacaoExemplo(raiz, opcoes);
    medida.registros = t::TotalRegistros(opcoes);
  }
  if (c.arquivos_antigos > 0) GravaArquivosAntigos(raiz + "log", c.arquivos_antigos);
  if (c.tabela_bins) GravaTexto(raiz + "config/RELKAVOR.INI", TabelaBinsCheia());
  if (c.largura_fixa) GravaTexto(raiz + "config/Converte.ini", t::ConverteIniOuro());
  const std::string saida = raiz + "saida";
  fs::create_directories(saida);

  RodaVezes(rodada.repeticoes, medida, [&](Medida& vez) {
    const auto inicio = std::chrono::steady_clock::now();
    vez.codigo = Converte(executavel, raiz, Parametros(c, saida), vez);
    vez.segundos_conversao = Segundos(inicio);
    fs::remove_all(raiz + "copia");
    vez.segundos_copia = CopiaLogs(Logs(raiz), raiz + "copia");
    // Metade dos registros do cenário é de redes com extensão (uma a cada duas do gerador).
    if (c.extensoes) vez.segundos_aberturas = AbreExtensoes(Extensoes(raiz), vez.registros / 2);
  });
  medida.linhas = ContaLinhas(saida);
  if (rodada.mantem) {
    // Para medir de novo com um perfilador, da pasta conv, com os mesmos parâmetros.
    fs::remove_all(raiz + "copia");
    std::string comando = "cd " + raiz + "conv && " + executavel;
    for (const std::string& p : Parametros(c, saida)) comando += " " + p;
    std::printf("    mantida: %s\n", comando.c_str());
  } else {
    fs::remove_all(raiz);
  }
  return medida;
}

std::string Alocacoes(const Medida& m) {
  if (!m.alocacoes)
    return "aloca\xc3\xa7\xc3\xb5"
           "es -";
  char texto[96];
  std::snprintf(texto, sizeof texto,
                "%llu aloca\xc3\xa7\xc3\xb5"
                "es (%.4f/registro)",
                *m.alocacoes, static_cast<double>(*m.alocacoes) / static_cast<double>(m.registros));
  return texto;
}

void Mostra(const Cenario& c, const Medida& m) {
  std::printf(
      "(%c) %s\n    %lld registros: %.3f s, %.0f registros/s; c\xc3\xb3pia %.3f s, raz\xc3\xa3o "
      "%.1f; pico %.1f MiB; %s; %lld linhas, sa\xc3\xad"
      "da %d\n",
      c.letra, c.descricao, m.registros, m.segundos_conversao, m.PorSegundo(), m.segundos_copia,
      m.Razao(), m.pico_kib / 1024.0, Alocacoes(m).c_str(), m.linhas, m.codigo);
  if (m.segundos_aberturas) {
    const double resto = m.segundos_conversao - *m.segundos_aberturas;
    std::printf(
        "    s\xc3\xb3 abrir, ler e fechar um arquivo de extens\xc3\xa3o por registro de rede com "
        "extens\xc3\xa3o: %.3f s (%.0f%% da convers\xc3\xa3o); o resto, %.0f registros/s\n",
        *m.segundos_aberturas, 100 * *m.segundos_aberturas / m.segundos_conversao,
        resto > 0 ? m.registros / resto : 0.0);
  }
  std::fflush(stdout);
}

struct Meta {
  std::string texto;
  bool atingida;
};

void MostraMeta(const Meta& meta) {
  std::printf("  %-62s %s\n", meta.texto.c_str(), meta.atingida ? "sim" : "N\xc3\x83O");
}

int Uso() {
  std::fputs(
      "uso: benchmark_conversao [--registros N] [--grande N] [--so CENARIOS] [--vezes N] "
      "[--mantem] [PASTA]\n"
      "cen\xc3\xa1rios: a b B (b sem extens\xc3\xb5"
      "es, 6.000 arquivos) p (b sem extens\xc3\xb5"
      "es) c d e\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int registros = 1000000;
  int grande = 5000000;
  std::string escolhidos = "abBpcde";
  std::string trabalho = fs::temp_directory_path().string();
  Rodada rodada;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--mantem") {
      rodada.mantem = true;
      continue;
    }
    if ((arg == "--registros" || arg == "--grande" || arg == "--so" || arg == "--vezes") &&
        i + 1 < argc) {
      const std::string valor = argv[++i];
      if (arg == "--so") {
        escolhidos = valor;
      } else if (arg == "--vezes") {
        rodada.repeticoes = std::atoi(valor.c_str());
      } else {
        (arg == "--registros" ? registros : grande) = std::atoi(valor.c_str());
      }
    } else if (!arg.empty() && arg[0] == '-') {
      return Uso();
    } else {
      trabalho = arg;
    }
  }
  if (registros < 1000 || rodada.repeticoes < 1) return Uso();
  const std::string executavel = Executavel();
  std::printf("quiramo: %s\n", executavel.c_str());

  std::vector<Meta> metas;
  bool completas = true;
  const auto confere = [&](const Medida& m) {
    completas = completas && m.codigo == 0 && m.linhas > 0;
  };
  std::vector<std::optional<Medida>> medidas(kCenarios.size());
  for (std::size_t i = 0; i < kCenarios.size(); ++i) {
    if (escolhidos.find(kCenarios[i].letra) == std::string::npos) continue;
    medidas[i] = Mede(executavel, trabalho, kCenarios[i], registros, rodada);
    Mostra(kCenarios[i], *medidas[i]);
    confere(*medidas[i]);
  }
  const auto medida = [&](char letra) -> const Medida* {
    for (std::size_t i = 0; i < kCenarios.size(); ++i) {
      if (kCenarios[i].letra == letra && medidas[i]) return &*medidas[i];
    }
    return nullptr;
  };
  char texto[128];
  if (const Medida* a = medida('a')) {
    std::snprintf(texto, sizeof texto, "(a) >= 1.000.000 registros/s: %.0f", a->PorSegundo());
    metas.push_back({texto, a->PorSegundo() >= 1000000});
    std::snprintf(texto, sizeof texto, "(a) <= 8 vezes a c\xc3\xb3pia: %.1f", a->Razao());
    metas.push_back({texto, a->Razao() <= 8});
  }
  if (const Medida* b = medida('b')) {
    std::snprintf(texto, sizeof texto, "(b) >= 400.000 registros/s: %.0f", b->PorSegundo());
    metas.push_back({texto, b->PorSegundo() >= 400000});
  }
  if (const Medida* bb = medida('B'); bb && medida('p')) {
    const double r = bb->segundos_conversao / medida('p')->segundos_conversao;
    std::snprintf(texto, sizeof texto, "(b') <= 1,2 vezes sem os outros arquivos: %.2f", r);
    metas.push_back({texto, r <= 1.2});
  }
  if (const Medida* c = medida('c'); c && medida('a')) {
    const double r = c->segundos_conversao / medida('a')->segundos_conversao;
    std::snprintf(texto, sizeof texto, "(c) <= 1,1 vezes (a): %.2f", r);
    metas.push_back({texto, r <= 1.1});
  }
  if (const Medida* d = medida('d')) {
    std::snprintf(texto, sizeof texto, "(d) >= 1.200.000 registros/s: %.0f", d->PorSegundo());
    metas.push_back({texto, d->PorSegundo() >= 1200000});
  }
  if (const Medida* e = medida('e'); e && medida('a')) {
    const double r = e->segundos_conversao / medida('a')->segundos_conversao;
    std::snprintf(texto, sizeof texto, "(e) <= 1,2 vezes (a): %.2f", r);
    metas.push_back({texto, r <= 1.2});
  }
  for (const auto& m : medidas) {
    if (!m || !m->alocacoes) continue;
    std::snprintf(texto, sizeof texto, "pico de mem\xc3\xb3ria < 8 MiB: %.1f MiB",
                  m->pico_kib / 1024.0);
    metas.push_back({texto, m->pico_kib < 8 * 1024});
    break;
  }

  if (grande > 0) {
    // A memória e as alocações não podem crescer com o log.
    // Uma vez só: aqui contam o pico e as alocações, não o tempo.
    const Rodada uma{1, false};
    const Medida pequeno = Mede(executavel, trabalho, kCenarios[0], 100000, uma);
    Mostra(kCenarios[0], pequeno);
    const Medida maior = Mede(executavel, trabalho, kCenarios[0], grande, uma);
    Mostra(kCenarios[0], maior);
    confere(pequeno);
    confere(maior);
    std::snprintf(texto, sizeof texto, "pico igual com 100 mil e %d registros: %.1f e %.1f MiB",
                  grande, pequeno.pico_kib / 1024.0, maior.pico_kib / 1024.0);
    metas.push_back({texto, maior.pico_kib <= pequeno.pico_kib * 21 / 20});
    if (pequeno.alocacoes && maior.alocacoes) {
      std::snprintf(texto, sizeof texto, "nenhuma aloca\xc3\xa7\xc3\xa3o por registro: %llu e %llu",
                    *pequeno.alocacoes, *maior.alocacoes);
      const double por_registro =
          (static_cast<double>(*maior.alocacoes) - static_cast<double>(*pequeno.alocacoes)) /
          (grande - 100000);
      metas.push_back({texto, por_registro < 0.0001});
    }
  }

  std::printf("metas:\n");
  bool todas = completas;
  for (const Meta& meta : metas) {
    MostraMeta(meta);
    todas = todas && meta.atingida;
  }
  std::printf(
      "convers\xc3\xb5"
      "es completas: %s\n",
      completas ? "sim" : "N\xc3\x83O");
  return todas ? 0 : 1;
}
