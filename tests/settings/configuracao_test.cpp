#include "settings/configuracao.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/arquivo_ini.h"
#include "platform/pasta_atual_teste.h"
#include "support/servicos_falsos.h"

namespace quiramo::teste {
namespace {

constexpr const char* kArquivo = "config/Configuracao.ini";

// Declaration order matters: inst is built first because teste receives it, and ctx refers to an
// object inside teste.
class ConfiguracaoTeste : public ::testing::Test {
 protected:
  ConfiguracaoTeste() : teste(inst), ctx(teste.ctx) {}

  // The default "<ausente>" tells a key that is not in the file from a key with an empty value.
  std::string Valor(const std::string& chave) {
    return LeTextoIni(inst.Caminho(kArquivo), "Configuracao", chave, "<ausente>");
  }

  InstalacaoTeste inst;
  ProgramaTeste teste;
  Programa& ctx;
};

// Without a file the return is false and only some fields take defaults: two switches go on, the
// output folder becomes lst and the schedule is emptied. Empresa and IncluirCNPJ are set first to
// show that they are left alone.
TEST_F(ConfiguracaoTeste, SemArquivoUsaOsPadroesEAvisaFalse) {
  ctx.opcoes.config.Empresa = "00000009";
  ctx.opcoes.config.HorarioAutomatico = "10:00:00";
  ctx.opcoes.config.IncluirCNPJ = true;
  EXPECT_FALSE(LeArqConfiguracao(ctx.ref, ctx.opcoes));
  EXPECT_EQ(ctx.opcoes.config.PathArqDestino, inst.Raiz() + "lst");
  EXPECT_TRUE(ctx.opcoes.config.IncluirSeparadores);
  EXPECT_TRUE(ctx.opcoes.config.DesprezaRegInvalido);
  EXPECT_EQ(ctx.opcoes.config.HorarioAutomatico, "");
  // O resto fica como estava.
  EXPECT_EQ(ctx.opcoes.config.Empresa, "00000009");
  EXPECT_TRUE(ctx.opcoes.config.IncluirCNPJ);
  EXPECT_TRUE(teste.mensagens.mensagens.empty());
}

TEST_F(ConfiguracaoTeste, LeTodasAsChaves) {
  inst.GravaIni(kArquivo,
                "[Configuracao]\n"
                "PathArqDestino=C:\\saida\\convertidos\n"
                "IncluirSeparadores=1\n"
                "Empresa=00000042\n"
                "IncluirAnoLancamento=1\n"
                "DesprezaRegInvalido=1\n"
                "DataRedeLocal=1\n"
                "IncluirRedeAutoriz=1\n"
                "IncluirCNPJ=1\n"
                "Nsu_host_tam12=1\n"
                "GerarAutomaticamente=1\n"
                "HorarioAutomatico=08:30:00\n"
                "Rede_Especifica=265\n");
  EXPECT_TRUE(LeArqConfiguracao(ctx.ref, ctx.opcoes));
  const Configuracao& c = ctx.opcoes.config;
  EXPECT_EQ(c.PathArqDestino, "C:\\saida\\convertidos");
  EXPECT_EQ(c.Empresa, "00000042");
  EXPECT_TRUE(c.IncluirSeparadores && c.IncluirAnoLancamento && c.DesprezaRegInvalido &&
              c.IncluirRedeAutoriz && c.IncluirCNPJ && c.Nsu_host_tam12);
  EXPECT_EQ(c.DataRedeLocal, 1);
  EXPECT_TRUE(c.GerarAutomaticamente);
  EXPECT_FALSE(c.GerarAutomaticamenteStone);
  EXPECT_EQ(c.HorarioAutomatico, "08:30:00");
  // ModoStone has no key of its own in the file: a non-empty Rede_Especifica turns it on.
  EXPECT_TRUE(c.ModoStone);
  EXPECT_EQ(c.Rede_Especifica, "265");
}

TEST_F(ConfiguracaoTeste, SoOTextoExato1Liga) {
  for (const char* valor : {"true", "01", "0", "", "sim", "2"}) {
    inst.GravaIni(kArquivo, std::string("[Configuracao]\nIncluirSeparadores=") + valor +
                                "\nDataRedeLocal=" + valor + "\nIncluirCNPJ=" + valor + "\n");
    // Switched on before each read, so finding them off proves that the read changed them; "01"
    // and "true" count as off just like an empty value.
    ctx.opcoes.config.IncluirSeparadores = true;
    ctx.opcoes.config.DataRedeLocal = 1;
    ctx.opcoes.config.IncluirCNPJ = true;
    ctx.opcoes.config.Nsu_host_tam12 = true;  // chave ausente também desliga
    EXPECT_TRUE(LeArqConfiguracao(ctx.ref, ctx.opcoes));
    EXPECT_FALSE(ctx.opcoes.config.IncluirSeparadores) << valor;
    EXPECT_EQ(ctx.opcoes.config.DataRedeLocal, 0) << valor;
    EXPECT_FALSE(ctx.opcoes.config.IncluirCNPJ) << valor;
    EXPECT_FALSE(ctx.opcoes.config.Nsu_host_tam12) << valor;
  }
}

// Um arquivo cortado, ou salvo por um editor que termina linhas só com CR: o CR no fim da
// última linha não faz parte do valor.
TEST_F(ConfiguracaoTeste, CrSozinhoNoFimDaLinhaNaoDesligaAChave) {
  // Lines end here in CR alone, in CR LF and, for the last one, in a CR with nothing after it. A
  // CR kept in the value would give "1" plus CR, which is not the exact "1" that turns a switch
  // on.
  inst.GravaArquivo(kArquivo,
                    "[Configuracao]\rPathArqDestino=C:\\lst\rIncluirCNPJ=1\r\n"
                    "IncluirSeparadores=1\r");
  EXPECT_TRUE(LeArqConfiguracao(ctx.ref, ctx.opcoes));
  EXPECT_EQ(ctx.opcoes.config.PathArqDestino, "C:\\lst");
  EXPECT_TRUE(ctx.opcoes.config.IncluirCNPJ);
  EXPECT_TRUE(ctx.opcoes.config.IncluirSeparadores);
}

TEST_F(ConfiguracaoTeste, HorariosDosDoisAgendamentos) {
  struct Caso {
    const char* texto;
    bool padrao;
    bool stone;
    const char* horario;
  };
  // Both schedules share the one HorarioAutomatico field. With both on, the Stone time wins
  // (08:00:00 and 09:00:00 give 09:00:00); with Stone at 0 its time is ignored and 08:00:00 stays;
  // with both off, the time in the file is not taken.
  const Caso casos[] = {
      {"GerarAutomaticamente=1\n", true, false, ""},
      {"GerarAutomaticamente=0\nHorarioAutomatico=08:00:00\n", false, false, ""},
      {"GerarAutomaticamente=1\nHorarioAutomatico=08:00:00\n"
       "GerarAutomaticamenteStone=1\nHorarioAutomaticoStone=09:00:00\n",
       true, true, "09:00:00"},
      {"GerarAutomaticamente=1\nHorarioAutomatico=08:00:00\n"
       "GerarAutomaticamenteStone=0\nHorarioAutomaticoStone=09:00:00\n",
       true, false, "08:00:00"},
      // A hora de um dígito que o campo antigo gravava com o branco depois dele.
      {"GerarAutomaticamente=1\nHorarioAutomatico=9 :30:00\n", true, false, "09:30:00"},
      // O que não é horário fica como está: o diálogo o mostra para ser corrigido.
      {"GerarAutomaticamente=1\nHorarioAutomatico=10:3 :00\n", true, false, "10:3 :00"},
  };
  for (const Caso& caso : casos) {
    inst.GravaIni(kArquivo, std::string("[Configuracao]\n") + caso.texto);
    // Stands for a time left by an earlier read; the first two cases expect an empty text, so it
    // must not survive.
    ctx.opcoes.config.HorarioAutomatico = "07:00:00";
    EXPECT_TRUE(LeArqConfiguracao(ctx.ref, ctx.opcoes));
    EXPECT_EQ(ctx.opcoes.config.GerarAutomaticamente, caso.padrao) << caso.texto;
    EXPECT_EQ(ctx.opcoes.config.GerarAutomaticamenteStone, caso.stone) << caso.texto;
    EXPECT_EQ(ctx.opcoes.config.HorarioAutomatico, caso.horario) << caso.texto;
  }
}

// An empty key and a missing key have the same effect: the mode goes off and the old text stays,
// so a non-empty Rede_Especifica in memory does not by itself mean that ModoStone is on.
TEST_F(ConfiguracaoTeste, RedeEspecificaVaziaDesligaStoneEGuardaOTextoAnterior) {
  for (const char* texto : {"Rede_Especifica=\n", "Empresa=1\n"}) {
    inst.GravaIni(kArquivo, std::string("[Configuracao]\n") + texto);
    ctx.opcoes.config.ModoStone = true;
    ctx.opcoes.config.Rede_Especifica = "265";
    EXPECT_TRUE(LeArqConfiguracao(ctx.ref, ctx.opcoes));
    EXPECT_FALSE(ctx.opcoes.config.ModoStone) << texto;
    EXPECT_EQ(ctx.opcoes.config.Rede_Especifica, "265") << texto;
  }
}

TEST_F(ConfiguracaoTeste, TextosCortadosA255MasOCaminhoDeSaidaInteiro) {
  // The path has 3 + 300 = 303 characters and comes back whole; Empresa has 300 and keeps the
  // first 255.
  const std::string caminho = "C:\\" + std::string(300, 'p');
  const std::string empresa(300, 'E');
  inst.GravaIni(kArquivo,
                "[Configuracao]\nPathArqDestino=" + caminho + "\nEmpresa=" + empresa + "\n");
  EXPECT_TRUE(LeArqConfiguracao(ctx.ref, ctx.opcoes));
  EXPECT_EQ(ctx.opcoes.config.PathArqDestino, caminho);
  EXPECT_EQ(ctx.opcoes.config.Empresa, empresa.substr(0, 255));
}

// O teste de presença olha também a pasta atual, mas os valores vêm sempre de DirConfig: um
// arquivo só na pasta do programa conta como achado e não traz valor nenhum.
TEST_F(ConfiguracaoTeste, ArquivoSoNaPastaAtualContaComoAchado) {
  inst.GravaIni("conv/Configuracao.ini", "[Configuracao]\nIncluirSeparadores=1\nEmpresa=7\n");
  PastaAtualTrocada pasta(inst.PastaPrograma());
  ctx.opcoes.config.IncluirSeparadores = true;
  ctx.opcoes.config.Empresa = "00000009";
  EXPECT_TRUE(LeArqConfiguracao(ctx.ref, ctx.opcoes));
  // With the file found but no values in DirConfig, the keys are treated as missing: switches go
  // off and texts become empty. With no file at all, Empresa is kept and the output folder takes
  // its default instead.
  EXPECT_FALSE(ctx.opcoes.config.IncluirSeparadores);
  EXPECT_FALSE(ctx.opcoes.config.DesprezaRegInvalido);
  EXPECT_EQ(ctx.opcoes.config.Empresa, "");
  EXPECT_EQ(ctx.opcoes.config.PathArqDestino, "");
}

// Um arquivo achado que não se deixa ler (aqui uma pasta no lugar dele, o que falha até para
// root) não pode trocar a configuração em uso por tudo desligado: a forma da linha, o filtro de
// empresa e o modo Stone mudariam calados no meio do dia.
TEST_F(ConfiguracaoTeste, ArquivoQueNaoPodeSerLidoGuardaOsValoresAnteriores) {
  // The file in the current folder makes the presence test succeed, while the folder of the same
  // name in config makes reading the values fail.
  inst.GravaIni("conv/Configuracao.ini", "[Configuracao]\n");
  inst.CriaPasta("config/Configuracao.ini");
  PastaAtualTrocada pasta(inst.PastaPrograma());
  Configuracao& c = ctx.opcoes.config;
  c.PathArqDestino = "C:\\saida";
  c.IncluirSeparadores = true;
  c.Empresa = "00000042";
  c.DataRedeLocal = 1;
  c.GerarAutomaticamente = true;
  c.HorarioAutomatico = "08:00:00";
  c.Rede_Especifica = "265";
  c.ModoStone = true;
  // The return only says that a file was found, so it is true even though no value was taken from
  // it.
  EXPECT_TRUE(LeArqConfiguracao(ctx.ref, ctx.opcoes));
  EXPECT_EQ(c.PathArqDestino, "C:\\saida");
  EXPECT_TRUE(c.IncluirSeparadores);
  EXPECT_EQ(c.Empresa, "00000042");
  EXPECT_EQ(c.DataRedeLocal, 1);
  EXPECT_TRUE(c.GerarAutomaticamente);
  EXPECT_TRUE(c.ModoStone);
  EXPECT_EQ(c.Rede_Especifica, "265");
  // O horário é esvaziado antes de qualquer leitura.
  EXPECT_EQ(c.HorarioAutomatico, "");
  EXPECT_TRUE(teste.mensagens.mensagens.empty());
}

// Os valores do diálogo com todos os campos preenchidos.
Configuracao ValoresCompletos() {
  Configuracao v;
  v.PathArqDestino =
      "C:\\sa\xed"
      "da";
  v.IncluirSeparadores = true;
  v.Empresa = "00000001";
  v.IncluirAnoLancamento = false;
  v.DesprezaRegInvalido = true;
  v.DataRedeLocal = 1;
  v.IncluirRedeAutoriz = false;
  v.IncluirCNPJ = true;
  v.Nsu_host_tam12 = false;
  v.GerarAutomaticamente = true;
  v.GerarAutomaticamenteStone = true;
  v.HorarioAutomatico = "23:59:00";
  v.ModoStone = true;
  v.Rede_Especifica = "265";
  return v;
}

TEST_F(ConfiguracaoTeste, ArquivoNovoTemAsChavesNaOrdem) {
  GravaArqConfiguracao(ctx.ref, ValoresCompletos());
  // The whole file is compared, which fixes the key order, the CR LF line ends, the 0 written for
  // switches that are off and the path's byte 0xED kept as it is. The single 23:59:00 goes to both
  // time keys, and RedeStone becomes 265.
  EXPECT_EQ(inst.Le(kArquivo),
            "[Configuracao]\r\n"
            "PathArqDestino=C:\\sa\xed"
            "da\r\n"
            "IncluirSeparadores=1\r\n"
            "Empresa=00000001\r\n"
            "IncluirAnoLancamento=0\r\n"
            "DesprezaRegInvalido=1\r\n"
            "DataRedeLocal=1\r\n"
            "IncluirRedeAutoriz=0\r\n"
            "IncluirCNPJ=1\r\n"
            "Nsu_host_tam12=0\r\n"
            "GerarAutomaticamente=1\r\n"
            "HorarioAutomatico=23:59:00\r\n"
            "GerarAutomaticamenteStone=1\r\n"
            "HorarioAutomaticoStone=23:59:00\r\n"
            "Rede_Especifica=265\r\n");
  EXPECT_TRUE(ctx.opcoes.config.PathArqDestino.empty());  // a gravação não mexe no estado
}

TEST_F(ConfiguracaoTeste, GravacaoGuardaOQueNaoEDoPrograma) {
  inst.GravaIni(kArquivo,
                "; configura\xe7\xe3o da loja\n"
                "[Outra]\n"
                "Nome=Jos\xe9\n"
                "[Configuracao]\n"
                "Empresa=00000099\n"
                "ChaveDaLoja=Ol\xe1\n"
                "GerarAutomaticamente=1\n"
                "HorarioAutomatico=06:00:00\n"
                "HorarioAutomaticoStone=06:00:00\n");
  Configuracao v = ValoresCompletos();
  v.GerarAutomaticamente = false;
  v.GerarAutomaticamenteStone = false;
  v.ModoStone = false;
  v.Rede_Especifica.clear();
  GravaArqConfiguracao(ctx.ref, v);

  const std::string texto = inst.Le(kArquivo);
  EXPECT_TRUE(texto.starts_with("; configura\xe7\xe3o da loja\r\n[Outra]\r\nNome=Jos\xe9\r\n"))
      << texto;
  EXPECT_EQ(Valor("ChaveDaLoja"), "Ol\xe1");
  EXPECT_EQ(Valor("Empresa"), "00000001");
  EXPECT_EQ(Valor("GerarAutomaticamente"), "<ausente>");
  EXPECT_EQ(Valor("HorarioAutomatico"), "<ausente>");
  EXPECT_EQ(Valor("GerarAutomaticamenteStone"), "<ausente>");
  EXPECT_EQ(Valor("HorarioAutomaticoStone"), "<ausente>");
  EXPECT_EQ(Valor("Rede_Especifica"), "");
  // A chave já existente fica no seu lugar, antes das que entraram depois.
  EXPECT_LT(texto.find("Empresa="), texto.find("ChaveDaLoja="));
  EXPECT_LT(texto.find("ChaveDaLoja="), texto.find("PathArqDestino="));
}

TEST_F(ConfiguracaoTeste, GravadoELidoDeVolta) {
  GravaArqConfiguracao(ctx.ref, ValoresCompletos());
  EXPECT_TRUE(LeArqConfiguracao(ctx.ref, ctx.opcoes));
  const Configuracao& c = ctx.opcoes.config;
  EXPECT_EQ(c.PathArqDestino,
            "C:\\sa\xed"
            "da");
  EXPECT_EQ(c.Empresa, "00000001");
  EXPECT_TRUE(c.IncluirSeparadores && c.DesprezaRegInvalido && c.IncluirCNPJ);
  EXPECT_FALSE(c.IncluirAnoLancamento || c.IncluirRedeAutoriz || c.Nsu_host_tam12);
  EXPECT_EQ(c.DataRedeLocal, 1);
  EXPECT_TRUE(c.GerarAutomaticamente && c.GerarAutomaticamenteStone);
  EXPECT_EQ(c.HorarioAutomatico, "23:59:00");
  EXPECT_TRUE(c.ModoStone);
  EXPECT_EQ(c.Rede_Especifica, "265");
}

}  // namespace
}  // namespace quiramo::teste
