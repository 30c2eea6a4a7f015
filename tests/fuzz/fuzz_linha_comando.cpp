// A linha de comando da entrada seguida da conversão de uma instalação pequena (um dia com logs
// padrão, numerados e Stone), pelo mesmo caminho do executável. A pasta de saída e o nome do
// arquivo convertido ficam dentro da instalação: o fuzzer não grava pelo disco afora.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "apoio_fuzz.h"
#include "app/inicio.h"
#include "app/linha_comando.h"
#include "support/registros.h"

namespace {

constexpr const char* kCartao = "4111119753186420";
constexpr std::size_t kMaisParametros = 13;

void PreparaInstalacao(quiramo::teste::InstalacaoTeste& inst) {
  using namespace quiramo;
  static bool pronta = false;
  if (pronta) return;
  pronta = true;
  inst.CriaPasta("saida");
  inst.GravaIni("config/Configuracao.ini",
                "[Configuracao]\nPathArqDestino=" + inst.Caminho("saida") +
                    "\nIncluirSeparadores=1\nIncluirCNPJ=1\n");
  std::vector<RegistroLog> registros;
  for (const char* nsu : {"000001", "000002", "000003"}) {
    registros.push_back(teste::RegistroPadrao().nsu_tef(nsu).cartao(kCartao));
  }
  inst.GravaLogPadrao("log/log_0914.dat", registros);
  inst.GravaLogPadrao("log/log_0914.001", registros);
  inst.GravaLogPadrao("log/empresas/00000002/log_0915.dat", registros);
}

// Os parâmetros que já trazem o cartão (separado ou não por outros caracteres) voltam com razão
// nas mensagens que os citam: não dizem nada do que a conversão mostra dos logs.
bool CitaOCartao(const std::uint8_t* dados, std::size_t tamanho) {
  std::string digitos;
  for (std::size_t i = 0; i < tamanho; ++i) {
    if (dados[i] >= '0' && dados[i] <= '9') digitos.push_back(static_cast<char>(dados[i]));
  }
  return digitos.find(kCartao) != std::string::npos;
}

// Um parâmetro sem separadores de pasta nem "..": ele fica na pasta de saída.
std::string SemPasta(std::string parametro) {
  std::erase_if(parametro, [](char c) { return c == '/' || c == '\\'; });
  for (std::size_t ponto; (ponto = parametro.find("..")) != std::string::npos;) {
    parametro.erase(ponto, 2);
  }
  return parametro;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
  using namespace quiramo;
  teste::InstalacaoTeste& inst = fuzz::Instalacao();
  PreparaInstalacao(inst);
  if (CitaOCartao(dados, tamanho) || ::chdir(inst.PastaPrograma().c_str()) != 0) return 0;

  // Os parâmetros vêm separados por NUL; a posição 2 é a pasta de saída ou -CONFIG.
  std::vector<std::string> parametros = {"quiramo"};
  std::string atual;
  for (std::size_t i = 0; i < tamanho && parametros.size() <= kMaisParametros; ++i) {
    if (dados[i] != 0) {
      atual.push_back(static_cast<char>(dados[i]));
      continue;
    }
    parametros.push_back(atual);
    atual.clear();
  }
  parametros.push_back(atual);
  if (parametros.size() < 3) parametros.resize(3);
  parametros[2] = parametros[2] == "-CONFIG" ? parametros[2] : "-d" + inst.Caminho("saida");
  if (parametros.size() > 11) parametros[11] = SemPasta(parametros[11]);

  teste::ProgramaTeste t;
  t->opcoes.linha = LeParametros(parametros);
  FormCreate(*t);
  ExecutaLinhaComando(*t);

  for (const auto& entrada : std::filesystem::directory_iterator(inst.Caminho("saida"))) {
    fuzz::ConfereCartoes(inst.Le(std::filesystem::relative(entrada.path(), inst.Raiz()).string()),
                         {kCartao});
    std::filesystem::remove_all(entrada.path());
  }
  for (const auto& [icone, texto] : t.mensagens.mensagens) fuzz::ConfereCartoes(texto, {kCartao});
  return 0;
}
