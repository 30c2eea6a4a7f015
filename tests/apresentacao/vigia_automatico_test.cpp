// A vigia da geração automática, toque a toque: o segundo configurado converte; uma caixa ou um
// diálogo aberto nele deixa a geração pendente até o primeiro toque livre do mesmo dia; um segundo
// que o relógio pulou roda atrasado; nada roda duas vezes para o mesmo dia e horário.
#include "apresentacao/vigia_automatico.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quiramo::apresentacao {
namespace {

using Acao = ToqueAutomatico::Acao;

const Data k14{2026, 9, 14};
const Data k15{2026, 9, 15};
const HoraDoDia kSeisEMeia{6, 30, 0};
const char* const kCaixa = "uma caixa estava aberta";

struct Passo {
  Instante agora;
  std::optional<HoraDoDia> horario;
  std::string impedimento;
  Acao acao;
  std::string motivo;            // da atrasada
  std::string desistida = "";    // o motivo da pendente que deixou de valer neste toque
  bool pendente_depois = false;  // fica uma geração pendente depois do toque
};

struct Cenario {
  const char* nome;
  std::vector<Passo> passos;
};

void PrintTo(const Cenario& cenario, std::ostream* saida) {
  *saida << cenario.nome;
}

Instante Em(const Data& dia, int hora, int minuto, int segundo) {
  return Instante{dia, HoraDoDia{hora, minuto, segundo}};
}

class VigiaDoAutomaticoTeste : public ::testing::TestWithParam<Cenario> {};

TEST_P(VigiaDoAutomaticoTeste, CadaToqueFazOQueORelogioPede) {
  VigiaDoAutomatico vigia;
  int n = 0;
  for (const Passo& passo : GetParam().passos) {
    SCOPED_TRACE("passo " + std::to_string(++n));
    const ToqueAutomatico toque = vigia.Toque(passo.agora, passo.horario, passo.impedimento);
    EXPECT_EQ(toque.acao, passo.acao);
    EXPECT_EQ(toque.motivo, passo.motivo);
    EXPECT_EQ(toque.desistida ? toque.desistida->motivo : "", passo.desistida);
    EXPECT_EQ(vigia.Pendente().has_value(), passo.pendente_depois);
  }
}

const std::string kAtrasoCaixa = std::string(kCaixa) + " \xe0s 06:30:00";
const std::string kSemToque =
    "o rel\xf3gio da janela n\xe3o tocou \xe0s 06:30:00 (computador suspenso ou ocupado)";

INSTANTIATE_TEST_SUITE_P(
    Cenarios, VigiaDoAutomaticoTeste,
    ::testing::Values(
        Cenario{"converte_so_no_segundo",
                {{Em(k14, 6, 29, 59), kSeisEMeia, "", Acao::Comum, ""},
                 {Em(k14, 6, 30, 0), kSeisEMeia, "", Acao::Comum, ""},
                 {Em(k14, 6, 30, 1), kSeisEMeia, "", Acao::Comum, ""}}},
        // Uma caixa aberta no segundo: espera enquanto ela está aberta e roda uma vez quando ela
        // fecha, com o porquê do atraso.
        Cenario{"caixa_aberta_no_segundo",
                {{Em(k14, 6, 29, 59), kSeisEMeia, kCaixa, Acao::Espera, ""},
                 {Em(k14, 6, 30, 0), kSeisEMeia, kCaixa, Acao::Espera, "", "", true},
                 {Em(k14, 7, 45, 0), kSeisEMeia, kCaixa, Acao::Espera, "", "", true},
                 {Em(k14, 7, 45, 1), kSeisEMeia, "", Acao::Atrasada, kAtrasoCaixa},
                 {Em(k14, 7, 45, 2), kSeisEMeia, "", Acao::Comum, ""}}},
        // O relógio pulou o segundo (o computador dormiu): o primeiro toque depois roda atrasado;
        // também quando acorda em outro dia, pelo horário deste dia.
        Cenario{"segundo_pulado",
                {{Em(k14, 6, 29, 59), kSeisEMeia, "", Acao::Comum, ""},
                 {Em(k14, 6, 30, 1), kSeisEMeia, "", Acao::Atrasada, kSemToque},
                 {Em(k14, 23, 0, 0), kSeisEMeia, "", Acao::Comum, ""},
                 {Em(k15, 8, 0, 0), kSeisEMeia, "", Acao::Atrasada, kSemToque}}},
        // Dormiu com uma caixa aberta: fica pendente pela caixa.
        Cenario{"segundo_pulado_com_caixa",
                {{Em(k14, 6, 0, 0), kSeisEMeia, kCaixa, Acao::Espera, ""},
                 {Em(k14, 8, 0, 0), kSeisEMeia, kCaixa, Acao::Espera, "", "", true},
                 {Em(k14, 8, 0, 1), kSeisEMeia, "", Acao::Atrasada, kAtrasoCaixa}}},
        // O programa aberto depois do horário não converte o dia.
        Cenario{"aberto_depois_do_horario",
                {{Em(k14, 9, 0, 0), kSeisEMeia, "", Acao::Comum, ""},
                 {Em(k14, 9, 0, 1), kSeisEMeia, "", Acao::Comum, ""}}},
        // A caixa ficou aberta até o dia seguinte: a pendente de ontem não roda mais, e a de hoje
        // roda no seu segundo.
        Cenario{"caixa_aberta_ate_o_dia_seguinte",
                {{Em(k14, 6, 30, 0), kSeisEMeia, kCaixa, Acao::Espera, "", "", true},
                 {Em(k15, 0, 0, 0), kSeisEMeia, kCaixa, Acao::Espera, "", kAtrasoCaixa},
                 {Em(k15, 0, 0, 1), kSeisEMeia, "", Acao::Comum, ""},
                 {Em(k15, 6, 30, 0), kSeisEMeia, "", Acao::Comum, ""}}},
        // O horário mudou ou foi desligado com a geração pendente: ela não roda mais.
        Cenario{"horario_mudou_com_a_pendente",
                {{Em(k14, 6, 30, 0), kSeisEMeia, kCaixa, Acao::Espera, "", "", true},
                 {Em(k14, 6, 30, 1), HoraDoDia{7, 0, 0}, "", Acao::Comum, "", kAtrasoCaixa}}},
        Cenario{"automatico_desligado_com_a_pendente",
                {{Em(k14, 6, 30, 0), kSeisEMeia, kCaixa, Acao::Espera, "", "", true},
                 {Em(k14, 6, 30, 1), std::nullopt, "", Acao::Comum, "", kAtrasoCaixa}}},
        // O relógio do sistema voltou depois da geração (ou dois toques caíram no mesmo segundo):
        // o mesmo dia e horário não roda de novo.
        Cenario{"relogio_voltou",
                {{Em(k14, 6, 30, 0), kSeisEMeia, "", Acao::Comum, ""},
                 {Em(k14, 6, 30, 0), kSeisEMeia, "", Acao::Repetida, ""},
                 {Em(k14, 6, 29, 0), kSeisEMeia, "", Acao::Comum, ""},
                 {Em(k14, 6, 30, 0), kSeisEMeia, "", Acao::Repetida, ""},
                 {Em(k14, 6, 30, 1), kSeisEMeia, "", Acao::Comum, ""}}},
        // A atrasada também conta como a do dia: o relógio que volta não a repete.
        Cenario{"relogio_voltou_depois_da_atrasada",
                {{Em(k14, 6, 30, 0), kSeisEMeia, kCaixa, Acao::Espera, "", "", true},
                 {Em(k14, 6, 30, 5), kSeisEMeia, "", Acao::Atrasada, kAtrasoCaixa},
                 {Em(k14, 6, 29, 59), kSeisEMeia, "", Acao::Comum, ""},
                 {Em(k14, 6, 30, 0), kSeisEMeia, "", Acao::Repetida, ""}}},
        // Sem geração automática, o toque é o de sempre; com algo aberto, espera.
        Cenario{"desligado",
                {{Em(k14, 6, 30, 0), std::nullopt, "", Acao::Comum, ""},
                 {Em(k14, 6, 30, 1), std::nullopt, kCaixa, Acao::Espera, ""}}}),
    [](const auto& cenario) { return std::string(cenario.param.nome); });

// O "Confirma" que liga a geração depois do horário: o intervalo desde o último toque (o relógio
// estava parado com ela desligada) não conta.
TEST(VigiaDoAutomatico, RearmadaNaoContaOIntervaloAnterior) {
  VigiaDoAutomatico vigia;
  EXPECT_EQ(vigia.Toque(Em(k14, 6, 0, 0), std::nullopt, "").acao, Acao::Comum);
  vigia.Rearma();
  EXPECT_EQ(vigia.Toque(Em(k14, 9, 0, 0), kSeisEMeia, "").acao, Acao::Comum);
  EXPECT_EQ(vigia.Toque(Em(k14, 9, 0, 1), kSeisEMeia, "").acao, Acao::Comum);

  // Uma pendente de antes do "Confirma" continua valendo se o horário é o mesmo.
  VigiaDoAutomatico outra;
  outra.Toque(Em(k14, 6, 30, 0), kSeisEMeia, "o di\xe1logo Configurar Campos estava aberto");
  outra.Rearma();
  const ToqueAutomatico toque = outra.Toque(Em(k14, 6, 30, 2), kSeisEMeia, "");
  EXPECT_EQ(toque.acao, Acao::Atrasada);
  EXPECT_EQ(toque.motivo, "o di\xe1logo Configurar Campos estava aberto \xe0s 06:30:00");
}

}  // namespace
}  // namespace quiramo::apresentacao
