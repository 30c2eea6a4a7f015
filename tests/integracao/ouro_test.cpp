// A instalação fixa convertida pelo executável em todo tipo de pedido, comparada byte a byte com
// os arquivos guardados em tests/integracao/ouro/: qualquer mudança de uma linha, de um nome de
// arquivo ou de um arquivo a mais ou a menos aparece aqui.
//
// Quando uma mudança das linhas é de propósito, os arquivos guardados se refazem com
//   QUIRAMO_REGRAVA_OURO=1 ctest --test-dir build -R Ouro
// e a diferença entra no commit, para quem revisar ver cada linha que mudou.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "../app/apoio_app.h"
#include "app/codigos_saida.h"
#include "support/instalacao_ouro.h"

namespace quiramo::teste {
namespace {

namespace fs = std::filesystem;

struct Pedido {
  const char* nome;  // também a pasta dos arquivos guardados
  bool colunas_adicionais;
  std::vector<std::string> parametros;  // "%SAIDA%" é a pasta de saída do pedido
};

// As posições 3 a 13: separadores, coluna de cancelamento, ano, data local ou da rede, despreza
// inválidos, rede autorizadora, período, Stone, nome, CNPJ, NSU do autorizador com 9 posições.
const std::vector<Pedido> kPedidos = {
    {"dia_separado",
     false,
     {"-d0914", "-d%SAIDA%", "-xs", "-xs", "-xs", "-xl", "-xn", "-xs", "-xn", "-xn", "-ndia.txt",
      "-xs", "-xn"}},
    {"dia_largura_fixa",
     false,
     {"-d0914", "-d%SAIDA%", "-xn", "-xs", "-xs", "-xr", "-xs", "-xs", "-xn", "-xn", "-ndia.txt",
      "-xs", "-xs"}},
    {"dia_largura_fixa_nsu9",
     false,
     {"-d0914", "-d%SAIDA%", "-xn", "-xn", "-xn", "-xl", "-xn", "-xn", "-xn", "-xn", "-ndia.txt",
      "-xn", "-xn"}},
    {"dia_adicionais_separado",
     true,
     {"-d0914", "-d%SAIDA%", "-xs", "-xs", "-xs", "-xl", "-xn", "-xs", "-xn", "-xn", "-ndia.txt",
      "-xs", "-xn"}},
    {"dia_adicionais_largura_fixa",
     true,
     {"-d0914", "-d%SAIDA%", "-xn", "-xn", "-xs", "-xl", "-xn", "-xs", "-xn", "-xn", "-ndia.txt",
      "-xs", "-xs"}},
    {"dia_minimo", false, {"-d0915", "-d%SAIDA%"}},
    // Sem o ano: num período ele seria o do ano corrente.
    {"periodo",
     false,
     {"-p09140916", "-d%SAIDA%", "-xs", "-xx", "-xn", "-xl", "-xn", "-xs", "-ps"}},
    {"periodo_largura_fixa",
     true,
     {"-p09140916", "-d%SAIDA%", "-xn", "-xx", "-xn", "-xr", "-xs", "-xn", "-ps"}},
    {"stone_separado",
     false,
     {"-d0914", "-d%SAIDA%", "-xs", "-xx", "-xs", "-xl", "-xn", "-xs", "-xn", "-ss", "-x", "-xs"}},
    {"stone_largura_fixa",
     true,
     {"-d0914", "-d%SAIDA%", "-xn", "-xx", "-xs", "-xl", "-xn", "-xn", "-xn", "-ss", "-x", "-xn"}},
    {"empresa",
     false,
     {"-d0914", "-d%SAIDA%", "-xs", "-xx", "-xs", "-xl", "-xn", "-xs", "-xn", "-xn", "-x", "-xs",
      "-xn", "-e00000002"}},
    {"configuracao", true, {"-d0914", "-CONFIG"}},
    {"configuracao_empresa", false, {"-d0914", "-config", "-e00000003"}},
};

void PrintTo(const Pedido& pedido, std::ostream* saida) {
  *saida << pedido.nome;
}

// Os arquivos de uma pasta, pelo nome.
std::map<std::string, std::string> Arquivos(const fs::path& pasta) {
  std::map<std::string, std::string> arquivos;
  if (!fs::exists(pasta)) return arquivos;
  for (const auto& entrada : fs::directory_iterator(pasta)) {
    arquivos[entrada.path().filename().string()] = LeArquivoInteiro(entrada.path().string());
  }
  return arquivos;
}

void Regrava(const fs::path& pasta, const std::map<std::string, std::string>& arquivos) {
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  for (const auto& [nome, bytes] : arquivos) {
    std::ofstream saida(pasta / nome, std::ios::binary);
    saida.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
}

// A primeira linha que difere, para a mensagem da falha não despejar arquivos inteiros.
std::string PrimeiraDiferenca(const std::string& esperado, const std::string& obtido) {
  std::size_t inicio = 0;
  while (true) {
    const std::size_t fim_e = esperado.find('\n', inicio);
    const std::size_t fim_o = obtido.find('\n', inicio);
    const std::string linha_e =
        esperado.substr(inicio, fim_e == std::string::npos ? fim_e : fim_e - inicio + 1);
    const std::string linha_o =
        obtido.substr(inicio, fim_o == std::string::npos ? fim_o : fim_o - inicio + 1);
    if (linha_e != linha_o || fim_e == std::string::npos) {
      return "esperada: [" + linha_e + "]\nobtida:   [" + linha_o + "]";
    }
    inicio = fim_e + 1;
  }
}

class OuroTeste : public ::testing::TestWithParam<Pedido> {};

TEST_P(OuroTeste, ConvertidoIgualAoGuardado) {
  const Pedido& pedido = GetParam();
  InstalacaoTeste inst;
  PreencheInstalacaoOuro(inst);
  const std::string saida = inst.Caminho("saida");
  inst.CriaPasta("saida");
  inst.GravaIni("config/Configuracao.ini", ConfiguracaoIniOuro(saida));
  if (pedido.colunas_adicionais) inst.GravaIni("config/Converte.ini", ConverteIniOuro());

  std::vector<std::string> parametros;
  for (std::string p : pedido.parametros) {
    if (const auto pos = p.find("%SAIDA%"); pos != std::string::npos) p.replace(pos, 7, saida);
    parametros.push_back(p);
  }
  const ExecucaoQuiramo r = ExecutaQuiramo(inst.PastaPrograma(), parametros);
  ASSERT_TRUE(r.terminou);
  ASSERT_EQ(r.codigo, kSaidaSucesso) << r.erro;

  const auto obtidos = Arquivos(saida);
  const fs::path guardados = fs::path(QUIRAMO_PASTA_OURO) / pedido.nome;
  if (std::getenv("QUIRAMO_REGRAVA_OURO") != nullptr) {
    Regrava(guardados, obtidos);
    GTEST_SKIP() << "regravado em " << guardados;
  }
  const auto esperados = Arquivos(guardados);
  ASSERT_FALSE(esperados.empty()) << "nada guardado em " << guardados;
  ASSERT_EQ(obtidos.size(), esperados.size());
  for (const auto& [nome, bytes] : esperados) {
    const auto obtido = obtidos.find(nome);
    ASSERT_NE(obtido, obtidos.end()) << nome << " não foi gerado";
    EXPECT_TRUE(obtido->second == bytes) << nome << "\n"
                                         << PrimeiraDiferenca(bytes, obtido->second);
  }
}

INSTANTIATE_TEST_SUITE_P(Pedidos, OuroTeste, ::testing::ValuesIn(kPedidos),
                         [](const ::testing::TestParamInfo<Pedido>& caso) {
                           return std::string(caso.param.nome);
                         });

}  // namespace
}  // namespace quiramo::teste
