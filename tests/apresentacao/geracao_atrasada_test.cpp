// A geração automática na janela deixada sozinha: uma caixa ou um diálogo aberto no segundo
// configurado não a perde (ela roda quando tudo fecha, no mesmo dia, e a linha de status e o
// histórico dizem por que atrasou), o relógio que não tocou no segundo também a roda atrasada, e
// nada roda duas vezes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "apoio_apresentacao.h"
#include "app/historico.h"
#include "apresentacao/janela_historico.h"
#include "apresentacao/janela_principal.h"
#include "support/pasta_temporaria.h"

namespace quiramo::teste {
namespace {

using apresentacao::Dialogo;
using apresentacao::JanelaPrincipal;
using apresentacao::ReacaoPrincipal;
using apresentacao::Resultado;

const char* const kAutomatico = "GerarAutomaticamente=1\nHorarioAutomatico=10:00:05\n";

// A janela principal com a geração automática das 10:00:05, o log do dia e o histórico numa
// pasta própria, como o programa o grava.
struct JanelaComHistorico {
  JanelaComHistorico()
      : t([](const InstalacaoTeste& inst) {
          GravaConfiguracao(inst, kAutomatico);
          inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
        }),
        historico(avisos, pasta.Caminho()) {
    t.ctx().servicos.historico = &historico;
  }

  void Toca(const HoraDoDia& hora) {
    t.relogio.agora = hora;
    t.janela.Timer1Timer();
  }
  bool Convertido() const { return t.instalacao.Existe("lst/log_0914.txt"); }
  const std::string& Status() const { return t.e().lbl_geracao_automatica.texto; }
  std::vector<ExecucaoConcluida> Historico() const { return UltimasExecucoes(pasta.Caminho(), 10); }

