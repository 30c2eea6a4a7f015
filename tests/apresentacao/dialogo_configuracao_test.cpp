// O diálogo de configuração sem toolkit: as regras das caixas (por clique e por código), a
// releitura do arquivo a cada abertura, o "Confirma" que grava, relê e acerta o relógio e o modo
// Stone, o "Encerra" que descarta, o horário e o seletor de pastas.
#include "apresentacao/dialogo_configuracao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "apoio_apresentacao.h"
#include "app/driver.h"
#include "apresentacao/seletor_pastas.h"
#include "dialogos_teste.h"
#include "platform/caminhos.h"

namespace quiramo::teste {
namespace {

using apresentacao::Dialogo;
using apresentacao::DialogoConfiguracao;
using apresentacao::EstadoConfiguracao;
using apresentacao::kGrupoCompacto;
using apresentacao::kGrupoStone;
using apresentacao::ReacaoConfiguracao;
using apresentacao::Resultado;
using C = apresentacao::ControleConfiguracao;

const std::string kHorarioVazio = "  :  :  ";

// O diálogo sobre uma instalação de teste, com o relógio da janela principal ligado.
struct DialogoTeste : ConfiguracaoTeste<apresentacao::SeletorPastas, DialogoConfiguracao> {
  using ConfiguracaoTeste::ConfiguracaoTeste;

