// O inspetor de registros sobre a instalação fixa do teste de ouro, que passa por todos os
// leitores (extensões de todas as redes, BINs, CSU, Club Card, logs numerados): cada registro que
// ele diz gravado dá a linha que está no arquivo guardado do mesmo pedido, e os dois conjuntos de
// linhas são o mesmo.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "../app/apoio_app.h"
#include "../app/apoio_leitura.h"
#include "app/codigos_saida.h"
#include "support/instalacao_ouro.h"

namespace quiramo::teste {
namespace {

// Os logs do dia 0914 que a conversão lê: o log numerado 114 não é um log padrão e fica de fora.
const char* const kLogsDoDia[] = {
    "log/log_0914.dat",
    "log/log_0914.001",
    "log/log_0914.002",
    "log/empresas/00000002/log_0914.dat",
    "log/empresas/00000003/log_0914.dat",
};

struct PedidoOuro {
  const char* guardado;  // a pasta do arquivo guardado
  bool colunas_adicionais;
  std::vector<std::string> opcoes;  // as do inspetor, as mesmas do pedido guardado
};

void PrintTo(const PedidoOuro& pedido, std::ostream* saida) {
  *saida << pedido.guardado;
}

class ExplicaOuroTeste : public ::testing::TestWithParam<PedidoOuro> {};

TEST_P(ExplicaOuroTeste, LinhasIguaisAsGuardadas) {
  const PedidoOuro& pedido = GetParam();
  InstalacaoTeste inst;
  PreencheInstalacaoOuro(inst);
  inst.CriaPasta("saida");
  inst.GravaIni("config/Configuracao.ini", ConfiguracaoIniOuro(inst.Caminho("saida")));
  if (pedido.colunas_adicionais) inst.GravaIni("config/Converte.ini", ConverteIniOuro());
  const auto antes = FotografaPasta(inst.Raiz());

  std::vector<std::string> vistas;
  for (const char* log : kLogsDoDia) {
    const auto registros = std::filesystem::file_size(inst.Caminho(log)) / 214 - 1;
    std::vector<std::string> args = {"--explica", inst.Caminho(log),
                                     "1-" + std::to_string(registros)};
    args.insert(args.end(), pedido.opcoes.begin(), pedido.opcoes.end());
    const ExecucaoQuiramo r = ExecutaQuiramo(inst.PastaPrograma(), args);
    ASSERT_EQ(r.codigo, kSaidaSucesso) << log << r.erro;
    const std::vector<std::string> blocos = BlocosDoInspetor(r.saida);
    ASSERT_EQ(blocos.size(), registros) << log;
    for (const std::string& bloco : blocos) {
      if (std::string linha = LinhaDoBloco(bloco); !linha.empty()) vistas.push_back(linha);
    }
  }
  std::vector<std::string> guardadas = LinhasConvertidas(
      (std::filesystem::path(QUIRAMO_PASTA_OURO) / pedido.guardado / "log_0914.txt").string());
  ASSERT_FALSE(guardadas.empty());
  std::sort(vistas.begin(), vistas.end());
  std::sort(guardadas.begin(), guardadas.end());
  EXPECT_EQ(vistas, guardadas);
  EXPECT_EQ(FotografaPasta(inst.Raiz()), antes);
}

INSTANTIATE_TEST_SUITE_P(Pedidos, ExplicaOuroTeste,
                         ::testing::Values(PedidoOuro{"configuracao", true, {}},
                                           PedidoOuro{
                                               "configuracao_empresa", false, {"-e00000003"}}),
                         [](const ::testing::TestParamInfo<PedidoOuro>& caso) {
                           return std::string(caso.param.guardado);
                         });

}  // namespace
}  // namespace quiramo::teste
