// Os leitores pelo caminho da conversão: os nomes achados uma vez na listagem da pasta quando o
// log começa (ResolveExtensoesDoLog) e abertos a cada registro pela pasta aberta do log.

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "estado/extensoes_lidas.h"
#include "extensoes/extensoes_abc.h"
#include "extensoes/extensoes_rede.h"
#include "extensoes/gera_txt_extensao.h"
#include "platform/arquivos.h"
#include "platform/caminhos.h"
#include "support/extensoes.h"
#include "support/registros.h"
#include "support/servicos_falsos.h"
#include "support/so_posix.h"

namespace quiramo {
namespace {

using teste::ExtensaoTeste;
using teste::RegistroPadrao;

constexpr std::size_t kRegistroGlobalPayments = 91;

std::string RegistroGp(std::string_view nome) {
  return ExtensaoTeste(kRegistroGlobalPayments).Texto(1, 0, nome).Bytes();
}

class ExtensoesDoLog : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx->log.DiaLog = "0914";
    ctx->log.ArqLogAtual = ctx->ref.caminhos.PastaLog + kSeparador + "log_0914.dat";
  }

  // Um registro do log da rede 206 (arquivo ext_0914.203), do começo ao fim da sua conversão.
  std::string LeRegistroGp() {
    const GuardaExtensoesDoRegistro guarda(ctx->atual.extensoes_lidas);
    ctx->atual.reg = RegistroPadrao().cod_rede(206).ind_reg_ext(1);
    DefineExtensaoDoRegistro(ctx->log, ctx->atual);
    return std::string(LeExtensaoGlobalPayments(ctx.Registro(), ctx->atual).str());
  }

  teste::InstalacaoTeste inst;
  teste::ProgramaTeste ctx{inst};
};

// A pasta e os nomes ficam do começo do log, o conteúdo não: cada registro abre o arquivo como o
// servidor TEF o deixou, regravado no lugar, trocado por outro com o mesmo nome ou apagado.
TEST_F(ExtensoesDoLog, CadaRegistroLeOArquivoComoEleEstaAgora) {
  inst.GravaArquivo("log/ext_0914.203", RegistroGp("GP UM"));
  ResolveExtensoesDoLog(ctx->log);
  EXPECT_EQ(LeRegistroGp(), "GP UM");

  inst.GravaArquivo("log/ext_0914.203", RegistroGp("GP DOIS"));
  EXPECT_EQ(LeRegistroGp(), "GP DOIS");

  inst.GravaArquivo("log/novo.tmp", RegistroGp("GP TRES"));
  ASSERT_TRUE(TrocaArquivo(inst.Caminho("log/novo.tmp"), inst.Caminho("log/ext_0914.203")));
  EXPECT_EQ(LeRegistroGp(), "GP TRES");

  ASSERT_TRUE(ApagaArquivo(inst.Caminho("log/ext_0914.203")));
  EXPECT_EQ(LeRegistroGp(), "GlobalPayments");
}

// Uma pasta (ou, fora do Windows, uma fila) com o nome do arquivo de extensão entra na listagem,
// mas não é registro nenhum: os leitores ficam com os seus padrões, o valor do chamador fica, e a
// fila não prende a conversão esperando quem grave nela.
TEST_F(ExtensoesDoLog, PastaOuFilaComONomeDoArquivoNaoERegistro) {
  inst.CriaPasta("log/ext_0914.203");
#ifndef _WIN32
  ASSERT_EQ(::mkfifo(inst.Caminho("log/ext_0914.005").c_str(), 0600), 0);
#endif
  ResolveExtensoesDoLog(ctx->log);
  EXPECT_EQ(LeRegistroGp(), "GlobalPayments");
  std::uint16_t valor = 77;
  LeExtensaoA(ctx.Registro(), ctx->atual, valor);
  EXPECT_EQ(valor, 77);

#ifndef _WIN32
  const GuardaExtensoesDoRegistro guarda(ctx->atual.extensoes_lidas);
  ctx->atual.reg = RegistroPadrao().cod_rede(5).cod_trn(50).ind_reg_ext(1);
  DefineExtensaoDoRegistro(ctx->log, ctx->atual);
  EXPECT_EQ(LeExtensaoRedecard(ctx.Registro(), ctx->atual).produto, "MASTERCARD");
#endif
}

// Cada leitura fecha o seu arquivo, e a pasta aberta de um log fecha quando o seguinte começa: um
// programa que converte todo dia sem fechar não acumula descritores.
TEST_F(ExtensoesDoLog, NenhumDescritorFicaParaTras) {
  QUIRAMO_SO_POSIX("os descritores contados em /proc/self/fd");
  const std::filesystem::path descritores("/proc/self/fd");
  if (!std::filesystem::exists(descritores)) GTEST_SKIP() << "sem /proc/self/fd";
  const auto Abertos = [&] {
    return std::distance(std::filesystem::directory_iterator(descritores),
                         std::filesystem::directory_iterator());
  };
  inst.GravaArquivo("log/ext_0914.203", RegistroGp("GP"));
  const auto antes = Abertos();
  for (int log = 0; log < 3; ++log) {
    ResolveExtensoesDoLog(ctx->log);
    for (int registro = 0; registro < 20; ++registro) ASSERT_EQ(LeRegistroGp(), "GP");
    EXPECT_EQ(Abertos(), antes + 1) << "log " << log;  // só a pasta do log corrente
  }
}

}  // namespace
}  // namespace quiramo