  const EstadoConfiguracao& e() const { return dialogo.Estado(); }
  void Digita(const std::string& teclas) {
    for (const char tecla : teclas) dialogo.msk_horario_aut().Digita(tecla);
  }
};

bool Contem(const std::vector<C>& controles, C controle) {
  return std::find(controles.begin(), controles.end(), controle) != controles.end();
}

TEST(DialogoConfiguracao, RedeStoneTrocaAArrumacaoELimpaOAutomatico) {
  DialogoTeste t;
  auto& d = t.dialogo;
  d.FormActivate();
  EXPECT_EQ(t.e().GroupBox3, kGrupoCompacto);
  EXPECT_FALSE(t.e().CK_Gera_Automatico_Stone.visivel);

  d.MarcaCaixa(C::CK_Gera_Automatico, true);
  d.msk_horario_aut().DefineHorario("10:30:00");
  const ReacaoConfiguracao r = d.MarcaCaixa(C::CB_Rede_Stone, true);
  EXPECT_EQ(t.e().GroupBox3, kGrupoStone);
  EXPECT_TRUE(t.e().CK_Gera_Automatico_Stone.visivel);
  EXPECT_FALSE(t.e().CK_Gera_Automatico.marcada);
  EXPECT_EQ(t.e().msk_horario_aut.Texto(), kHorarioVazio);
  for (C controle : {C::GroupBox3, C::CK_Gera_Automatico, C::CK_Gera_Automatico_Stone,
                     C::msk_horario_aut, C::Lbl_horario}) {
    EXPECT_TRUE(Contem(r.atualiza, controle));
  }
  EXPECT_FALSE(Contem(r.atualiza, C::CB_Rede_Stone));  // a tela já mostra o que o usuário fez

  // Limpar a rede Stone limpa o automático Stone.
  d.MarcaCaixa(C::CK_Gera_Automatico_Stone, true);
  d.MarcaCaixa(C::CB_Rede_Stone, false);
  EXPECT_EQ(t.e().GroupBox3, kGrupoCompacto);
  EXPECT_FALSE(t.e().CK_Gera_Automatico_Stone.marcada);
  EXPECT_FALSE(t.e().CK_Gera_Automatico_Stone.visivel);
}

TEST(DialogoConfiguracao, AutomaticoPadraoArrastaOStone) {
  DialogoTeste t;
  auto& d = t.dialogo;
  d.FormActivate();

  // Sem a rede Stone, o automático padrão vai sozinho.
  d.MarcaCaixa(C::CK_Gera_Automatico, true);
  EXPECT_FALSE(t.e().CK_Gera_Automatico_Stone.marcada);
  d.MarcaCaixa(C::CK_Gera_Automatico, false);

  d.MarcaCaixa(C::CB_Rede_Stone, true);
  d.MarcaCaixa(C::CK_Gera_Automatico, true);
  EXPECT_TRUE(t.e().CK_Gera_Automatico_Stone.marcada);

  // A caixa Stone não se deixa limpar enquanto a padrão estiver marcada: a tela, que a mostrou
  // limpa, tem de mostrá-la marcada de novo...
  const ReacaoConfiguracao r = d.MarcaCaixa(C::CK_Gera_Automatico_Stone, false);
  EXPECT_TRUE(t.e().CK_Gera_Automatico_Stone.marcada);
  EXPECT_TRUE(Contem(r.atualiza, C::CK_Gera_Automatico_Stone));
  // ...e fica marcada quando só a padrão é limpa.
  d.MarcaCaixa(C::CK_Gera_Automatico, false);
  EXPECT_TRUE(t.e().CK_Gera_Automatico_Stone.marcada);
  d.MarcaCaixa(C::CK_Gera_Automatico_Stone, false);
  EXPECT_FALSE(t.e().CK_Gera_Automatico_Stone.marcada);
}

TEST(DialogoConfiguracao, HorarioSoComAlgumAutomatico) {
  DialogoTeste t;
  auto& d = t.dialogo;
  d.FormActivate();
  EXPECT_FALSE(t.e().msk_horario_aut.Habilitado() || t.e().Lbl_horario.habilitado);

  const ReacaoConfiguracao r = d.MarcaCaixa(C::CK_Gera_Automatico, true);
  EXPECT_TRUE(t.e().msk_horario_aut.Habilitado() && t.e().Lbl_horario.habilitado);
  EXPECT_EQ(r.foco, C::msk_horario_aut);
  // O horário esvaziado recebe a digitação do começo.
  t.Digita("0730");
  EXPECT_EQ(t.e().msk_horario_aut.Texto(), "07:30:  ");

  // Cada mudança de caixa esvazia o horário: um horário nunca sobra de outra escolha.
  d.MarcaCaixa(C::CB_Rede_Stone, true);
  d.MarcaCaixa(C::CK_Gera_Automatico_Stone, true);
  EXPECT_EQ(t.e().msk_horario_aut.Texto(), kHorarioVazio);
  EXPECT_TRUE(t.e().msk_horario_aut.Habilitado());
  const ReacaoConfiguracao limpa = d.MarcaCaixa(C::CK_Gera_Automatico_Stone, false);
  EXPECT_FALSE(t.e().msk_horario_aut.Habilitado() || t.e().Lbl_horario.habilitado);
  EXPECT_FALSE(limpa.foco.has_value());
}

struct CasoAbertura {
  const char* nome;
  bool grava_arquivo;
  std::string ini;
  bool rede_stone;
  bool automatico;
  bool automatico_stone;
  bool caixa_stone_visivel;
  std::string horario;
  bool horario_habilitado;
  bool separadores;
  int item_data;
};

void PrintTo(const CasoAbertura& caso, std::ostream* saida) {
  *saida << caso.nome;
}

class AberturaDaConfiguracao : public ::testing::TestWithParam<CasoAbertura> {};

TEST_P(AberturaDaConfiguracao, MostraOArquivo) {
  const CasoAbertura& caso = GetParam();
  DialogoTeste t(caso.ini, caso.grava_arquivo);
  auto& d = t.dialogo;
  // O que sobrou de uma abertura anterior não pode vazar para esta.
  d.MarcaCaixa(C::CB_Rede_Stone, true);
  d.MarcaCaixa(C::CK_Gera_Automatico, true);

  const ReacaoConfiguracao r = d.FormActivate();

  const EstadoConfiguracao& e = t.e();
  EXPECT_EQ(e.CB_Rede_Stone.marcada, caso.rede_stone);
  EXPECT_EQ(e.GroupBox3, caso.rede_stone ? kGrupoStone : kGrupoCompacto);
  EXPECT_EQ(e.CK_Gera_Automatico.marcada, caso.automatico);
  EXPECT_EQ(e.CK_Gera_Automatico_Stone.marcada, caso.automatico_stone);
  EXPECT_EQ(e.CK_Gera_Automatico_Stone.visivel, caso.caixa_stone_visivel);
  EXPECT_EQ(e.msk_horario_aut.Texto(), caso.horario);
  EXPECT_EQ(e.msk_horario_aut.Habilitado(), caso.horario_habilitado);
  EXPECT_EQ(e.ChBAspas.marcada, caso.separadores);
  EXPECT_EQ(e.RG_data.marcado, caso.item_data);
  // Cada abertura começa do primeiro campo, a não ser que um automático leve o foco ao horário.
  EXPECT_EQ(r.foco, caso.horario_habilitado ? C::msk_horario_aut : C::txt_dir);
  if (!caso.grava_arquivo) {
    EXPECT_EQ(e.txt_dir.texto, t.instalacao.Raiz() + "lst");
    EXPECT_TRUE(e.cb_despreza_reg_inv.marcada);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AberturaDaConfiguracao,
    ::testing::Values(
        CasoAbertura{"sem_arquivo", false, "", false, false, false, false, kHorarioVazio, false,
                     true, 0},
        CasoAbertura{"automatico_padrao", true,
                     "GerarAutomaticamente=1\nHorarioAutomatico=10:30:00\nIncluirSeparadores=0\n",
                     false, true, false, false, "10:30:00", true, false, 0},
        CasoAbertura{"automatico_sem_horario", true, "GerarAutomaticamente=1\n", false, true, false,
                     false, kHorarioVazio, true, false, 0},
        CasoAbertura{"rede_stone_com_automatico_padrao_marca_o_stone", true,
                     "Rede_Especifica=265\nGerarAutomaticamente=1\nHorarioAutomatico=08:00:00\n",
                     true, true, true, true, "08:00:00", true, false, 0},
        CasoAbertura{"automatico_stone_sem_a_rede_marcado_mas_escondido", true,
                     "GerarAutomaticamenteStone=1\nHorarioAutomaticoStone=07:15:00\n"
                     "Rede_Especifica=\n",
                     false, false, true, false, "07:15:00", true, false, 0},
        // O INI apara o branco da frente, e o campo antigo gravava "9 :30:00": as duas voltam
        // com o zero, o horário que o relógio compara.
        CasoAbertura{"hora_de_um_digito_aparada_pelo_arquivo", true,
                     "GerarAutomaticamente=1\nHorarioAutomatico= 9:30:00\n", false, true, false,
                     false, "09:30:00", true, false, 0},
        CasoAbertura{"hora_de_um_digito_com_o_branco_depois", true,
                     "GerarAutomaticamente=1\nHorarioAutomatico=9 :30:00\n", false, true, false,
                     false, "09:30:00", true, false, 0},
        CasoAbertura{"horario_incompleto_fica_como_veio", true,
                     "GerarAutomaticamente=1\nHorarioAutomatico=10:3 :00\n", false, true, false,
                     false, "10:3 :00", true, false, 0},
        CasoAbertura{"rede_stone_sem_automatico_data_da_rede", true,
                     "Rede_Especifica=265\nDataRedeLocal=1\nIncluirSeparadores=1\n", true, false,
                     false, true, kHorarioVazio, false, true, 1}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST(DialogoConfiguracao, EncerraNaoGravaEAProximaAberturaRele) {
  DialogoTeste t("IncluirSeparadores=1\nEmpresa=00012345\nPathArqDestino=/saida\n", true);
  auto& d = t.dialogo;
  const std::string antes = t.instalacao.Le("config/Configuracao.ini");
  d.FormActivate();
  EXPECT_EQ(t.e().edCodEmpresa.texto, "00012345");
  EXPECT_EQ(t.e().txt_dir.texto, "/saida");

  d.MarcaCaixa(C::ChBAspas, false);
  d.TextoMudou(C::txt_dir, "/outra");
  EXPECT_EQ(d.BitBtn2Click().fecha, Resultado::Recusado);
  EXPECT_EQ(t.instalacao.Le("config/Configuracao.ini"), antes);

  d.FormActivate();
  EXPECT_TRUE(t.e().ChBAspas.marcada);
  EXPECT_EQ(t.e().txt_dir.texto, "/saida");
}

struct CasoConfirma {
  const char* nome;
  bool rede_stone;
  bool automatico;
  bool automatico_stone;
  std::string gera;
  std::string horario;
  std::string gera_stone;
  std::string horario_stone;
  std::string rede;
  bool relogio_ativo;
  bool modo_stone;
};

void PrintTo(const CasoConfirma& caso, std::ostream* saida) {
  *saida << caso.nome;
}

class ConfirmaDaConfiguracao : public ::testing::TestWithParam<CasoConfirma> {};

TEST_P(ConfirmaDaConfiguracao, GravaReleEAcertaORelogio) {
  const CasoConfirma& caso = GetParam();
  // O arquivo começa com tudo ligado, para que se veja cada chave sair.
  DialogoTeste t(
      "PathArqDestino=/saida\nRede_Especifica=265\nGerarAutomaticamente=1\n"
      "HorarioAutomatico=06:00:00\nGerarAutomaticamenteStone=1\nHorarioAutomaticoStone=06:00:00\n"
      "ChaveDeOutroPrograma=fica\n",
      true);
  auto& d = t.dialogo;
  d.FormActivate();
  d.MarcaCaixa(C::CB_Rede_Stone, caso.rede_stone);
  d.MarcaCaixa(C::CK_Gera_Automatico, caso.automatico);
  d.MarcaCaixa(C::CK_Gera_Automatico_Stone, caso.automatico_stone);
  ASSERT_EQ(t.e().CK_Gera_Automatico_Stone.marcada, caso.automatico_stone);
  d.msk_horario_aut().DefineHorario("10:30:00");

  const ReacaoConfiguracao r = d.bt_confirmaClick();

  EXPECT_EQ(t.Valor("GerarAutomaticamente"), caso.gera);
  EXPECT_EQ(t.Valor("HorarioAutomatico"), caso.horario);
  EXPECT_EQ(t.Valor("GerarAutomaticamenteStone"), caso.gera_stone);
  EXPECT_EQ(t.Valor("HorarioAutomaticoStone"), caso.horario_stone);
  EXPECT_EQ(t.Valor("Rede_Especifica"), caso.rede);
  EXPECT_EQ(t.Valor("PathArqDestino"), "/saida");
  EXPECT_EQ(t.Valor("ChaveDeOutroPrograma"), "fica");
  EXPECT_EQ(t.Timer1.ativo, caso.relogio_ativo);
  EXPECT_EQ(t.ctx->opcoes.config.ModoStone, caso.modo_stone);
  EXPECT_EQ(t.ctx->opcoes.config.GerarAutomaticamente, caso.automatico);
  EXPECT_EQ(r.fecha, Resultado::Aceito);
  EXPECT_TRUE(r.mensagens.empty());
}

const std::string kAusente = "<ausente>";

INSTANTIATE_TEST_SUITE_P(
    Casos, ConfirmaDaConfiguracao,
    ::testing::Values(CasoConfirma{"automatico_padrao", false, true, false, "1", "10:30:00",
                                   kAusente, kAusente, "", true, false},
                      CasoConfirma{"nenhum_automatico_as_chaves_saem_e_o_relogio_para", false,
                                   false, false, kAusente, kAusente, kAusente, kAusente, "", false,
                                   false},
                      CasoConfirma{"automatico_stone_liga_o_modo_stone", true, false, true,
                                   kAusente, kAusente, "1", "10:30:00", "265", true, true},
                      CasoConfirma{"os_dois_o_padrao_vem_primeiro", true, true, true, "1",
                                   "10:30:00", "1", "10:30:00", "265", true, false},
                      CasoConfirma{"rede_stone_sem_automatico", true, false, false, kAusente,
                                   kAusente, kAusente, kAusente, "265", false, true}),
    [](const auto& caso) { return std::string(caso.param.nome); });

const char* const kIncompleto = "Preencha o campo Horario com horas, minutos e segundos";

struct CasoHorario {
  const char* nome;
  std::string digitado;
  std::string gravado;  // vazio: o "Confirma" recusa e nada é gravado
  std::string aviso;    // o começo do aviso da recusa
};

void PrintTo(const CasoHorario& caso, std::ostream* saida) {
  *saida << caso.nome;
}

class HorarioDigitado : public ::testing::TestWithParam<CasoHorario> {};

// O usuário marca o automático e digita o horário como o vê no relógio: o que fica gravado é o
// que o relógio da janela compara, e ele dispara no segundo; um horário que nunca dispararia é
// recusado no "Confirma" com o nome do campo, e o diálogo fica aberto.
TEST_P(HorarioDigitado, GravaOQueORelogioComparaOuRecusa) {
  const CasoHorario& caso = GetParam();
  DialogoTeste t("IncluirSeparadores=1\n", true);
  auto& d = t.dialogo;
  d.FormActivate();
  const std::string antes = t.instalacao.Le("config/Configuracao.ini");
  d.MarcaCaixa(C::CK_Gera_Automatico, true);
  t.Digita(caso.digitado);

  const ReacaoConfiguracao r = d.bt_confirmaClick();

  if (caso.gravado.empty()) {
    EXPECT_FALSE(r.fecha.has_value());
    EXPECT_EQ(t.instalacao.Le("config/Configuracao.ini"), antes);
    ASSERT_EQ(r.mensagens.size(), 1u);
    EXPECT_EQ(r.mensagens[0].icone, IconeMensagem::Informacao);
    EXPECT_EQ(r.mensagens[0].texto.rfind(caso.aviso, 0), 0u) << r.mensagens[0].texto;
    EXPECT_EQ(r.foco, C::msk_horario_aut);
    return;
  }
  EXPECT_EQ(r.fecha, Resultado::Aceito);
  EXPECT_EQ(t.Valor("HorarioAutomatico"), caso.gravado);
  t.ctx.relogio.agora = HoraDoDia{9, 30, 0};
  Timer1Timer(*t.ctx);
  EXPECT_TRUE(t.ctx->sessao.ExecucaoAutomatica);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, HorarioDigitado,
    ::testing::Values(CasoHorario{"hora_de_um_digito_com_os_dois_pontos", "9:30:00", "09:30:00",
                                  ""},
                      CasoHorario{"branco_na_frente", " 9:30:00", "09:30:00", ""},
                      CasoHorario{"branco_na_frente_so_os_digitos", " 93000", "09:30:00", ""},
                      CasoHorario{"dois_digitos", "09:30:00", "09:30:00", ""},
                      CasoHorario{"vazio", "", "", kIncompleto},
                      CasoHorario{"sem_os_segundos", "0930", "", kIncompleto},
                      CasoHorario{"minuto_de_um_digito", "09:3:00", "", kIncompleto},
                      // Completo, mas fora do relógio: o aviso diz que o horário não existe, não
                      // que falta alguma coisa.
                      CasoHorario{"hora_que_nao_existe", "250000", "",
                                  "O hor\xe1rio 25:00:00 do campo Horario n\xe3o existe: as "
                                  "horas v\xe3o de 00 a 23"},
                      CasoHorario{"nada_existe", "259999", "",
                                  "O hor\xe1rio 25:99:99 do campo Horario n\xe3o existe"},
                      CasoHorario{"minuto_de_hora_de_um_digito", " 96000", "",
                                  "O hor\xe1rio 9:60:00 do campo Horario n\xe3o existe"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// Fora de uma instalação (sem a pasta config) o "Confirma" não tem onde gravar: ele diz isso e
// o diálogo fica aberto com a escolha do usuário, em vez de fechar como se tivesse salvo.
TEST(DialogoConfiguracao, ConfirmaQueNaoGravaFicaAberto) {
  DialogoTeste t;
  auto& d = t.dialogo;
  std::filesystem::remove_all(t.instalacao.Caminho("config"));
  d.FormActivate();
  d.MarcaCaixa(C::ChBAspas, false);

  const ReacaoConfiguracao r = d.bt_confirmaClick();

  EXPECT_FALSE(r.fecha.has_value());
  EXPECT_FALSE(t.e().ChBAspas.marcada);
  EXPECT_FALSE(t.instalacao.Existe("config"));
  ASSERT_EQ(r.mensagens.size(), 1u);
  EXPECT_EQ(r.mensagens[0].icone, IconeMensagem::Erro);
  const std::string esperado =
      "[" + t.instalacao.Raiz() + CaminhoNativo("config\\Configuracao.ini") + "]";
  EXPECT_NE(r.mensagens[0].texto.find(esperado), std::string::npos);
  EXPECT_TRUE(t.Timer1.ativo);
}

TEST(DialogoConfiguracao, CodigoDaEmpresaEmMaiusculasEComOitoCaracteres) {
  DialogoTeste t("Empresa=ab12\n", true);
  auto& d = t.dialogo;
  d.FormActivate();
  EXPECT_EQ(t.e().edCodEmpresa.texto, "AB12");
  EXPECT_EQ(t.e().edCodEmpresa.maximo, 8);

  ReacaoConfiguracao r = d.TextoMudou(C::edCodEmpresa, "loja01xyz");
  EXPECT_EQ(t.e().edCodEmpresa.texto, "LOJA01XY");
  EXPECT_TRUE(Contem(r.atualiza, C::edCodEmpresa));
  // Acentos em Windows-1252 também, e o que já chegou certo não volta para a tela.
  r = d.TextoMudou(C::edCodEmpresa,
                   "FRAN\xc7"
                   "A");
  EXPECT_FALSE(Contem(r.atualiza, C::edCodEmpresa));
  d.TextoMudou(C::edCodEmpresa,
               "fran\xe7"
               "a");
  EXPECT_EQ(d.Valores().Empresa,
            "FRAN\xc7"
            "A");
}

TEST(DialogoConfiguracao, ValoresSaoOsDosControles) {
  DialogoTeste t("PathArqDestino=/saida\n", true);
  auto& d = t.dialogo;
  d.FormActivate();
  d.TextoMudou(C::txt_dir, "/relat\xf3rios");
  d.RG_dataClick(1);
  d.MarcaCaixa(C::ck_nsu_host_12, true);
  d.MarcaCaixa(C::Ck_IncluirCNPJ, true);
  d.MarcaCaixa(C::CB_Rede_Stone, true);
  const Configuracao v = d.Valores();
  EXPECT_EQ(v.PathArqDestino, "/relat\xf3rios");
  EXPECT_EQ(v.DataRedeLocal, 1);
  EXPECT_TRUE(v.Nsu_host_tam12 && v.IncluirCNPJ && v.ModoStone);
  EXPECT_EQ(v.Rede_Especifica, "265");
  EXPECT_FALSE(v.IncluirAnoLancamento || v.GerarAutomaticamente);
  EXPECT_EQ(v.HorarioAutomatico, kHorarioVazio);
}

TEST(DialogoConfiguracao, SeletorDePastasPreencheOCaminhoSoComOk) {
  DialogoTeste t("PathArqDestino=/saida\n", true);
  auto& d = t.dialogo;
  d.FormActivate();
  t.instalacao.CriaPasta("lst");
  EXPECT_EQ(d.SpeedButton1Click().abre, Dialogo::Diretorios);

  t.pastas.AbrePasta(t.instalacao.Caminho("lst"));
  EXPECT_TRUE(d.DialogoFechou(Dialogo::Diretorios, Resultado::Recusado).atualiza.empty());
  EXPECT_EQ(t.e().txt_dir.texto, "/saida");

  const ReacaoConfiguracao r = d.DialogoFechou(Dialogo::Diretorios, Resultado::Aceito);
  EXPECT_EQ(t.e().txt_dir.texto, t.pastas.PastaAberta());
  EXPECT_EQ(t.pastas.PastaAberta(), CaminhoCanonico(t.instalacao.Caminho("lst")));
  EXPECT_EQ(r.atualiza, std::vector<C>{C::txt_dir});
}

}  // namespace
}  // namespace quiramo::teste
