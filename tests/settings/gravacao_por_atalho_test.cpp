// Os diálogos gravam Configuracao.ini e Converte.ini de uma vez (um temporário trocado pelo
// original). Quando o INI é um atalho para um arquivo de outro lugar (a mesma configuração para
// várias instalações), o atalho continua atalho e o arquivo para onde ele aponta recebe os
// valores novos: trocar o atalho por um arquivo comum deixaria as outras instalações com os
// valores antigos, sem aviso.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "settings/configuracao.h"
#include "settings/dados_adicionais.h"
#include "support/pasta_temporaria.h"
#include "support/servicos_falsos.h"
#include "support/so_posix.h"

namespace quiramo::teste {
namespace {

namespace fs = std::filesystem;

TEST(GravacaoPorAtalho, OsDoisInisDosDialogosGravamNoAlvoEOAtalhoFica) {
  QUIRAMO_SO_POSIX(kDispositivos);
  InstalacaoTeste inst;
  ProgramaTeste teste(inst);
  Programa& ctx = teste.ctx;
  PastaTemporaria compartilhada;
  const fs::path alvo_configuracao = fs::path(compartilhada.Caminho()) / "Configuracao.ini";
  const fs::path alvo_converte = fs::path(compartilhada.Caminho()) / "Converte.ini";
  std::ofstream(alvo_configuracao, std::ios::binary)
      << "[Configuracao]\r\nPathArqDestino=/antiga\r\n";
  std::ofstream(alvo_converte, std::ios::binary) << "[DadosAdicionais]\r\nDoc Cancel=1\r\n";
  // Um atalho absoluto e um relativo.
  const fs::path atalho_configuracao = inst.Caminho("config/Configuracao.ini");
  const fs::path atalho_converte = inst.Caminho("config/Converte.ini");
  fs::create_symlink(alvo_configuracao, atalho_configuracao);
  fs::create_symlink(fs::relative(alvo_converte, atalho_converte.parent_path()), atalho_converte);
  const fs::path antes_configuracao = fs::read_symlink(atalho_configuracao);
  const fs::path antes_converte = fs::read_symlink(atalho_converte);

  Configuracao valores;
  valores.PathArqDestino = "/nova";
  ASSERT_TRUE(GravaArqConfiguracao(ctx.ref, valores));
  ASSERT_TRUE(CriaArquivoDadosAdicionais(ctx.ref, {"Valor Saque"}));

  EXPECT_TRUE(fs::is_symlink(atalho_configuracao));
  EXPECT_TRUE(fs::is_symlink(atalho_converte));
  EXPECT_EQ(fs::read_symlink(atalho_configuracao), antes_configuracao);
  EXPECT_EQ(fs::read_symlink(atalho_converte), antes_converte);
  EXPECT_NE(LeArquivoInteiro(alvo_configuracao.string()).find("PathArqDestino=/nova\r\n"),
            std::string::npos);
  EXPECT_EQ(LeArquivoInteiro(alvo_converte.string()), "[DadosAdicionais]\r\nValor Saque=1\r\n");
  // E a leitura, pelos atalhos, vê os valores novos.
  ASSERT_TRUE(LeArqConfiguracao(ctx.ref, ctx.opcoes));
  EXPECT_EQ(ctx.opcoes.config.PathArqDestino, "/nova");
  EXPECT_EQ(LeArquivoDadosAdicionais(ctx.ref), (DadosAdicionais{"Valor Saque"}));
  // Nada sobrou ao lado do alvo nem do atalho.
  EXPECT_EQ(
      std::distance(fs::directory_iterator(compartilhada.Caminho()), fs::directory_iterator{}), 2);
}

}  // namespace
}  // namespace quiramo::teste