  JanelaTeste t;
  PastaTemporaria pasta;
  MensagensGravadas avisos;
  HistoricoEmArquivo historico;
};

struct CasoImpedimento {
  const char* nome;
  // Abre a caixa ou o diálogo, chama `no_meio` com ele aberto e o fecha.
  std::function<void(JanelaPrincipal&, const std::function<void()>& no_meio,
                     MensagensComAcao& mensagens)>
      abre_e_fecha;
  std::string motivo;
};

void PrintTo(const CasoImpedimento& caso, std::ostream* saida) {
  *saida << caso.nome;
}

// Um diálogo do menu aberto e fechado pelo usuário.
auto AbreDialogo(ReacaoPrincipal (JanelaPrincipal::*abre)(), Dialogo dialogo) {
  return [abre, dialogo](JanelaPrincipal& janela, const std::function<void()>& no_meio,
                         MensagensComAcao&) {
    (janela.*abre)();
    no_meio();
    janela.DialogoFechou(dialogo, Resultado::Recusado);
  };
}

class GeracaoAtrasada : public ::testing::TestWithParam<CasoImpedimento> {};

TEST_P(GeracaoAtrasada, RodaQuandoTudoFechaEDizPorQue) {
  const CasoImpedimento& caso = GetParam();
  JanelaComHistorico j;
  j.Toca({10, 0, 4});
  bool convertido_com_ele_aberto = true;
  std::string status_com_ele_aberto;
  caso.abre_e_fecha(
      j.t.janela,
      [&] {
        j.Toca({10, 0, 5});
        j.Toca({10, 0, 6});
        convertido_com_ele_aberto = j.Convertido();
        status_com_ele_aberto = j.Status();
      },
      j.t.mensagens);

  EXPECT_FALSE(convertido_com_ele_aberto);
  const std::string atraso = caso.motivo + " \xe0s 10:00:05";
  EXPECT_EQ(status_com_ele_aberto, "Autom\xe1tico de 14/09 10:00:05 aguardando: " + atraso +
                                       "; roda assim que nada mais estiver aberto");
  EXPECT_TRUE(j.Historico().empty());

  j.Toca({10, 0, 7});
  EXPECT_EQ(ContaLinhasCrlf(j.t.instalacao.Le("lst/log_0914.txt")), 3);
  EXPECT_EQ(j.Status(), "\xdaltimo autom\xe1tico 14/09 10:00:07 (atrasado: " + atraso +
                            "): log_0914.txt, 3 linhas");
  const std::vector<ExecucaoConcluida> historico = j.Historico();
  ASSERT_EQ(historico.size(), 1u);
  EXPECT_EQ(historico[0].origem, OrigemConversao::Relogio);
  EXPECT_EQ(historico[0].atraso, atraso);
  EXPECT_EQ(historico[0].codigo, 0);

  // Uma vez só por dia: os toques seguintes não a repetem.
  std::filesystem::remove(j.t.instalacao.Caminho("lst/log_0914.txt"));
  j.Toca({10, 0, 8});
  EXPECT_FALSE(j.Convertido());
  EXPECT_EQ(j.Historico().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GeracaoAtrasada,
    ::testing::Values(
        // A caixa de um "Gera Arquivo" (com o automático ligado, a que diz que o clique manual
        // não converte), aberta até depois do segundo.
        CasoImpedimento{"caixa",
                        [](JanelaPrincipal& janela, const std::function<void()>& no_meio,
                           MensagensComAcao& mensagens) {
                          mensagens.ao_mostrar = [&](IconeMensagem, const std::string&) {
                            mensagens.ao_mostrar = nullptr;
                            no_meio();
                          };
                          janela.okClick();
                        },
                        "uma caixa estava aberta"},
        CasoImpedimento{"configuracao",
                        AbreDialogo(&JanelaPrincipal::ConfiguraCampos1Click, Dialogo::Configuracao),
                        "o di\xe1logo Configurar Campos estava aberto"},
        CasoImpedimento{
            "campos_adicionais",
            AbreDialogo(&JanelaPrincipal::AdicionarCampos1Click, Dialogo::CamposAdicionais),
            "o di\xe1logo Adicionar Campos estava aberto"},
        CasoImpedimento{"historico",
                        AbreDialogo(&JanelaPrincipal::Historico1Click, Dialogo::Historico),
                        "a janela Hist\xf3rico estava aberta"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// A janela "Histórico" mostra a geração atrasada com o porquê, como `quiramo --historico`.
TEST(GeracaoAtrasadaNoHistorico, AJanelaDoHistoricoDizOAtraso) {
  JanelaComHistorico j;
  j.t.janela.ConfiguraCampos1Click();
  j.Toca({10, 0, 5});
  j.t.janela.DialogoFechou(Dialogo::Configuracao, Resultado::Aceito);
  j.Toca({10, 0, 6});
  apresentacao::JanelaHistorico historico(j.pasta.Caminho());
  historico.FormActivate();
  EXPECT_NE(historico.Estado().mem_execucoes.texto.find(
                "rel\xf3gio (atrasada: o di\xe1logo Configurar Campos estava aberto \xe0s "
                "10:00:05)"),
            std::string::npos)
      << historico.Estado().mem_execucoes.texto;
}

// O relógio não tocou no segundo (o computador dormiu): o primeiro toque depois converte, com o
// motivo. Aberto depois do horário, o programa não converte o dia.
TEST(GeracaoAtrasadaSemToque, RelogioQuePulouOSegundoConverteAtrasado) {
  JanelaComHistorico aberta_depois;
  aberta_depois.Toca({10, 40, 0});
  aberta_depois.Toca({10, 40, 1});
  EXPECT_FALSE(aberta_depois.Convertido());

  JanelaComHistorico j;
  j.Toca({10, 0, 4});
  j.Toca({10, 40, 0});
  EXPECT_EQ(ContaLinhasCrlf(j.t.instalacao.Le("lst/log_0914.txt")), 3);
  const std::string motivo =
      "o rel\xf3gio da janela n\xe3o tocou \xe0s 10:00:05 (computador suspenso ou ocupado)";
  ASSERT_EQ(j.Historico().size(), 1u);
  EXPECT_EQ(j.Historico()[0].atraso, motivo);
  EXPECT_EQ(j.Status(), "\xdaltimo autom\xe1tico 14/09 10:40:00 (atrasado: " + motivo +
                            "): log_0914.txt, 3 linhas");
}

// O "Confirma" que liga a geração depois do horário não a roda pelo segundo que passou com ela
// desligada (o relógio da janela estava parado).
TEST(GeracaoAtrasadaSemToque, AutomaticoLigadoDepoisDoHorarioNaoRodaHoje) {
  JanelaTeste t([](const InstalacaoTeste& inst) {
    GravaConfiguracao(inst);
    inst.GravaLogPadrao("log/log_0914.dat", TresCompras());
  });
  t.relogio.agora = {9, 0, 0};
  t.janela.Timer1Timer();
  t.janela.ConfiguraCampos1Click();
  t.ctx().opcoes.config.GerarAutomaticamente = true;
  t.ctx().opcoes.config.HorarioAutomatico = "10:00:05";
  t.relogio.agora = {11, 0, 0};
  t.janela.DialogoFechou(Dialogo::Configuracao, Resultado::Aceito);
  t.janela.Timer1Timer();
  EXPECT_FALSE(t.instalacao.Existe("lst/log_0914.txt"));
}

// O diálogo ficou aberto até o dia seguinte: a geração de ontem não roda mais, e a linha de
// status diz que ela não rodou.
TEST(GeracaoAtrasadaSemToque, PendenteDeOntemNaoRodaEALinhaDeStatusDiz) {
  JanelaComHistorico j;
  j.t.janela.ConfiguraCampos1Click();
  j.Toca({10, 0, 5});
  j.t.relogio.hoje = Data{2026, 9, 15};
  j.Toca({8, 0, 0});
  j.t.janela.DialogoFechou(Dialogo::Configuracao, Resultado::Recusado);
  j.Toca({8, 0, 1});
  EXPECT_FALSE(j.Convertido());
  EXPECT_TRUE(j.Historico().empty());
  EXPECT_EQ(j.Status(),
            "Autom\xe1tico de 14/09 10:00:05 n\xe3o rodou: o di\xe1logo Configurar Campos estava "
            "aberto \xe0s 10:00:05, e o dia ou o hor\xe1rio mudou antes que pudesse rodar");
}

}  // namespace
}  // namespace quiramo::teste
