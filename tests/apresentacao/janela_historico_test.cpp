// A janela "Histórico" sem toolkit: o item do menu que a abre, as últimas conversões do arquivo
// do histórico com a mais recente no alto, a releitura a cada abertura, e o que ela diz sem
// histórico.
#include "apresentacao/janela_historico.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio_apresentacao.h"
#include "app/historico.h"
#include "platform/caminhos.h"
#include "platform/historico_arquivo.h"
#include "support/pasta_temporaria.h"

namespace quiramo::teste {
namespace {

using apresentacao::ControleHistorico;
using apresentacao::Dialogo;
using apresentacao::JanelaHistorico;
using apresentacao::ReacaoHistorico;
using apresentacao::ReacaoPrincipal;
using apresentacao::Resultado;

// Uma conversão da linha de comando do dia 14/09 que gravou `linhas` linhas às 06:00 mais
// `minuto` minutos: cada uma se reconhece pelo horário.
ExecucaoConcluida Conversao(int minuto, int linhas) {
  ExecucaoConcluida e;
  e.inicio = e.fim = Instante{{2026, 9, 14}, {6 + minuto / 60, minuto % 60, 0}};
  e.dias = "14/09";
  e.modo = "padr\xe3o";
  e.arquivo = "/srv/lst/log_0914.txt";
  e.linhas = linhas;
  return e;
}

void Registra(const std::string& pasta, const ExecucaoConcluida& e) {
  ASSERT_TRUE(AcrescentaAoHistorico(pasta, CabecalhoHistorico(), LinhaHistorico(e)));
}

TEST(JanelaHistorico, MenuDaJanelaPrincipalAbreAJanela) {
  JanelaTeste t;
  const ReacaoPrincipal abre = t.janela.Historico1Click();
  EXPECT_EQ(abre.abre, Dialogo::Historico);
  EXPECT_EQ(t.janela.DialogoAberto(), Dialogo::Historico);
  EXPECT_TRUE(t.janela.ModalAberto());
  const ReacaoPrincipal fecha = t.janela.DialogoFechou(Dialogo::Historico, Resultado::Recusado);
  EXPECT_TRUE(fecha.atualiza.empty());
  EXPECT_FALSE(t.janela.ModalAberto());
}

TEST(JanelaHistorico, UltimasConversoesComAMaisRecenteNoAlto) {
  PastaTemporaria pasta;
  Registra(pasta.Caminho(), Conversao(0, 10));
  Registra(pasta.Caminho(), Conversao(1, 20));
  Registra(pasta.Caminho(), Conversao(2, 30));
  JanelaHistorico janela(pasta.Caminho());

  const ReacaoHistorico r = janela.FormActivate();

  const std::string& texto = janela.Estado().mem_execucoes.texto;
  const std::size_t terceira = texto.find("06:02:00");
  const std::size_t segunda = texto.find("06:01:00");
  const std::size_t primeira = texto.find("06:00:00");
  ASSERT_NE(primeira, std::string::npos) << texto;
  EXPECT_EQ(terceira, 11u) << texto;  // a primeira linha: "14/09/2026 06:02:00 a ..."
  EXPECT_LT(terceira, segunda);
  EXPECT_LT(segunda, primeira);
  // Cada conversão como `quiramo --historico` a conta, separada da seguinte por uma linha em
  // branco.
  EXPECT_EQ(texto, TextoExecucao(Conversao(2, 30)) + "\n" + TextoExecucao(Conversao(1, 20)) + "\n" +
                       TextoExecucao(Conversao(0, 10)));
  const std::string arquivo = JuntaCaminho(pasta.Caminho(), kNomeHistorico);
  EXPECT_EQ(janela.Estado().lbl_arquivo.texto,
            "\xdaltimas convers\xf5"
            "es do hist\xf3rico [" +
                arquivo + "], da mais recente \xe0 mais antiga:");
  EXPECT_EQ(janela.Estado().frmHistorico.texto, "Hist\xf3rico");
  EXPECT_EQ(r.foco, ControleHistorico::mem_execucoes);
  EXPECT_EQ(janela.bt_encerraClick().fecha, Resultado::Recusado);

  // Cada abertura relê: a conversão que rodou com a janela fechada aparece no alto.
  Registra(pasta.Caminho(), Conversao(3, 40));
  const ReacaoHistorico de_novo = janela.FormActivate();
  EXPECT_EQ(janela.Estado().mem_execucoes.texto.find("06:03:00"), 11u);
  EXPECT_EQ(de_novo.atualiza, std::vector<ControleHistorico>{ControleHistorico::mem_execucoes});
}

// Mais conversões do que a janela mostra: ficam as mais recentes.
TEST(JanelaHistorico, SoAsUltimasConversoes) {
  PastaTemporaria pasta;
  const int total = static_cast<int>(JanelaHistorico::kConversoes) + 1;
  for (int i = 0; i < total; ++i) Registra(pasta.Caminho(), Conversao(i, i));
  JanelaHistorico janela(pasta.Caminho());
  janela.FormActivate();
  const std::string& texto = janela.Estado().mem_execucoes.texto;
  EXPECT_EQ(texto.find("06:00:00"), std::string::npos);  // a mais antiga
  EXPECT_NE(texto.find("06:01:00"), std::string::npos);
  EXPECT_EQ(texto.find("06:50:00"), 11u);
}

TEST(JanelaHistorico, SemConversaoOuSemPastaDizPorQue) {
  PastaTemporaria pasta;
  JanelaHistorico vazia(pasta.Caminho());
  vazia.FormActivate();
  EXPECT_EQ(vazia.Estado().lbl_arquivo.texto, "Nenhuma convers\xe3o registrada no hist\xf3rico [" +
                                                  JuntaCaminho(pasta.Caminho(), kNomeHistorico) +
                                                  "].");
  EXPECT_TRUE(vazia.Estado().mem_execucoes.texto.empty());

  JanelaHistorico sem_pasta(std::nullopt);
  sem_pasta.FormActivate();
  EXPECT_EQ(sem_pasta.Estado().lbl_arquivo.texto, AvisoSemPastaDoHistorico());
  EXPECT_NE(sem_pasta.Estado().lbl_arquivo.texto.find(kVariavelHistorico), std::string::npos);
  EXPECT_TRUE(sem_pasta.Estado().mem_execucoes.texto.empty());
}

}  // namespace
}  // namespace quiramo::teste
